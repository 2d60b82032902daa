#pragma once

#include "game/tank/enable_after_skin_loaded.h"
#include "platform/render/material.h"

namespace hb {

class InteractableTank;

enum class EStealthMode : std::uint8_t { Hidden, SemiTransparent, Visible };

/// Fades a cloaked or fogged tank out and in, on a material that can be seen through.
class TankStealthEffect : public EnableAfterSkinLoaded {
public:
    Ref<InteractableTank> tank;
    Ref<SceneObject> model;
    MaterialPtr materialTank_Stealth;
    /// Optional: what would give a hidden enemy away, such as its exhaust.
    Ref<SceneObject> visualFX;
    /// How much of a whole fade passes in a second.
    float StealthTime = 3;
    float semiTransparentValue = 0.2f;

    void Set(EStealthMode mode);
    EStealthMode Mode() const { return stealthMode; }

    void Describe(Bindings& bind) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    float GoalLevel() const;
    void SwapMaterials(bool stealthed);
    void WriteLevel();

    /// 1 is fully visible.
    float stealth = 1;
    bool tickEnabled = false;
    EStealthMode stealthMode = EStealthMode::Visible;
    /// The skin's own material.
    MaterialPtr materialTank;
};

}  // namespace hb
