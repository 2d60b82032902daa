#pragma once

#include "game/tank/enable_after_skin_loaded.h"
#include "platform/render/material.h"

namespace hb {

/// Flashes a tank's model, or the structure on its object, when it is hit.
class HitBlink : public EnableAfterSkinLoaded {
public:
    /// Seconds.
    static constexpr float hitBlinkTime = 0.09F;

    /// Does not prolong a blink that is running.
    void Hit();
    void Clear();

    void OnUpdate() override;
    void OnDisable() override { Clear(); }

private:
    /// The material that is lit up; null between blinks.
    MaterialPtr blinkMaterial;
    /// The game time at which the blink ends.
    float fadeTimer = 0;
};

}  // namespace hb
