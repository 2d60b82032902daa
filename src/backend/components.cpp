#include "backend/components.h"

#include "platform/scene/component_registry.h"

namespace hb {

void RegisterBackendComponents() {
    // TODO(feature): this folder's components.
}

}  // namespace hb
