#include "abilities/buffs/buff.h"
#include "abilities/buffs/buff_gunn_bubble.h"
#include "abilities/buffs/buff_gunn_sling.h"
#include "abilities/catalogue/ability_nuke.h"
#include "abilities/catalogue/sub_ability_area_of_ice.h"
#include "abilities/framework/ability.h"
#include "abilities/framework/object_pool.h"
#include "abilities/objects/capture_projectile.h"
#include "abilities/objects/chain_lightning_effect.h"
#include "abilities/objects/drone_defense.h"
#include "abilities/objects/drone_offense.h"
#include "abilities/objects/fire_orb.h"
#include "abilities/objects/grabbing_hook_effect.h"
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
#include "standin/match/driving.h"
#include "tests/abilities/pooled_objects.h"
#include "tests/journeys/game_journey.h"
#include "tests/journeys/processes.h"

namespace hb {
namespace {

/// What a use is judged by: the server's copy of the aimed point, and the enemies brought within reach for it with
/// their health just before.
struct Use {
    Vec3 point;
    std::vector<Ref<InteractableTank>> enemies;
    std::vector<float> healthBefore;
};

using Outcome = std::function<bool(const Use&)>;

/// Whether anything the abilities keep in the pool's holder is shown at the point.
bool ShownNear(const Use& use) {
    for (const Ref<SceneObject>& child : ObjectPool::transform->Children()) {
        if (child->IsActive() && Distance(Flat(child->Position()), Flat(use.point)) < 1) return true;
    }
    return false;
}

/// A tap lets go of the button at once, which sets the nuke off early: its blast is as large as its ring had grown.
bool NukeBlastShown() {
    const Ref<AbilityNuke> nuke = Ability::Find(LocalPlayer::tank->nid, 98).As<AbilityNuke>();
    return nuke && nuke->FX->IsActiveInHierarchy() && nuke->CurrentScale() > 0 && nuke->CurrentScale() < 0.5f;
}

/// Whether a child of the local tank's ability is on show.
Outcome ShownOnAbility(std::uint8_t id, std::string child) {
    return [id, child](const Use&) {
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

bool DroneAttacks(const Use&) {
    for (const Ref<SaviourDrone>& drone : ObjectPool::transform->GetComponentsInChildren<SaviourDrone>()) {
        if (drone->droneOffense->IsEnabled()) return true;
    }
    return false;
}

bool BackAtSpawn() {
    const Ref<InteractableTank>& tank = LocalPlayer::tank;
    return tank->spawnPoint && Distance(Flat(tank->object->Position()), Flat(tank->spawnPoint->Position())) < 3;
}

/// How many of the objects with a T are shown, in the pool's holder or on the local tank's ability.
template <class T>
Outcome ShownAtLeast(int count, std::uint8_t id) {
    return [count, id](const Use&) {
        const Ref<Ability> ability = Ability::Find(LocalPlayer::tank->nid, id);
        int shown = ShownInPool<T>();
        for (const Ref<T>& found : ability->object->GetComponentsInChildren<T>()) shown += found->object->IsActive();
        return shown >= count;
    };
}

bool OrbThrown(const Use&) {
    return std::ranges::any_of(ObjectPool::transform->GetComponentsInChildren<FireOrb>(),
                               [](const Ref<FireOrb>& orb) { return orb->useVelocity; });
}

/// Every enemy brought within reach has lost health. Guns are held meanwhile, so only the ability can have done it.
bool EveryEnemyHurt(const Use& use) {
    for (std::size_t index = 0; index < use.enemies.size(); ++index) {
        if (!use.enemies[index] || use.enemies[index]->health >= use.healthBefore[index]) return false;
    }
    return !use.enemies.empty();
}

template <class T>
bool TargetCarries(const Use& use) {
    return use.enemies.front() && use.enemies.front()->object->GetComponent<T>() != nullptr;
}

bool TargetLifted(const Use& use) {
    return TargetCarries<BuffGunnBubble>(use) && use.enemies.front()->object->Position().y > 1;
}

/// Every enemy brought within reach stands just in front of the tank.
bool EveryEnemyPulledIn(const Use& use) {
    return std::ranges::all_of(use.enemies, [](const Ref<InteractableTank>& enemy) {
        return enemy && Distance(Flat(enemy->object->Position()), Flat(LocalPlayer::tank->object->Position())) < 6;
    });
}

bool IceShownNear(const Use& use) {
    return std::ranges::any_of(ObjectPool::transform->GetComponentsInChildren<SubAbilityAreaOfIce>(),
                               [&](const Ref<SubAbilityAreaOfIce>& ice) {
                                   return Distance(Flat(ice->AreaOfIce->Position()), Flat(use.point)) < 1;
                               });
}

struct Cast {
    const char* name;
    std::uint8_t id;
    /// Where a ground ability is aimed, from the tank, in its own frame.
    Vec3 aim;
    /// What the player sees once the server has accepted the use, at the point it accepted.
    Outcome outcome;
    /// Enemy tanks that an ability aimed at tanks needs within its reach; the player taps the first.
    int enemies = 0;
    /// What it does to them, which may show only once its projectile has gone.
    Outcome hit;
    /// What follows by itself once the ability has ended, with its name.
    const char* followUp = nullptr;
    Outcome followUpShows;
};

struct Loadout {
    std::uint8_t tank;
    std::vector<Cast> casts;
};

const Vec3 kAhead{0, 0, 18};

const std::vector<Loadout> kLoadouts = {
    {1,
     {{"cannon", 60, {}, [](const Use&) { return ShownInPool<Missile>() >= 1; }},
      {"meteor-strike", 47, kAhead, ShownNear},
      {"stun-area", 49, kAhead, ShownNear, 0, {}, "area-of-ice", IceShownNear},
      {"speed", 50, {}, [](const Use&) { return LocalPlayer::tank->object->GetComponent<Buff>() != nullptr; }},
      {"stealth", 42, {}, [](const Use&) { return ShownAsGhost(); }}}},
    // Homing comes last: it takes the tank home.
    {2,
     {{"plasma-beam", 43, {}, ShownOnAbility(43, "Beam")},
      {"heal", 53, {}, ShownOnAbility(53, "Repair")},
      {"ram", 54, kAhead,
       [](const Use& use) { return Distance(Flat(LocalPlayer::tank->object->Position()), Flat(use.point)) < 12; }},
      {"rocket", 52, {}, ShownAtLeast<Missile>(1, 52), 1, EveryEnemyHurt},
      {"homing", 46, {}, [](const Use&) { return BackAtSpawn(); }}}},
    {3,
     {{"sticky-gunn", 58, kAhead, [](const Use&) { return ShownInPool<StickyGunn>() == 1; }},
      {"gunn-sling", 57, kAhead, [](const Use&) { return LocalPlayer::tank->object->GetComponent<BuffGunnSling>(); }},
      {"volatile", 59, kAhead,
       [](const Use&) { return ShownInPool<VolatileBig>() + ShownInPool<VolatileSmall>() >= 1; }},
      {"bubble", 56, {}, TargetLifted, 1, TargetCarries<BuffGunnBubble>}}},
    {4,
     {{"shot-spin", 37, {}, [](const Use&) { return ShownInPool<Shot>() >= 2; }},
      {"slow-area", 51, kAhead, ShownNear},
      {"jump-smash", 38, kAhead, [](const Use&) { return LocalPlayer::tank->object->Position().y > 8; }},
      {"dug-out", 40, {}, [](const Use&) { return !GameX::localPlayerHasControl; }}}},
    {5,
     {{"back-drop", 36, {}, [](const Use&) { return ShownInPool<Mine>() == 4; }},
      {"electro-nova", 39, {}, ShownOnAbility(39, "Nova")},
      {"shield", 45, {}, ShownOnAbility(45, "Forcefield")},
      {"missile", 44, {}, ShownAtLeast<Missile>(1, 44), 1, EveryEnemyHurt}}},
    {6,
     {{"shield-area", 34, kAhead, ShownNear},
      {"nuke", 98, {}, [](const Use&) { return NukeBlastShown(); }},
      {"speed-aura", 55, {}, ShownOnAbility(55, "AuraLook")},
      {"fire-orb", 93, {}, OrbThrown, 1, EveryEnemyHurt},
      {"chain-lightning", 32, {}, ShownAtLeast<ChainLightningEffect>(1, 32), 2, EveryEnemyHurt}}},
    {7,
     {{"poison", 30, {}, [](const Use&) { return PoisonedExactlyInRange(); }},
      {"web", 94, {}, [](const Use&) { return ShownInPool<Web>() == 1; }},
      {"stinger", 31, {}, ShownAtLeast<Missile>(4, 31), 2, EveryEnemyHurt},
      {"hook", 97, {}, ShownAtLeast<GrabbingHookEffect>(2, 97), 2, EveryEnemyHurt, "hook-pull", EveryEnemyPulledIn}}},
    {8,
     {{"heal-area", 48, kAhead, ShownNear},
      {"drone-swarm", 91, {}, [](const Use&) { return DroneSent(); }},
      {"drone-defense", 89, {}, [](const Use&) { return DroneSent(); }},
      {"attack-drone", 90, {}, DroneAttacks, 1, EveryEnemyHurt}}},
    {9,
     {{"saviour-beam", 92, {}, ShownOnAbility(92, "FX")},
      {"flame-thrower", 41, {}, ShownOnAbility(41, "Flame")},
      {"steam-cloud", 35, {}, ShownOnAbility(35, "Cloud")},
      {"capture", 96, kAhead, [](const Use&) { return ShownInPool<CaptureProjectile>() == 1; }},
      {"leech", 95, {}, TargetCarries<Buff>, 1, EveryEnemyHurt}}},
};

Vec2 ScreenPointOf(Vec3 world) {
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(world);
    return {onScreen.x, onScreen.y};
}

standin::World& ServerWorld(GameJourney& journey) { return journey.StandIn().Games().Latest()->world; }

/// Enemy tanks that the game server has put where the player's abilities reach them, with where they stood.
struct Brought {
    std::vector<standin::Tank*> tanks;
    std::vector<Vec3> from;
};

/// Where brought enemies stand, from the tank, in its own frame: in sight ahead, and near each other.
const Vec3 kEnemyPlaces[] = {{0, 0, 16}, {5, 0, 21}};
/// Long enough for a use and its outcome, without a gun clouding who did the damage.
constexpr float kHeldFireSeconds = 9;

/// Puts enemy tanks of the stand-in within reach ahead of the player, and taps the first, as a player does to attack.
Brought BringEnemies(GameJourney& journey, int count) {
    standin::World& world = ServerWorld(journey);
    const Ref<InteractableTank> tank = LocalPlayer::tank;
    const uint8_t ownTeam = world.FindUnit(tank->nid)->team;
    Brought brought;
    for (standin::Tank& other : world.tanks) {
        if (static_cast<int>(brought.tanks.size()) == count) break;
        if (other.team == ownTeam || !other.IsInPlay()) continue;
        brought.from.push_back(other.position);
        standin::Teleport(world, other, tank->object->TransformPoint(kEnemyPlaces[brought.tanks.size()]));
        brought.tanks.push_back(&other);
    }
    if (static_cast<int>(brought.tanks.size()) < count) throw JourneyFailure("too few enemy tanks are in play");
    for (standin::Tank& each : world.tanks) each.nextShot = world.now + kHeldFireSeconds;
    for (standin::Structure& each : world.structures) each.nextShot = world.now + kHeldFireSeconds;

    const Ref<Interactable> first = Interactable::GetByNid(brought.tanks.front()->nid);
    journey.WaitUntil("the enemy stands ahead", [&] {
        return first && Distance(Flat(first->object->Position()), Flat(brought.tanks.front()->position)) < 1;
    });
    journey.TapAt(ScreenPointOf(first->object->Position()));
    // Tanks side by side are told apart by a finger only roughly: the one taken becomes the first.
    const auto taken = [&] {
        return std::ranges::find_if(brought.tanks, [&](const standin::Tank* each) {
            return tank->targetInteractable && tank->targetInteractable->nid == each->nid;
        });
    };
    journey.WaitUntil("an enemy is the tank's target", [&] { return taken() != brought.tanks.end(); }, 3);
    const std::size_t index = taken() - brought.tanks.begin();
    std::swap(brought.tanks[0], brought.tanks[index]);
    std::swap(brought.from[0], brought.from[index]);
    return brought;
}

void SendBack(GameJourney& journey, const Brought& brought) {
    for (std::size_t index = 0; index < brought.tanks.size(); ++index) {
        if (brought.tanks[index]->IsInPlay())
            standin::Teleport(ServerWorld(journey), *brought.tanks[index], brought.from[index]);
    }
}

/// Casts each ability of one tank by its button, in an online match against the stand-in's players.
void PlayLoadout(const Loadout& loadout) {
    GameJourney journey({.account = "developer"});
    // The other tanks stand and shoot, so that the player alone decides where they are.
    journey.StandIn().Games().options.scriptedTanksPlay = false;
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
        // An ability aimed at tanks is usable only once one is in reach.
        journey.WaitUntil(
            "the ability is ready",
            [&] { return cast.enemies > 0 ? ability->State() == AbilityState::Ready : ability->IsUsable(); }, 30);
        Use use;
        Brought brought;
        if (cast.enemies > 0) {
            brought = BringEnemies(journey, cast.enemies);
            for (const standin::Tank* enemy : brought.tanks) {
                use.enemies.push_back(Interactable::GetByNid(enemy->nid).As<InteractableTank>());
                use.healthBefore.push_back(use.enemies.back()->health);
            }
            journey.WaitUntil("the ability is usable", [&] { return ability->IsUsable(); }, 3);
        }
        const Ref<ButtonAbility> button = Ability::buttons.at(cast.id);
        const Vec3 aimedAt = tank->object->TransformPoint(cast.aim);
        const int charges = ability->Charges();
        journey.Tap(button->object);
        if (ability->TargetType() == AbilityTargetType::LocationTarget) journey.TapAt(ScreenPointOf(aimedAt));
        // One of several charges spent leaves the ability ready.
        journey.WaitUntil(
            "the server accepts the use",
            [&] { return ability->State() != AbilityState::Ready || ability->Charges() < charges; }, 5);
        // The server's copy of the point, which a tap on raised ground finds a little short of the aim.
        use.point = ability->castInfo.TargetLocation;
        // A missile is gone by the time its hit shows, so each is seen in its own moment.
        bool shown = false;
        bool hit = !cast.hit;
        journey.WaitUntil(
            "the use shows",
            [&] {
                shown = shown || cast.outcome(use);
                hit = hit || cast.hit(use);
                return shown && hit;
            },
            5);
        // Long enough for shells and particles to spread; a hit is seen as it lands, while beams and hooks still show.
        journey.Wait(cast.hit ? 0.1f : 0.25f);
        journey.Screenshot(std::string("ability-") + cast.name);
        journey.WaitUntil(
            "the ability has ended",
            [&] { return ability->State() != AbilityState::Activating && ability->State() != AbilityState::Casting; },
            20);
        if (cast.followUp != nullptr) {
            journey.WaitUntil(cast.followUp, [&] { return cast.followUpShows(use); }, 3);
            journey.Wait(0.25f);
            journey.Screenshot(std::string("ability-") + cast.followUp);
        }
        SendBack(journey, brought);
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
