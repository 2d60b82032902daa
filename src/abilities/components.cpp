#include "abilities/components.h"

#include "platform/scene/component_registry.h"

namespace hb {

void RegisterAbilityComponents() {
    // TODO(feature): this folder's components.
}

}  // namespace hb
