/*
 * Runs the install functions of the platform systems once per process, then registers one
 * component itself.
 */
#include "platform/install.h"

#include <utility>

#include "platform/audio/audio.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/rendering.h"
#include "platform/scene/component_registry.h"
#include "platform/services/rewarded_ads.h"
#include "platform/tween/tween.h"
#include "platform/ui/interface.h"

namespace hb {

void InstallPlatform() {
    static bool installed = false;
    // The flag is set before the installers run, so a call made from inside one of them also
    // returns at once.
    if (std::exchange(installed, true)) return;
    InstallPhysics();
    InstallNavigation();
    InstallAudio();
    InstallRendering();
    InstallInterface();
    InstallTweens();
    ComponentRegistry::Add<RewardedAdPlaceholder>();
}

}  // namespace hb
