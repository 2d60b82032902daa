/*
 * Makes the component types of the presentation layer known to the registry in one call, the HUD's
 * and the match pages' through functions of their own.
 */
#include "presentation/components.h"

#include "platform/scene/component_registry.h"
#include "presentation/appearance/appearance_palette.h"
#include "presentation/arena/arena_dressing.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/camera/camera_viewport_set.h"
#include "presentation/effects/base_beam.h"
#include "presentation/effects/effect_lifetime.h"
#include "presentation/effects/fx_pool.h"
#include "presentation/effects/hit_blink.h"
#include "presentation/effects/model_parts.h"
#include "presentation/effects/scenery_motion.h"
#include "presentation/effects/team_stamp.h"
#include "presentation/effects/visibility_switches.h"
#include "presentation/hud/components.h"
#include "presentation/pages/components.h"

namespace hb {

void RegisterPresentationComponents() {
    ComponentRegistry::Add<AppearancePalette>();
    ComponentRegistry::Add<CameraManager, CameraViewportSet, ArenaDressing>();
    ComponentRegistry::Add<FxPool, HitBlink, TeamStamp, BaseBeam>();
    RegisterHudComponents();
    RegisterMatchPageComponents();
    // ActsWhenEnabled is abstract and so has no entry; DisableDelay and EnableSound, which supply
    // its Act, do.
    ComponentRegistry::Add<HideParitcleCallback, DisableDelay, EnableSound, ParticleDeath>();
    // PartRotator serves VelocityRotate and RotateMesh as a base and is not registered here
    // itself.
    ComponentRegistry::Add<VelocityRotate, VelocityUV, RotateMesh, SwapTracks, ObjectMoveToMeshName>();
    ComponentRegistry::Add<TextureOffset, ScrollUV, ModelFaceCameraGame, ArenaRotate, RotateBackDrop, HighScore>();
    // VisibilitySwitch leaves OnVisible to these three, so it cannot be created and is not listed.
    ComponentRegistry::Add<OnBecameVisibleAnimator, OnBecameVisibleGlass, OnBecameVisibleTankAnimator>();
}

}  // namespace hb
