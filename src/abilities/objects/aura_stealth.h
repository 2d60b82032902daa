#pragma once

#include <map>

#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"

namespace hb {

class InteractableTank;

/// Keeps a tally of the living tanks inside a stealth cloud.
class AuraStealth : public Component, public ContactListener {
public:
    /// By network id.
    const std::map<std::uint8_t, Ref<InteractableTank>>& Affected() const { return affected; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override { affected.clear(); }

private:
    std::map<std::uint8_t, Ref<InteractableTank>> affected;
};

}  // namespace hb
