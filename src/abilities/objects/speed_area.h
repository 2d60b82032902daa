#pragma once

#include <vector>

#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"

namespace hb {

class Ability;
class InteractableTank;

/// A trigger volume that gathers the tanks its ability acts on: enemies when the ability's speed factor slows, friends
/// when it speeds, nobody at exactly 1. The server applies the factor; the area keeps the set and the message.
class SpeedArea : public Component, public ContactListener {
public:
    Ref<Ability> ability;

    /// In the order they came in.
    const std::vector<Ref<InteractableTank>>& AffectedTanks() const { return affectedTanks; }

    void Describe(Bindings& bind) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

private:
    bool Slows() const;
    bool Speeds() const;
    bool Contains(const InteractableTank* tank) const;
    /// Whether this area acts on the tank at all.
    bool Concerns(const InteractableTank& tank) const;
    void ShowMessage(const InteractableTank& tank, bool shown) const;

    std::vector<Ref<InteractableTank>> affectedTanks;
};

}  // namespace hb
