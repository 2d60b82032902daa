#include "lounge/components.h"

#include "platform/scene/component_registry.h"

namespace hb {

void RegisterLoungeComponents() {
    // TODO(feature): this folder's components.
}

}  // namespace hb
