#pragma once

#include "core/data/match_flags.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace hb {

class Animator;

/// A team's home ground, in its colour.
class TeamStamp : public Component {
public:
    TypeTeam team = TypeTeam::NONE;
    Ref<Animator> animator;

    /// Turns grey and still.
    void Dead();

    void Describe(Bindings& bind) override;
    void OnStart() override;

private:
    void Paint(Color color) const;

    bool dead = false;
};

}  // namespace hb
