#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/sound_recipe.h"

namespace hb {

inline constexpr int kSampleRate = 44100;

/// Renders a recipe to 16-bit stereo, left first, with its peak at the recipe's level. The same recipe always gives
/// the same samples. Safe on any thread.
std::vector<std::int16_t> Synthesise(const SoundRecipe& recipe);

}  // namespace hb
