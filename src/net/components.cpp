#include "net/components.h"

#include "core/singletons/smb_controller.h"
#include "net/daemon/network_daemon.h"
#include "net/dispatch/game_control.h"
#include "net/loading/battleground_io.h"
#include "platform/scene/component_registry.h"

namespace hb {

void RegisterNetComponents() {
    ComponentRegistry::Add<NetworkDaemon>();
    SMBController::Declare<BattlegroundIO>({.StaticSingleton = true, .Directive = SMBDirective::BOTH});
    SMBController::Declare<GameControl>(
        {.CorrespondingParent = &typeid(NetworkDaemon), .Directive = SMBDirective::BOTH});
}

}  // namespace hb
