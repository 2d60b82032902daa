#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/async/task.h"
#include "platform/scene/component.h"

namespace hb {

class InteractableTank;

/// Asks the web API for the ability tiers that a player has reached with one tank.
class MyAbilityIO {
public:
    /// Fills the tank's tier list and then calls back. After a failure, or once the tank is gone, neither happens.
    static Task<> Fetch(uint8_t id, std::string user_id, Ref<InteractableTank> interactableTank,
                        std::function<void(InteractableTank&)> callback);

    /// Writes a reply into a tier list: one tier per ability, and the tank's level last. Elements that the list does
    /// not have are left out.
    static void ApplyReply(const std::string& body, std::span<const uint8_t> abilities, std::span<uint8_t> tiers);
};

}  // namespace hb
