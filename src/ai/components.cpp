#include "ai/components.h"

#include "platform/scene/component_registry.h"

namespace hb {

void RegisterAiComponents() {
    // TODO(feature): this folder's components.
}

}  // namespace hb
