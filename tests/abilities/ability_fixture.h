#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/framework/ability.h"
#include "game/compressed_pose.h"
#include "tests/game/tank_fixture.h"

namespace hb {

/// A tank fixture that finds the abilities on a tank and uses them.
class AbilityFixture : public TankFixture {
protected:
    /// The ability on one of the tank's ability objects.
    template <class T = Ability>
    static Ref<T> AbilityOn(const Ref<InteractableTank>& owner, std::string_view name) {
        return owner->object->Find("Abilities/" + std::string(name))->GetComponent<T>();
    }
    /// A use as the server accepts it.
    static void Use(const Ref<Ability>& ability, const std::vector<std::uint8_t>& targets, Vec3 location = {}) {
        ability->RPCMulticastActionUse(targets, Extensions::ToInt(location));
    }
};

}  // namespace hb
