#include "abilities/buffs/buff.h"
#include "abilities/buffs/buff_gunn_sling.h"
#include "abilities/catalogue/ability_nuke.h"
#include "abilities/framework/ability.h"
#include "abilities/framework/object_pool.h"
#include "abilities/objects/capture_projectile.h"
#include "abilities/objects/drone_defense.h"
#include "abilities/objects/drone_offense.h"
#include "abilities/objects/mine.h"
#include "abilities/objects/missile.h"
#include "abilities/objects/saviour_drone.h"
#include "abilities/objects/shot.h"
#include "abilities/objects/sticky_gunn.h"
#include "abilities/objects/volatile_big.h"
#include "abilities/objects/volatile_small.h"
#include "abilities/objects/web.h"
#include "backend/coordinator/game_coordinator.h"
#include "game/game_x.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable_state.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "presentation/appearance/appearance.h"
#include "presentation/appearance/appearance_palette.h"
#include "presentation/hud/button_ability.h"
#include "tests/abilities/pooled_objects.h"
#include "tests/journeys/processes.h"

namespace hb {
namespace {

/// Whether anything the abilities keep in the pool's holder is shown at the point.
bool ShownNear(Vec3 point) {
    for (const Ref<SceneObject>& child : ObjectPool::transform->Children()) {
        if (child->IsActive() && Distance(Flat(child->Position()), Flat(point)) < 1) return true;
    }
    return false;
}

/// A tap lets go of the button at once, which sets the nuke off early: its blast is as large as its ring had grown.
bool NukeBlastShown() {
    const Ref<AbilityNuke> nuke = Ability::Find(LocalPlayer::tank->nid, 98).As<AbilityNuke>();
    return nuke && nuke->FX->IsActiveInHierarchy() && nuke->CurrentScale() > 0 && nuke->CurrentScale() < 0.5f;
}

/// Whether a child of the local tank's ability is on show.
std::function<bool(Vec3)> ShownOnAbility(std::uint8_t id, std::string child) {
    return [id, child](Vec3) {
        const Ref<Ability> ability = Ability::Find(LocalPlayer::tank->nid, id);
        const Ref<SceneObject> found = ability ? ability->object->Find(child) : Ref<SceneObject>();
        return found && found->IsActiveInHierarchy();
    };
}

/// The own side sees its stealthy tank as a ghost: the hull is drawn, the tracks are not.
bool ShownAsGhost() {
    const Ref<InteractableTank>& tank = LocalPlayer::tank;
    if (!Extensions::IsStealth(tank) || tank->meshRenderer.empty()) return false;
    return std::ranges::all_of(tank->meshRenderer, [](const Ref<MeshRenderer>& renderer) {
        return renderer->IsEnabled() == (renderer->object->tag != kTrackTag);
    });
}

/// The poison holds every living enemy within its range and none beyond. At the start of a match the enemies are
/// usually all beyond it; the tests of the abilities poison one in range.
bool PoisonedExactlyInRange() {
    const Ref<Ability> poison = Ability::Find(LocalPlayer::tank->nid, 30);
    if (poison->State() != AbilityState::Activating) return false;
    for (const Ref<Interactable>& each : Interactable::All()) {
        if (!Extensions::IsAliveEnemy(each, LocalPlayer::tank->team) || !Extensions::IsTargetable(each)) continue;
        const float away = Distance(Flat(each->object->Position()), Flat(LocalPlayer::tank->object->Position()));
        // Tanks right at the edge may have moved across it since the use.
        if (std::abs(away - poison->stats.range) < 2) continue;
        if ((away < poison->stats.range) != (each->object->GetComponent<BuffPoison>() != nullptr)) return false;
    }
    return true;
}

/// Whether a drone flies off to attack or to repair.
bool DroneSent() {
    for (const Ref<SaviourDrone>& drone : ObjectPool::transform->GetComponentsInChildren<SaviourDrone>()) {
        if (drone->droneOffense->IsEnabled() || drone->droneDefense->IsEnabled()) return true;
    }
    return false;
}

bool BackAtSpawn() {
    const Ref<InteractableTank>& tank = LocalPlayer::tank;
    return tank->spawnPoint && Distance(Flat(tank->object->Position()), Flat(tank->spawnPoint->Position())) < 3;
}

struct Cast {
    const char* name;
    std::uint8_t id;
    /// Where a ground ability is aimed, from the tank, in its own frame.
    Vec3 aim;
    /// What the player sees once the server has accepted the use, at the point it accepted.
    std::function<bool(Vec3 point)> outcome;
};

struct Loadout {
    std::uint8_t tank;
    std::vector<Cast> casts;
};

const Vec3 kAhead{0, 0, 18};

const std::vector<Loadout> kLoadouts = {
    {1,
     {{"cannon", 60, {}, [](Vec3) { return ShownInPool<Missile>() >= 1; }},
      {"meteor-strike", 47, kAhead, ShownNear},
      {"stun-area", 49, kAhead, ShownNear},
      {"speed", 50, {}, [](Vec3) { return LocalPlayer::tank->object->GetComponent<Buff>() != nullptr; }},
      {"stealth", 42, {}, [](Vec3) { return ShownAsGhost(); }}}},
    // Homing comes last: it takes the tank home.
    {2,
     {{"plasma-beam", 43, {}, ShownOnAbility(43, "Beam")},
      {"heal", 53, {}, ShownOnAbility(53, "Repair")},
      {"ram", 54, kAhead,
       [](Vec3 point) { return Distance(Flat(LocalPlayer::tank->object->Position()), Flat(point)) < 12; }},
      {"homing", 46, {}, [](Vec3) { return BackAtSpawn(); }}}},
    {3,
     {{"sticky-gunn", 58, kAhead, [](Vec3) { return ShownInPool<StickyGunn>() == 1; }},
      {"gunn-sling", 57, kAhead, [](Vec3) { return LocalPlayer::tank->object->GetComponent<BuffGunnSling>(); }},
      {"volatile", 59, kAhead, [](Vec3) { return ShownInPool<VolatileBig>() + ShownInPool<VolatileSmall>() >= 1; }}}},
    {4,
     {{"shot-spin", 37, {}, [](Vec3) { return ShownInPool<Shot>() >= 2; }},
      {"slow-area", 51, kAhead, ShownNear},
      {"jump-smash", 38, kAhead, [](Vec3) { return LocalPlayer::tank->object->Position().y > 8; }},
      {"dug-out", 40, {}, [](Vec3) { return !GameX::localPlayerHasControl; }}}},
    {5,
     {{"back-drop", 36, {}, [](Vec3) { return ShownInPool<Mine>() == 4; }},
      {"electro-nova", 39, {}, ShownOnAbility(39, "Nova")},
      {"shield", 45, {}, ShownOnAbility(45, "Forcefield")}}},
    {6,
     {{"shield-area", 34, kAhead, ShownNear},
      {"nuke", 98, {}, [](Vec3) { return NukeBlastShown(); }},
      {"speed-aura", 55, {}, ShownOnAbility(55, "AuraLook")}}},
    {7,
     {{"poison", 30, {}, [](Vec3) { return PoisonedExactlyInRange(); }},
      {"web", 94, {}, [](Vec3) { return ShownInPool<Web>() == 1; }}}},
    {8,
     {{"heal-area", 48, kAhead, ShownNear},
      {"drone-swarm", 91, {}, [](Vec3) { return DroneSent(); }},
      {"drone-defense", 89, {}, [](Vec3) { return DroneSent(); }}}},
    {9,
     {{"saviour-beam", 92, {}, ShownOnAbility(92, "FX")},
      {"flame-thrower", 41, {}, ShownOnAbility(41, "Flame")},
      {"steam-cloud", 35, {}, ShownOnAbility(35, "Cloud")},
      {"capture", 96, kAhead, [](Vec3) { return ShownInPool<CaptureProjectile>() == 1; }}}},
};

Vec2 ScreenPointOf(Vec3 world) {
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(world);
    return {onScreen.x, onScreen.y};
}

/// Casts each ability of one tank by its button, in an online match against the stand-in's players.
void PlayLoadout(const Loadout& loadout) {
    GameJourney journey({.account = "developer"});
    journey.ToLounge();
    // What the tank carousel does when the player picks a tank.
    Appearance::GetLoungeTank(loadout.tank, true);
    GameCoordinator::Instance->UpdateTank();
    journey.Wait(1);
    journey.TapText("Battle");
    journey.WaitUntil("the match runs", [] { return GameManager::isGameRunning && LocalPlayer::tank; }, 180);
    journey.Wait(2);

    const Ref<InteractableTank> tank = LocalPlayer::tank;
    for (const Cast& cast : loadout.casts) {
        SCOPED_TRACE(cast.name);
        const Ref<Ability> ability = Ability::Find(tank->nid, cast.id);
        ASSERT_TRUE(ability);
        journey.WaitUntil("the ability is ready", [&] { return ability->IsUsable(); }, 30);
        const Ref<ButtonAbility> button = Ability::buttons.at(cast.id);
        const Vec3 aimedAt = tank->object->TransformPoint(cast.aim);
        journey.Tap(button->object);
        if (ability->TargetType() == AbilityTargetType::LocationTarget) journey.TapAt(ScreenPointOf(aimedAt));
        journey.WaitUntil("the server accepts the use", [&] { return ability->State() != AbilityState::Ready; }, 5);
        // The server's copy of the point, which a tap on raised ground finds a little short of the aim.
        const Vec3 accepted = ability->castInfo.TargetLocation;
        journey.WaitUntil("the use shows", [&] { return cast.outcome(accepted); }, 5);
        // Long enough for shells and particles to spread.
        journey.Wait(0.25f);
        journey.Screenshot(std::string("ability-") + cast.name);
        journey.WaitUntil(
            "the ability has ended",
            [&] { return ability->State() != AbilityState::Activating && ability->State() != AbilityState::Casting; },
            20);
    }

    const Vec3 start = tank->object->Position();
    journey.TapAt(ScreenPointOf(tank->object->TransformPoint({0, 0, -14})));
    journey.WaitUntil("the tank drives on", [&] { return Distance(tank->object->Position(), start) > 4; }, 10);
}

/// Plays the loadouts of the tanks `first` to `last`, each in a match of its own. The tanks are split over three
/// journeys so that each stays well inside a test's time.
void PlayLoadouts(uint8_t first, uint8_t last) {
    for (const Loadout& loadout : kLoadouts) {
        if (loadout.tank >= first && loadout.tank <= last) InFreshProcess([&] { PlayLoadout(loadout); });
    }
}

TEST(Journey, EveryAbility) { PlayLoadouts(1, 3); }
TEST(Journey, EveryAbilityOfTanks4To6) { PlayLoadouts(4, 6); }
TEST(Journey, EveryAbilityOfTanks7To9) { PlayLoadouts(7, 9); }

}  // namespace
}  // namespace hb
