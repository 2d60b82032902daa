#pragma once

#include "platform/utility_ai/load_balancer.h"

namespace hb {

/// Keeps the load balancer on its object off until the bots' host switches it on. This client never does.
class BotAiSwitch : public Component {
public:
    static void SetEnable(bool value) { loadBalancer->SetEnabled(value); }

    void OnCreate() override {
        loadBalancer = object->GetComponent<utility::LoadBalancer>();
        SetEnable(false);
    }

private:
    static inline Ref<utility::LoadBalancer> loadBalancer;
};

}  // namespace hb
