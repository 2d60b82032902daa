#include "platform/install.h"

#include <utility>

#include "platform/audio/audio.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/rendering.h"

namespace hb {

void InstallPlatform() {
    static bool installed = false;
    if (std::exchange(installed, true)) return;
    InstallPhysics();
    InstallNavigation();
    InstallAudio();
    InstallRendering();
}

}  // namespace hb
