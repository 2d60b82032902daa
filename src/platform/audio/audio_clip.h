#pragma once

#include <memory>
#include <string>

#include "platform/audio/sound_recipe.h"

namespace hb {

/// A sound or a piece of music. Its length is known at once; its samples are synthesised in the background, and only
/// when there is a device to play them on.
class AudioClip {
public:
    static constexpr std::string_view kExtension = ".sound.json";

    /// The clip made from `content/<resourcePath>.sound.json`, loaded once. Throws when it is missing or wrong.
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);

    explicit AudioClip(SoundRecipe recipe) : recipe(std::move(recipe)) {}

    float Length() const { return recipe.length; }
    const SoundRecipe& Recipe() const { return recipe; }

private:
    SoundRecipe recipe;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

/// In content a clip is its resource path.
void FromJson(const Json& json, AudioClipPtr& clip, ReadContext& context);

}  // namespace hb
