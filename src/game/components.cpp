#include "game/components.h"

#include "platform/scene/component_registry.h"

namespace hb {

void RegisterGameComponents() {
    // TODO(feature): this folder's components.
}

}  // namespace hb
