/*
 * Adds NetworkDaemon to the component registry under its own type.
 */
#include "net/components.h"

#include "net/daemon/network_daemon.h"
#include "platform/scene/component_registry.h"

namespace hb {

void RegisterNetComponents() { ComponentRegistry::Add<NetworkDaemon>(); }

}  // namespace hb
