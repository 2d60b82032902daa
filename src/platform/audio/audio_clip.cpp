/*
 * Keeps one clip per resource path for as long as the program runs, and has an open device begin
 * on its samples at the first load.
 */
#include "platform/audio/audio_clip.h"

#include <map>

#include "platform/audio/audio.h"
#include "platform/audio/audio_device.h"
#include "platform/io/load_record.h"

namespace hb {

AudioClipPtr AudioClip::Load(const std::string& resourcePath) {
    static std::map<std::string, AudioClipPtr> loaded;
    AudioClipPtr& clip = loaded[resourcePath];
    // A load that throws leaves a null entry, so the next call tries again.
    if (!clip) {
        clip = std::make_shared<AudioClip>(LoadRecord<SoundRecipe>(resourcePath, kExtension));
        if (AudioDevice* device = Audio::Device()) device->Prepare(clip);
    }
    return clip;
}

void FromJson(const Json& json, AudioClipPtr& clip, ReadContext& /*context*/) {
    clip = json.IsNull() ? nullptr : LoadNamed(json, AudioClip::Load);
}

}  // namespace hb
