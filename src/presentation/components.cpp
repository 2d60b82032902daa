#include "presentation/components.h"

#include "platform/scene/component_registry.h"

namespace hb {

void RegisterPresentationComponents() {
    // TODO(feature): this folder's components.
}

}  // namespace hb
