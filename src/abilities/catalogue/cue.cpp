/*
 * Plays an object's own sound, and does nothing for a null object or one without an audio source.
 */
#include "abilities/catalogue/cue.h"

#include "platform/audio/audio_source.h"

namespace hb {

void PlayCue(const SceneObject* object) {
    if (object == nullptr) return;
    if (const Ref<AudioSource> sound = object->GetComponent<AudioSource>()) sound->Play();
}

}  // namespace hb
