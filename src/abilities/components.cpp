/*
 * Adds the ability classes, and the projectiles, areas, beams and drones that go with them, to the
 * component registry. It is a single function without state of its own, and each class stands in
 * exactly one of its lists.
 */
#include "abilities/components.h"

#include "abilities/catalogue/ability_back_drop.h"
#include "abilities/catalogue/ability_cannon.h"
#include "abilities/catalogue/ability_capture.h"
#include "abilities/catalogue/ability_chain_lightning.h"
#include "abilities/catalogue/ability_drone_defense.h"
#include "abilities/catalogue/ability_drone_offense.h"
#include "abilities/catalogue/ability_drone_swarm.h"
#include "abilities/catalogue/ability_dug_out.h"
#include "abilities/catalogue/ability_electro_nova.h"
#include "abilities/catalogue/ability_fire_orb.h"
#include "abilities/catalogue/ability_flame_thrower.h"
#include "abilities/catalogue/ability_grabbing_hook.h"
#include "abilities/catalogue/ability_gunn_bubble.h"
#include "abilities/catalogue/ability_gunn_sling.h"
#include "abilities/catalogue/ability_heal.h"
#include "abilities/catalogue/ability_heal_area.h"
#include "abilities/catalogue/ability_homing.h"
#include "abilities/catalogue/ability_jump_smash.h"
#include "abilities/catalogue/ability_leech.h"
#include "abilities/catalogue/ability_meteor_strike.h"
#include "abilities/catalogue/ability_missile.h"
#include "abilities/catalogue/ability_nuke.h"
#include "abilities/catalogue/ability_plasma_beam.h"
#include "abilities/catalogue/ability_poison.h"
#include "abilities/catalogue/ability_ram.h"
#include "abilities/catalogue/ability_rocket.h"
#include "abilities/catalogue/ability_saviour_beam.h"
#include "abilities/catalogue/ability_shield.h"
#include "abilities/catalogue/ability_shield_area.h"
#include "abilities/catalogue/ability_shot.h"
#include "abilities/catalogue/ability_shot_spin.h"
#include "abilities/catalogue/ability_slow_area.h"
#include "abilities/catalogue/ability_speed.h"
#include "abilities/catalogue/ability_speed_aura.h"
#include "abilities/catalogue/ability_stealth.h"
#include "abilities/catalogue/ability_steam_cloud.h"
#include "abilities/catalogue/ability_sticky_gunn.h"
#include "abilities/catalogue/ability_stinger.h"
#include "abilities/catalogue/ability_stun_area.h"
#include "abilities/catalogue/ability_volatile.h"
#include "abilities/catalogue/ability_web.h"
#include "abilities/catalogue/sub_ability_area_of_ice.h"
#include "abilities/framework/object_pool.h"
#include "abilities/objects/aura_stealth.h"
#include "abilities/objects/beam.h"
#include "abilities/objects/capture_projectile.h"
#include "abilities/objects/chain_lightning_effect.h"
#include "abilities/objects/drone_defense.h"
#include "abilities/objects/drone_offense.h"
#include "abilities/objects/fire_orb.h"
#include "abilities/objects/grabbing_hook_effect.h"
#include "abilities/objects/mine.h"
#include "abilities/objects/missile.h"
#include "abilities/objects/saviour_beam.h"
#include "abilities/objects/saviour_drone.h"
#include "abilities/objects/saviour_drone_repository.h"
#include "abilities/objects/shield_area.h"
#include "abilities/objects/shot.h"
#include "abilities/objects/speed_area.h"
#include "abilities/objects/sticky_gunn.h"
#include "abilities/objects/sticky_gunn_effect.h"
#include "abilities/objects/volatile_big.h"
#include "abilities/objects/volatile_small.h"
#include "abilities/objects/web.h"
#include "abilities/objects/web_line_emitter_linker.h"
#include "platform/scene/component_registry.h"

namespace hb {

// A new component class takes two edits here: the include of its header and its name in one of the
// lists. The compiler does not notice a class that is included but not listed, since nothing ties
// the two together.
void RegisterAbilityComponents() {
    // Ability is the base of the Ability classes below, and ObjectPool runs their tick,
    // UpdateAbilityState, once a frame.
    ComponentRegistry::Add<Ability, ObjectPool>();
    // Missile and Shot are also types that MakeProjectiles looks for on its copies; a copy on
    // which the lookup finds none does not join the list.
    ComponentRegistry::Add<Mine, Missile, Shot>();
    // SpeedArea is what AreaAbility::PrepareArea looks up on its effect to set the owning ability.
    // Where the lookup finds none, the area is still placed and shown, but without that link.
    ComponentRegistry::Add<AuraStealth, GrabbingHookEffect, ShieldArea, SpeedArea, StickyGunn, StickyGunnEffect>();
    // An ability and its projectile are separate classes even when their names differ only by the
    // prefix, as with AbilityMissile and Missile. Neither entry covers the other.
    ComponentRegistry::Add<AbilityShot, AbilityCannon, AbilityGrabbingHook, AbilityGunnBubble, AbilityLeech,
                           AbilityMissile, AbilityRocket, AbilityShotSpin, AbilityStinger>();
    // AreaAbility has no entry of its own: it is a shared base, and its behaviour comes in through
    // the classes derived from it.
    ComponentRegistry::Add<AbilityBackDrop, AbilityGunnSling, AbilityHealArea, AbilityMeteorStrike, AbilityNuke,
                           AbilityShieldArea, AbilitySlowArea, AbilityStickyGunn, AbilityStunArea>();
    // SubAbilityAreaOfIce derives from SubAbility, not Ability, so it has no charges, cooldown or
    // place in Ability::abilities. It is triggered with the cast info of the use that it adds to.
    ComponentRegistry::Add<Beam, SaviourBeam, SubAbilityAreaOfIce>();
    ComponentRegistry::Add<AbilityElectroNova, AbilityFlameThrower, AbilityHeal, AbilityPlasmaBeam, AbilityPoison,
                           AbilitySaviourBeam, AbilityShield, AbilitySpeed, AbilitySpeedAura, AbilitySteamCloud,
                           AbilityStealth>();
    // Web is the zone that AbilityWeb holds; without one, that ability's On returns before it
    // shows anything. VolatileSmall is the component expected on AbilityVolatile's template, and
    // the third type for which MakeProjectiles is instantiated.
    ComponentRegistry::Add<CaptureProjectile, ChainLightningEffect, VolatileBig, VolatileSmall, Web,
                           WebLineEmitterLinker>();
    ComponentRegistry::Add<AbilityCapture, AbilityChainLightning, AbilityVolatile, AbilityWeb>();
    ComponentRegistry::Add<DroneDefense, DroneOffense, FireOrb, SaviourDrone, SaviourDroneRepository>();
    ComponentRegistry::Add<AbilityDroneDefense, AbilityDroneOffense, AbilityDroneSwarm, AbilityFireOrb>();
    ComponentRegistry::Add<AbilityDugOut, AbilityHoming, AbilityJumpSmash, AbilityRam>();
}

}  // namespace hb
