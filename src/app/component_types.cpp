/*
 * Makes the component types known to content by calling the registration function of each module
 * in turn, once per process.
 */
#include "app/component_types.h"

#include <utility>

#include "abilities/components.h"
#include "ai/components.h"
#include "backend/components.h"
#include "core/components.h"
#include "devtools/components.h"
#include "game/components.h"
#include "lounge/components.h"
#include "net/components.h"
#include "presentation/components.h"

namespace hb {

void RegisterComponentTypes() {
    static bool registered = false;
    // The flag is set before the registrations run, so a second call returns here and adds nothing
    // twice.
    if (std::exchange(registered, true)) return;
    RegisterCoreComponents();
    RegisterNetComponents();
    RegisterGameComponents();
    RegisterAbilityComponents();
    RegisterPresentationComponents();
    RegisterBackendComponents();
    RegisterLoungeComponents();
    RegisterAiComponents();
    RegisterDevtoolsComponents();
}

}  // namespace hb
