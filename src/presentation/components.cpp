#include "presentation/components.h"

#include "platform/scene/component_registry.h"
#include "presentation/appearance/appearance_palette.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/effects/base_beam.h"
#include "presentation/effects/fx_pool.h"
#include "presentation/effects/hit_blink.h"
#include "presentation/effects/team_stamp.h"
#include "presentation/hud/components.h"
#include "presentation/pages/components.h"

namespace hb {

void RegisterPresentationComponents() {
    ComponentRegistry::Add<AppearancePalette>();
    ComponentRegistry::Add<CameraManager>();
    ComponentRegistry::Add<FxPool, HitBlink, TeamStamp, BaseBeam>();
    RegisterHudComponents();
    RegisterMatchPageComponents();
}

}  // namespace hb
