#include "devtools/components.h"

#include "platform/scene/component_registry.h"

namespace hb {

void RegisterDevtoolsComponents() {
    // TODO(feature): this folder's components.
}

}  // namespace hb
