#pragma once

#include "core/signals/invoking_action.h"
#include "core/signals/stop_light.h"
#include "platform/scene/component.h"

namespace hb {

class NetConnection;

// TODO(feature): everything about matches.
/// Owns the game-server connection, and pumps the delayed calls.
class NetworkDaemon : public Component {
public:
    static inline Ref<NetworkDaemon> Instance;

    /// A match, online or tutorial, is open.
    static inline bool gameRunning = false;
    static inline StopLight<> daemonInit;

    std::vector<Ref<NetConnection>> myLClients;

    void OnStart() override {
        Instance = this;
        daemonInit.Set();
    }
    void OnLateUpdate() override { InvokingAction::Update(); }
    void ForceStopClient() {}
};

}  // namespace hb
