#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace hb {

class InteractableTank;

/// Something that flies about on behalf of a tank, and explodes once the tank is gone or dead.
class HomingObject : public Component {
public:
    /// The tank it belongs to.
    Ref<InteractableTank> Instigator;

    /// Takes off for the tank, white.
    void Spawn(const Ref<InteractableTank>& instigator);
    /// Tints every mesh of the object.
    void SetColor(const Color& colour);
    void SetSize(float size);
    /// Explodes after so many seconds, unless it has exploded or taken off again by then.
    void ExplodeDelay(float duration);
    void Explode();

    void OnUpdate() override;

protected:
    virtual void OnSpawn() = 0;
    virtual void OnMovementUpdate() = 0;
};

}  // namespace hb
