#pragma once

#include "abilities/framework/ability.h"

namespace hb {

class StickyGunn;

/// A sticky trap at a point: whoever drives in is tethered there while it lasts.
class AbilityStickyGunn : public Ability {
public:
    Ref<StickyGunn> stickyGunn;
    /// The range marker.
    Ref<SceneObject> UI;

    void Describe(Bindings& bind) override;
    void TearDown() override;

private:
    void OnLoad() override;
    void OnLocation(Vec3 location) override;
    void Off() override;
};

}  // namespace hb
