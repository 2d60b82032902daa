#pragma once

#include "abilities/framework/ability.h"
#include "platform/render/material.h"

namespace hb {

class AudioSource;

/// Hides the tank while it keeps its `Stealth` bit: its own side sees a ghost, the others see nothing.
class AbilityStealth : public Ability {
public:
    /// The ghost that the own side sees.
    MaterialPtr material;
    /// What the other sides stop seeing.
    Ref<SceneObject> effect;
    /// Optional: heard as the tank fades.
    Ref<AudioSource> audioSource;

    void Describe(Bindings& bind) override;

private:
    void On() override;
    void OnActiveUpdate() override;
    void Off() override;
};

}  // namespace hb
