/*
 * Exercises abilities that move tanks or send out drones, orbs, shells and webs, and checks both
 * their visible result and their clean end. A table test gives every row a new tank and enemy,
 * uses the ability, and later checks that the tank has its navigation, collision and a finite
 * position. The other tests follow one ability through its timers, pooled objects and edge cases.
 * Pooled objects are reused, so several tests make sure that a timer from an earlier flight does
 * not touch the next one. Tests that alter an ability's row do so before spawning the tank that
 * uses it.
 */
#include "abilities/catalogue/ability_capture.h"
#include "abilities/catalogue/ability_chain_lightning.h"
#include "abilities/catalogue/ability_drone_swarm.h"
#include "abilities/catalogue/ability_dug_out.h"
#include "abilities/catalogue/ability_fire_orb.h"
#include "abilities/catalogue/ability_jump_smash.h"
#include "abilities/catalogue/ability_ram.h"
#include "abilities/catalogue/ability_volatile.h"
#include "abilities/catalogue/ability_web.h"
#include "abilities/framework/object_pool.h"
#include "abilities/objects/capture_projectile.h"
#include "abilities/objects/chain_lightning_effect.h"
#include "abilities/objects/drone_defense.h"
#include "abilities/objects/drone_offense.h"
#include "abilities/objects/fire_orb.h"
#include "abilities/objects/saviour_drone.h"
#include "abilities/objects/saviour_drone_repository.h"
#include "abilities/objects/volatile_big.h"
#include "abilities/objects/volatile_small.h"
#include "abilities/objects/web.h"
#include "game/game_x.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable_state.h"
#include "game/match/game_manager.h"
#include "game/tank/tank_move.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/effects/particle_system.h"
#include "tests/abilities/ability_fixture.h"
#include "tests/abilities/pooled_objects.h"

namespace hb {
namespace {

using testing::ElementsAre;

/// The drones that an ability has sent to attack or to repair.
std::vector<Ref<SaviourDrone>> SentDrones() {
    // Drones waiting in a tank's store are shown in the pool as well. What sets a sent drone apart
    // is that its attack or its repair part is switched on, so that is the filter.
    std::vector<Ref<SaviourDrone>> sent;
    for (const Ref<SaviourDrone>& drone : ShownObjectsInPool<SaviourDrone>()) {
        if (drone->droneOffense->IsEnabled() || drone->droneDefense->IsEnabled()) sent.push_back(drone);
    }
    return sent;
}

constexpr Vec3 kHome{-20, 0, -8};
/// Where the homing ability takes a tank.
constexpr Vec3 kReturnPoint{-40, 0, 10};

// Leaves height out, because shells, webs and leaping tanks are at other heights than the points
// they are compared with.
float GroundDistance(Vec3 a, Vec3 b) { return Length(Flat(a - b)); }

class MovementAndDronesTest : public AbilityFixture {
protected:
    // Delivers the dead state straight through the tank's state handler, without dealing damage.
    // The respawn test brings a tank back through the same handler with BitInteractable::None.
    static void Kill(const Ref<InteractableTank>& tank) { tank->OnBitInteractable(BitInteractable::Dead); }
};

// One row of the table test. settleMilliseconds runs before the ability is looked up and used,
// afterMilliseconds between the use and the one evaluation of the predicate.
struct Case {
    const char* name;
    int model;
    const char* ability;
    /// What a player would see a moment after the use.
    std::function<bool(const Ref<Ability>& ability, const Ref<InteractableTank>& enemy)> shown;
    int afterMilliseconds = 200;
    /// Before the use: the drone store fills first.
    int settleMilliseconds = 0;
};

// Both points lie about 17 units from kHome, the enemy at 6 units to one side in z and the aim at
// 6 to the other. An ability aimed at the ground is thus not sent at the enemy.
constexpr Vec3 kEnemyAt{-4, 0, -2};
constexpr Vec3 kAim{-4, 0, -14};

// The two single-drone rows settle for 1600 ms so that the store holds its three drones; one is
// sent, which leaves the two they expect. The swarm row needs no such wait, because its drones do
// not come out of the store. The orb row expects two of three orbs still circling after one was
// thrown.
const Case kCases[] = {
    {"Volatile", 3, "Volatile", [](auto&, auto&) { return ShownObjectsInPool<VolatileBig>().size() == 1; }},
    {"Web", 7, "Web",
     [](auto& ability, auto&) {
         const auto zones = ShownObjectsInPool<Web>();
         return zones.size() == 1 &&
                GroundDistance(zones[0]->object->Position(), ability->tank->object->Position()) < 1;
     }},
    {"Capture", 9, "Capture", [](auto&, auto&) { return ShownObjectsInPool<CaptureProjectile>().size() == 1; }},
    {"ChainLightning", 6, "ChainLightning",
     [](auto& ability, auto&) { return ability->object->template GetComponentInChildren<ChainLightningEffect>(); }},
    {"FireOrb", 6, "FireOrb",
     [](auto& ability, auto&) { return ability.template As<AbilityFireOrb>()->CirclingOrbs() == 2; }},
    {"DroneOffense", 8, "DroneOffense",
     [](auto& ability, auto&) {
         return ability->tank->object->template GetComponent<SaviourDroneRepository>()->DroneCount() == 2;
     },
     200, 1600},
    {"DroneDefense", 8, "DroneDefense",
     [](auto& ability, auto&) {
         return ability->tank->object->template GetComponent<SaviourDroneRepository>()->DroneCount() == 2;
     },
     200, 1600},
    {"DroneSwarm", 8, "DroneSwarm", [](auto&, auto&) { return SentDrones().size() == 1; }, 200},
    {"JumpSmash", 4, "JumpSmash", [](auto& ability, auto&) { return ability->tank->object->Position().y > 10; }},
    {"Ram", 2, "Ram",
     [](auto& ability, auto&) { return GroundDistance(ability->tank->object->Position(), kHome) > 8; }},
    {"DugOut", 4, "DugOut",
     [](auto& ability, auto&) { return ability->object->template GetComponentInChildren<ParticleSystem>(); }},
};

TEST_F(MovementAndDronesTest, EachAbilityShowsItsUseAndLetsGoOfItsTank) {
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.name);
        const Ref<InteractableTank> tank = Spawn(TypeTeam::A, kHome, each.model);
        const Ref<InteractableTank> enemy = Spawn(TypeTeam::B, kEnemyAt);
        tank->spawnPoint = SceneObject::Create("Spawn");
        tank->spawnPoint->SetPosition(kReturnPoint);
        RunFrames();
        RunFor(each.settleMilliseconds);
        const Ref<Ability> ability = AbilityOn(tank, each.ability);
        ASSERT_TRUE(ability);
        EXPECT_NE(ability->TypeName(), "Ability") << "the template names the ability's own class";
        tank->OnShotTargetNid(enemy->nid);
        const bool atGround = ability->TargetType() == AbilityTargetType::LocationTarget;
        Use(ability, atGround ? std::vector<std::uint8_t>{} : std::vector<std::uint8_t>{enemy->nid, enemy->nid},
            atGround ? kAim : Vec3());
        RunFor(each.afterMilliseconds);
        EXPECT_TRUE(each.shown(ability, enemy));
        RunFor(8000);
        EXPECT_NE(ability->State(), AbilityState::Activating);
        EXPECT_NE(ability->State(), AbilityState::Casting);
        EXPECT_TRUE(tank->NavEnabled.Value() && tank->HasCollision.Value() && !tank->Kinematic.Value());
        // A direction computed from a zero-length vector can turn a position into NaN, which
        // spreads through later movement. This check catches that for every ability that moves its
        // tank.
        EXPECT_TRUE(IsFinite(tank->object->Position()));
        // Clears leftovers before the next row, since several predicates ask for exactly one shown
        // object.
        ObjectPool::Cleanup();
        tank->spawnPoint->Destroy();
        tank->object->Destroy();
        enemy->object->Destroy();
        RunFrames();
    }
}

TEST_F(MovementAndDronesTest, AVolatileShellSplitEarlySendsHalfStrengthShellsAtTheEnemiesAroundIt) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, kHome, 3);
    RunFrames();
    const Ref<AbilityVolatile> volatileGunn = AbilityOn<AbilityVolatile>(tank, "Volatile");
    EXPECT_FALSE(volatileGunn->IsSecondaryUsable()) << "nothing to split";
    Use(volatileGunn, {}, {10, 0, -8});
    // Stops the shell in mid-flight: the two checks on its x place it more than a unit from the
    // tank and still short of the target at 10.
    RunFor(450);
    const Ref<VolatileBig> big = volatileGunn->volatileBig;
    const Vec3 reached = big->object->Position();
    EXPECT_GT(reached.x, kHome.x + 1);
    EXPECT_LT(reached.x, 9);
    // The tanks are placed around the shell's present position, and no frame runs before the
    // split, so the shell can neither move on nor hit one of them first. The enemies at 6 units
    // are in reach, the one at 30 is not, and the friend at 4 must be passed over.
    const Ref<InteractableTank> near = Spawn(TypeTeam::B, WithY(reached + Vec3(6, 0, 0), 0));
    const Ref<InteractableTank> gone = Spawn(TypeTeam::B, WithY(reached + Vec3(0, 0, -6), 0));
    const Ref<InteractableTank> far = Spawn(TypeTeam::B, WithY(reached + Vec3(0, 0, 30), 0));
    const Ref<InteractableTank> friendly = Spawn(TypeTeam::A, WithY(reached + Vec3(-4, 0, 0), 0));
    ASSERT_TRUE(volatileGunn->IsSecondaryUsable());
    volatileGunn->ActivateSecondary();
    EXPECT_FALSE(big->object->IsActive());
    const auto shells = ShownObjectsInPool<VolatileSmall>();
    ASSERT_EQ(shells.size(), 2U) << "one for each enemy in reach";
    for (const Ref<VolatileSmall>& shell : shells) EXPECT_FLOAT_EQ(shell->amount, big->amount / 2);
    EXPECT_THAT(GroundDistance(shells[0]->object->Position(), reached), testing::Lt(0.01f));

    // A shell whose target is gone flies straight on until its time is up.
    const Ref<VolatileSmall> orphan = shells[0]->targetInteractable == gone ? shells[0] : shells[1];
    gone->object->Destroy();
    RunFrames();
    const Vec3 heading = orphan->velocity;
    RunFor(300);
    EXPECT_THAT(orphan->velocity, IsAbout(heading));
    EXPECT_TRUE(orphan->object->IsActive());
    // Together with the 300 ms above, this exceeds the five seconds a small shell may fly, so the
    // orphan and the shell with a living target must both be gone.
    RunFor(5000);
    EXPECT_TRUE(ShownObjectsInPool<VolatileSmall>().empty());
    (void)near, (void)far, (void)friendly;
}

TEST_F(MovementAndDronesTest, AShellFiredAgainSoonAfterADetonationKeepsItsFullTime) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, kHome, 3);
    const Ref<InteractableTank> enemy = Spawn(TypeTeam::B, {-20, 0, 20});
    RunFrames();
    const Ref<VolatileSmall> shell = AbilityOn<AbilityVolatile>(tank, "Volatile")->volatileBig->VolatileSmall.at(0);
    shell->object->SetPosition({-20, 0, -20});
    shell->Fire(enemy, VolatileBig::SmallProjectileSpeed, tank);
    RunFor(1000);
    shell->Detonate();
    shell->object->SetPosition({-20, 0, -38});
    // The same shell starts again, 58 units from the enemy and at speed 1, so it covers only 4.5
    // units in the time that follows and cannot end by a hit.
    shell->Fire(enemy, 1, tank);
    // The first flight's timer would fall due four seconds into the second flight. At 4.5 seconds
    // a leftover timer would already have hidden the shell, while its own five seconds are still
    // running.
    RunFor(4500);
    EXPECT_TRUE(shell->object->IsActive()) << "the first flight's five seconds are over, the second's are not";
}

TEST_F(MovementAndDronesTest, TheWebLeechesPouncesFromOutsideAndSnapsWhenTheTankDrivesAway) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, kHome, 7);
    const Ref<InteractableTank> caught = Spawn(TypeTeam::B, kHome + Vec3(12.5f, 0, 0));
    RunFrames();
    const Ref<AbilityWeb> web = AbilityOn<AbilityWeb>(tank, "Web");
    Use(web, {});
    RunFor(1200);
    EXPECT_THAT(web->Web->OverlappingTanks(), ElementsAre(caught));
    EXPECT_TRUE(web->IsLeeching());
    // With one tank caught, exactly one portion of stats.value has been drained after 1200 ms. A
    // longer wait here could let another portion in.
    EXPECT_FLOAT_EQ(web->LeechedHealth(), web->stats.value);
    ASSERT_TRUE(web->WebLineEmitter) << "found on the model";
    EXPECT_THAT(web->WebLineRenderer->points[1], IsAbout(web->WebLineEmitter->Position()));
    // Removes the model's attachment point to reach the fallback. The line's end is checked after
    // new frames, because it is updated while they run.
    web->WebLineEmitter = {};
    RunFrames();
    EXPECT_THAT(web->WebLineRenderer->points[1], IsAbout(tank->object->Position()))
        << "without an end on the model, the line ends at the tank";

    const Vec3 zone = web->Web->object->Position();
    struct Stand {
        float away;
        bool usable;
    };
    // The pounce is refused inside the web and exactly on its edge, allowed at 20 units, and
    // refused again at 42. The tank is moved without running frames, so the web does not get a
    // chance to snap between the checks.
    for (const Stand stand : {Stand{0, false}, Stand{web->stats.radius, false}, Stand{20, true}, Stand{42, false}}) {
        tank->object->SetPosition(zone + Vec3(-stand.away, 0, 0));
        EXPECT_EQ(web->IsSecondaryUsable(), stand.usable) << stand.away;
    }
    // The caught tank stands 12.5 units out on the far side from the jumper. Landing behind it
    // would overshoot the edge, so the landing point has to be held within the radius.
    tank->object->SetPosition(zone + Vec3(-20, 0, 0));
    web->ActivateSecondary();
    EXPECT_LE(GroundDistance(tank->object->Position(), zone), web->stats.radius + 0.01f)
        << "a jump behind a tank at the edge lands inside the web";

    // Two units past stats.distance is enough to break the web. Both the ability's state and the
    // zone's visibility are checked, since either could be left behind alone.
    tank->object->SetPosition(zone + Vec3(-web->stats.distance - 2, 0, 0));
    RunFrames(2);
    EXPECT_NE(web->State(), AbilityState::Activating);
    EXPECT_FALSE(web->Web->object->IsActive());
}

TEST_F(MovementAndDronesTest, ACaptureKeepsItsCatchInFormationOnlyWithAWeb) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, kHome, 9);
    const Ref<InteractableTank> east = Spawn(TypeTeam::B, {-18, 0, 20});
    const Ref<InteractableTank> west = Spawn(TypeTeam::B, {-22, 0, 20});
    // Solid hulls would keep the two apart.
    const auto eastGhost = east->HasCollision.Add(false);
    const auto westGhost = west->HasCollision.Add(false);
    RunFrames();
    const Ref<AbilityCapture> capture = AbilityOn<AbilityCapture>(tank, "Capture");
    const Ref<SceneObject> zone = SceneObject::Create("Zone");
    zone->SetPosition({-20, 0.5f, 20});
    const Vec3 impact{20, 0, 20};

    // Id 99 belongs to neither of the caught tanks; the entry must not keep the other two from
    // being moved.
    capture->ProjectileCollided({east->nid, west->nid, 99}, impact.x, impact.z, true);
    RunFor(2500);
    EXPECT_THAT(east->object->Position(), IsAbout(impact)) << "no web: every tank goes to the impact";

    capture->Web = zone->AddComponent<Web>();
    zone->SetPosition({-20, 0.5f, 20});
    // The first half moved both tanks to the impact, so they are put back around the web. Their
    // offsets from its centre, +2 and -2 in x, are what the formation has to preserve.
    east->object->SetPosition({-18, 0, 20});
    west->object->SetPosition({-22, 0, 20});
    RunFrames();
    capture->ProjectileCollided({east->nid, west->nid}, impact.x, impact.z, true);
    RunFor(2500);
    // The web travels to the impact and each tank keeps its offset: east ends at x = 22, west at x
    // = 18. The zone takes over only the ground position and keeps its own height of 0.5.
    EXPECT_THAT(east->object->Position(), IsAbout(impact + Vec3(2, 0, 0)));
    EXPECT_THAT(west->object->Position(), IsAbout(impact - Vec3(2, 0, 0)));
    EXPECT_THAT(zone->Position(), IsAbout(WithY(impact, 0.5f)));
}

TEST_F(MovementAndDronesTest, TheCaptureConeWidensWithItsAngle) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, kHome, 9);
    RunFrames();
    const Ref<CaptureProjectile> cone = AbilityOn<AbilityCapture>(tank, "Capture")->Projectile;
    // Read before firing, because Fire sets the width to zero and the original scale is needed to
    // work out the expected one.
    const float scaleX = cone->object->LocalScale().x;
    cone->Fire(kHome, {10, 5, 0}, 60);
    EXPECT_FLOAT_EQ(cone->object->LocalScale().x, 0);
    RunFor(1005);
    // Only the ground part of the velocity counts: 10 units a second for about one second gives
    // 10. With the vertical 5 included it would be about 11.2, outside the tolerance.
    EXPECT_NEAR(cone->travelledDistance, 10, 0.2f);
    EXPECT_NEAR(cone->FrontWidth(), 2 * std::tan(30 * kDegToRad) * cone->travelledDistance, 0.001f);
    EXPECT_NEAR(cone->object->LocalScale().x, cone->FrontWidth() * scaleX / cone->initialConeSize, 0.001f);
    // A 60 degree cone has 30 degrees on each side, so at distance 10 the front is 2 * tan(30) *
    // 10, about 11.55 wide.
    EXPECT_NEAR(cone->FrontWidth(), 11.5f, 0.2f);
    // The cone stays at a height of 3 although the velocity given to it has an upward part.
    EXPECT_FLOAT_EQ(cone->object->Position().y, 3);
}

TEST_F(MovementAndDronesTest, AChainLightningHopsFromLinkToLinkAndKeepsAHopWhoseEndIsGone) {
    // The links stand 4 units apart, within the range of 5, and units limits the chain to three.
    // The tank behind is also 4 units from the shooter but on the wrong side for the next hop, so
    // it must not appear in the list.
    AbilityRow(32).range = 5;
    AbilityRow(32).units = 3;
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-30, 0, -10}, 6);
    std::vector<Ref<InteractableTank>> row;
    row.push_back(Spawn(TypeTeam::B, {-26, 0, -10}));
    const Ref<InteractableTank> behind = Spawn(TypeTeam::B, {-34, 0, -10});
    for (const float x : {-22.f, -18.f, -14.f, -10.f}) row.push_back(Spawn(TypeTeam::B, {x, 0, -10}));
    RunFrames();
    const Ref<AbilityChainLightning> chain = AbilityOn<AbilityChainLightning>(tank, "ChainLightning");
    const auto targets = chain->GetDefaultTargets(false);
    EXPECT_THAT(targets, ElementsAre(row[0], row[1], row[2])) << "the tank's other neighbour is not a link";

    chain->effect->Fire(&targets);
    RunFor(120);
    const std::vector<Vec3> before = chain->effect->lineRenderer->points;
    // The line has one starting point and then Segments points for each of the three hops.
    ASSERT_EQ(before.size(), static_cast<std::size_t>(3 * chain->effect->Segments + 1));
    // The middle link ends the second hop and begins the third, so destroying it freezes both of
    // them. The first hop, from the tank to row[0], still has both ends and goes on flickering.
    row[1]->object->Destroy();
    RunFor(120);
    const std::vector<Vec3> after = chain->effect->lineRenderer->points;
    // Cuts one hop out of the line; the + 1 skips the starting point. With four segments, for
    // example, hop 1 would cover points 5 to 8.
    const auto hop = [&](const std::vector<Vec3>& points, int index) {
        const auto first = points.begin() + index * chain->effect->Segments + 1;
        return std::vector<Vec3>(first, first + chain->effect->Segments);
    };
    EXPECT_EQ(hop(after, 1), hop(before, 1));
    EXPECT_EQ(hop(after, 2), hop(before, 2));
    EXPECT_NE(hop(after, 0), hop(before, 0)) << "the first hop is redrawn";

    chain->effect->Fire(nullptr);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("ChainLightning: null targets provided in Fire()")));
    (void)behind;
}

TEST_F(MovementAndDronesTest, TheDroneStoreFillsRefillsAndFillsAgainAfterARespawn) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, kHome, 8);
    const Ref<InteractableTank> enemy = Spawn(TypeTeam::B, {-20, 0, 20});
    RunFrames();
    const Ref<SaviourDroneRepository> store = tank->object->GetComponent<SaviourDroneRepository>();
    std::vector<int> counts;
    // The waits add up, so the store is read at 400, 600 and 1600 ms after the start: still empty,
    // then one drone, then the full three.
    for (const int at : {400, 200, 1000}) {
        RunFor(at);
        counts.push_back(store->DroneCount());
    }
    EXPECT_THAT(counts, ElementsAre(0, 1, 3));

    store->UseDrone();
    RunFor(1000);
    store->UseDrone();
    // Two uses took the store from three to one. This point is 15.1 seconds after the first use
    // and 14.1 after the second, and one drone has come back. The 16 seconds that follow add no
    // other.
    RunFor(14100);
    EXPECT_EQ(store->DroneCount(), 2) << "one refill for two uses";
    RunFor(16000);
    EXPECT_EQ(store->DroneCount(), 2);

    Kill(tank);
    RunFrames();
    EXPECT_EQ(store->DroneCount(), 0);
    EXPECT_TRUE(ShownObjectsInPool<SaviourDrone>().empty()) << "every stored drone vanishes with its tank";
    tank->OnBitInteractable(BitInteractable::None);
    RunFor(1600);
    EXPECT_EQ(store->DroneCount(), 3) << "a tank back from the dead gets its drones back";
    (void)enemy;
}

TEST_F(MovementAndDronesTest, AnAttackDroneBurstsWhenItsTargetDiesAndItsOldTimerSparesItsNextFlight) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, kHome, 8);
    const Ref<InteractableTank> enemy = Spawn(TypeTeam::B, {-20, 0, 20});
    RunFrames();
    RunFor(1600);
    const Ref<Ability> attack = AbilityOn(tank, "DroneOffense");
    tank->OnShotTargetNid(enemy->nid);
    Use(attack, {enemy->nid, enemy->nid});
    const auto sent = SentDrones();
    ASSERT_EQ(sent.size(), 1U);
    const Ref<SaviourDrone> drone = sent[0];
    RunFor(300);
    EXPECT_TRUE(drone->object->IsActive());
    Kill(enemy);
    // The death is noticed while frames run, so the drone is not expected to vanish at once, only
    // within two frames.
    RunFrames(2);
    EXPECT_FALSE(drone->object->IsActive());

    const Ref<SaviourDroneRepository> store = tank->object->GetComponent<SaviourDroneRepository>();
    // Puts the drone that has just burst back into use at once. The first flight began at least
    // 300 ms earlier, so its timer falls due within the wait below and would hide the stored drone
    // if it still applied.
    store->AddDrone(false);
    EXPECT_TRUE(drone->object->IsActive()) << "the pool hands the same drone out again";
    RunFor(static_cast<int>(attack->stats.duration * 1000));
    EXPECT_TRUE(drone->object->IsActive());
    EXPECT_EQ(store->DroneCount(), 3);
}

TEST_F(MovementAndDronesTest, AnAttackAtATargetThatIsGoneKeepsItsDrone) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, kHome, 8);
    const Ref<InteractableTank> enemy = Spawn(TypeTeam::B, {-20, 0, 20});
    RunFrames();
    RunFor(1600);
    tank->OnShotTargetNid(enemy->nid);
    // The server's word names an object that has gone meanwhile.
    Use(AbilityOn(tank, "DroneOffense"), {0, 0});
    RunFrames();
    // The ids received with the use decide, not the target set beforehand. With no tank to chase,
    // no drone may leave the store, so the count stays at three.
    EXPECT_TRUE(SentDrones().empty());
    EXPECT_EQ(tank->object->GetComponent<SaviourDroneRepository>()->DroneCount(), 3);
}

TEST_F(MovementAndDronesTest, ARepairDroneFindsTheFirstDamagedFriendAndShowsItsRepairOverIt) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, kHome, 8);
    const Ref<InteractableTank> friendly = Spawn(TypeTeam::A, {-10, 0, -8});
    RunFrames();
    RunFor(1600);
    const Ref<Ability> repair = AbilityOn(tank, "DroneDefense");
    Use(repair, {});
    const auto drones = SentDrones();
    ASSERT_EQ(drones.size(), 1U);
    const Ref<DroneDefense> sent[] = {drones[0]->droneDefense};
    RunFor(1000);
    // The drone was sent while nobody needed repair. It must stay out and keep searching, since
    // the damage that gives it a target comes only later.
    EXPECT_FALSE(sent[0]->hasTarget) << "everyone is at full health";
    EXPECT_FALSE(sent[0]->effect->IsActive());
    friendly->OnHealth(friendly->healthMax / 2);
    RunFor(1600);
    EXPECT_EQ(sent[0]->healTarget, friendly);
    // The repair part and the drone itself each hold a target, and the two must agree, or the
    // drone would fly to one tank while it repairs another.
    EXPECT_EQ(sent[0]->saviourDrone->Target, friendly);
    EXPECT_TRUE(sent[0]->effect->IsActive());
}

TEST_F(MovementAndDronesTest, ASwarmTakesTurnsAttackingAndRepairingAndStopsWithItsActivation) {
    struct Swarm {
        bool enemyNear;
        int stopAfterMilliseconds;
        const char* launches;
    };
    // With an enemy 30 units away the swarm alternates; with the enemy about 80 units away every
    // turn becomes a repair. A stop time of -1 matches no step, while 700 is reached at step 14,
    // after two launches.
    for (const Swarm swarm : {Swarm{true, -1, "AHAH"}, Swarm{false, -1, "HHHH"}, Swarm{true, 700, "AH"}}) {
        SCOPED_TRACE(swarm.launches);
        const Ref<InteractableTank> tank = Spawn(TypeTeam::A, kHome, 8);
        const Ref<InteractableTank> enemy = Spawn(TypeTeam::B, swarm.enemyNear ? Vec3{10, 0, -8} : Vec3{50, 0, 30});
        RunFrames();
        const Ref<AbilityDroneSwarm> ability = AbilityOn<AbilityDroneSwarm>(tank, "DroneSwarm");
        Use(ability, {});
        // A pooled drone may fly again once it has burst, so a launch is a drone that was not out a moment ago.
        std::vector<Ref<SaviourDrone>> out;
        std::string launches;
        for (int step = 0; step < 40; ++step) {
            if (step * 50 == swarm.stopAfterMilliseconds) ability->FinishActivating();
            const std::vector<Ref<SaviourDrone>> now = SentDrones();
            // Compares with the drones seen 50 ms earlier and adds a letter only for new ones.
            // Without this, a drone in flight would be counted again at every step.
            for (const Ref<SaviourDrone>& drone : now) {
                if (std::ranges::find(out, drone) == out.end())
                    launches += drone->droneOffense->IsEnabled() ? 'A' : 'H';
            }
            out = now;
            RunFor(50);
        }
        EXPECT_EQ(launches, swarm.launches);
        // The 40 steps take two seconds, longer than the 1.6 the store needs to fill, so three
        // here means that the swarm took none of them.
        EXPECT_EQ(tank->object->GetComponent<SaviourDroneRepository>()->DroneCount(), 3) << "the stock is untouched";
        ObjectPool::Cleanup();
        tank->object->Destroy();
        enemy->object->Destroy();
        RunFrames();
    }
}

TEST_F(MovementAndDronesTest, FireOrbsCircleEvenlyAndComeBackOnlyWithTheirCharge) {
    AbilityRow(93).radius = 5;
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, kHome, 6);
    const Ref<InteractableTank> enemy = Spawn(TypeTeam::B, {10, 0, -8});
    RunFrames();
    const Ref<AbilityFireOrb> orbs = AbilityOn<AbilityFireOrb>(tank, "FireOrb");
    ASSERT_EQ(orbs->Orbs().size(), 3U);
    const auto angleOf = [&](std::size_t slot) {
        const Vec3 offset = orbs->Orbs()[slot]->object->Position() - tank->object->Position();
        return std::atan2(offset.z, offset.x);
    };
    // Brings a difference of angles into the range from -pi to pi. Slot 2 sits at 240 degrees from
    // slot 0 and therefore reads as -120.
    const auto apart = [](float a, float b) { return std::remainder(b - a, 2 * kPi); };
    EXPECT_NEAR(apart(angleOf(0), angleOf(1)), 2 * kPi / 3, 0.01f);
    EXPECT_NEAR(apart(angleOf(0), angleOf(2)), -2 * kPi / 3, 0.01f);
    const float start = angleOf(0);
    RunFor(300);
    EXPECT_NEAR(apart(start, angleOf(0)), 0.9f, 0.05f) << "3 radians a second";

    // Hit while circling: a charge is lost, and the orb waits for it.
    orbs->Orbs()[0]->OnTriggerEnter(*enemy->tankCollider);
    EXPECT_EQ(orbs->Charges(), 2);
    RunFor(1000);
    EXPECT_EQ(orbs->CirclingOrbs(), 2);
    // Together with the second above, this waits past the cooldown, so the lost charge has
    // returned and the third orb with it.
    RunFor(static_cast<int>(orbs->stats.cooldown * 1000));
    EXPECT_EQ(orbs->CirclingOrbs(), 3);

    // Swallowed by a shield: hidden, and back at once while its charge stands.
    orbs->Orbs()[1]->object->SetActive(false);
    RunFrames();
    EXPECT_EQ(orbs->CirclingOrbs(), 3);

    // Thrown: straight on, until it is 1.2 times the range from where it left.
    tank->OnShotTargetNid(enemy->nid);
    Use(orbs, {enemy->nid, enemy->nid});
    const Ref<FireOrb> thrown = orbs->Orbs()[0];
    EXPECT_TRUE(thrown->useVelocity);
    // Out of its way, so that only the distance ends its flight.
    enemy->object->SetPosition({10, 0, 30});
    const Vec3 from = thrown->startPosition;
    float farthest = 0;
    // The distance is taken after each frame, so the last reading can lie a little past the limit,
    // which the tolerance allows for. The cap of 100 ends the loop if the orb keeps flying.
    while (thrown->object->IsActive() && farthest < 100) {
        RunFrames();
        farthest = GroundDistance(thrown->object->Position(), from);
    }
    EXPECT_NEAR(farthest, 1.2f * orbs->stats.range, 1.5f);
}

TEST_F(MovementAndDronesTest, OrbsWithoutARadiusSitOnTheTank) {
    AbilityRow(93).radius = 0;
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, kHome, 6);
    RunFrames(3);
    // A radius of zero must give a plain zero offset from the tank and not an invalid position.
    for (const Ref<FireOrb>& orb : AbilityOn<AbilityFireOrb>(tank, "FireOrb")->Orbs()) {
        EXPECT_THAT(orb->object->Position(), IsAbout(tank->object->Position()));
    }
}

TEST_F(MovementAndDronesTest, ALeapClimbsTowardItsPointAndEndsWithinAUnitOfIt) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, kHome, 4);
    RunFrames();
    const Ref<AbilityJumpSmash> leap = AbilityOn<AbilityJumpSmash>(tank, "JumpSmash");
    const Vec3 point = kHome + Vec3(20, 0, 0);
    Use(leap, {}, point);
    int frames = 0;
    Vec3 last;
    while (leap->State() == AbilityState::Activating && frames < 100) {
        // Recorded before each frame, so that it ends up holding the last place in the air and not
        // a position after the leap has finished.
        last = tank->object->Position();
        // The frame length is given because the test counts frames: 24 of them at 60 a second are
        // 0.4 seconds, during which the tank crosses 20 units and climbs to about 45.
        RunFrames(1, 1000.0 / 60);
        ++frames;
    }
    EXPECT_NEAR(frames, 24, 1);
    EXPECT_LT(GroundDistance(last, point), 1.5f);
    EXPECT_NEAR(last.y, 45, 1.5f);
    RunFrames(3);
    EXPECT_LT(tank->object->Position().y, 2) << "back on the ground";
}

TEST_F(MovementAndDronesTest, ARamDashesItsFullRangeWhereverItIsAimed) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, kHome, 2);
    RunFrames();
    const Ref<AbilityRam> ram = AbilityOn<AbilityRam>(tank, "Ram");
    Use(ram, {}, kHome + Vec3(3, 0, 0));
    // The aim is only 3 units away and supplies nothing but the direction; the length of the dash
    // comes from stats.range.
    EXPECT_THAT(ram->TargetPosition(), IsAbout(kHome + Vec3(ram->stats.range, 0, 0)));
    RunFor(1500);
    EXPECT_GT(GroundDistance(tank->object->Position(), kHome), ram->stats.range - 2);
}

TEST_F(MovementAndDronesTest, ARamInTheServerRoleHurtsEachEnemyOnceAndPushesItAside) {
    GameManager::onBoarding = true;
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, kHome, 2);
    const Ref<InteractableTank> enemy = Spawn(TypeTeam::B, kHome + Vec3(12, 0, 1));
    RunFrames();
    // Without a working agent nothing is moved, and the damage stands.
    enemy->agent->SetEnabled(false);
    const Ref<AbilityRam> ram = AbilityOn<AbilityRam>(tank, "Ram");
    const float health = enemy->health;
    AbilityCastInfo aim;
    aim.TargetLocation = kHome + Vec3(20, 0, 0);
    ram->ActionUse(aim);
    EXPECT_TRUE(Extensions::IsPhasing(tank));
    RunFor(2000);
    // The hulls overlap for more than one frame as the ram passes, so a loss of exactly one
    // stats.damage shows that the enemy was not hurt again.
    EXPECT_FLOAT_EQ(enemy->health, health - ram->stats.damage);
    EXPECT_FALSE(Extensions::IsPhasing(tank));

    const Vec3 away{0, 0, 3};
    const Vec3 beyond{0, 0, 3 + ram->stats.radius + 5};
    // The path runs along x, so the nearest point on it lies straight beside the target and the
    // push goes along z. The target starts 3 units out and is moved by the radius plus 5.
    EXPECT_THAT(ram->PushedTo(kHome + Vec3(10, 0, 0) + away), IsAbout(kHome + Vec3(10, 0, 0) + beyond))
        << "away from the path";
    ram->isAOE = false;
    const Vec3 at = tank->object->Position();
    EXPECT_THAT(ram->PushedTo(at + Vec3(4, 0, 0)), IsAbout(at + Vec3(4 + ram->stats.radius + 5, 0, 0)))
        << "away from the tank";
    // At the tank's own position there is no direction to push in. The point must come back
    // unchanged, because normalizing a zero vector could yield NaN.
    EXPECT_THAT(ram->PushedTo(at), IsAbout(at)) << "no way to push: it stays";
}

TEST_F(MovementAndDronesTest, ABurrowTimesItsAnimationToItsDuration) {
    // A duration of 1.5 plays the animation at double speed. A duration of 0 cannot serve as a
    // divisor, so it has to fall back to the normal speed of 1.
    for (const auto [duration, speed] : {std::pair{1.5f, 2.f}, std::pair{0.f, 1.f}}) {
        AbilityRow(40).duration = duration;
        const Ref<InteractableTank> tank = Spawn(TypeTeam::A, kHome, 4);
        RunFrames();
        EXPECT_FLOAT_EQ(AbilityOn<AbilityDugOut>(tank, "DugOut")->AnimationSpeed(), speed) << duration;
        tank->object->Destroy();
        RunFrames();
    }
}

TEST_F(MovementAndDronesTest, ABurrowGivesControlBackOnlyToALivingTank) {
    for (const bool diesMeanwhile : {false, true}) {
        SCOPED_TRACE(diesMeanwhile);
        const Ref<InteractableTank> tank = Spawn(TypeTeam::A, kHome, 4);
        RunFrames();
        LocalPlayer::tank = tank;
        GameX::localPlayerHasControl = true;
        const Ref<AbilityDugOut> dugOut = AbilityOn<AbilityDugOut>(tank, "DugOut");
        Use(dugOut, {});
        EXPECT_FALSE(GameX::localPlayerHasControl);
        if (diesMeanwhile) Kill(tank);
        // Finishes by hand in both rounds, so the tank's death is the only difference. A dead tank
        // must not give its player control back.
        dugOut->FinishActivating();
        EXPECT_EQ(GameX::localPlayerHasControl, !diesMeanwhile);
        // Clears the static reference before the tank is destroyed, so that the next round does
        // not begin with a local player whose tank is gone.
        LocalPlayer::tank = {};
        tank->object->Destroy();
        RunFrames();
    }
}

TEST_F(MovementAndDronesTest, HomingTakesTheTankToItsSpawnPointOnceItsCastIsThrough) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, kHome, 2);
    tank->spawnPoint = SceneObject::Create("Spawn");
    tank->spawnPoint->SetPosition(kReturnPoint);
    RunFrames();
    const Ref<Ability> homing = AbilityOn(tank, "Homing");
    EXPECT_TRUE(homing->HasFlag(AbilityFlags::CancelCastOnDamageTaken));
    Use(homing, {});
    EXPECT_EQ(homing->State(), AbilityState::Casting);
    RunFor(static_cast<int>(homing->stats.casttime * 1000));
    EXPECT_THAT(tank->object->Position(), IsAbout(kHome)) << "the server ends the cast";
    // Running out the cast time alone leaves the tank at home. The test makes the call that ends
    // the cast itself, and only then may the tank be moved.
    homing->Activate();
    RunFrames();
    EXPECT_LT(GroundDistance(tank->object->Position(), kReturnPoint), 1);
    RunFor(1000);
    EXPECT_TRUE(tank->NavEnabled.Value() && tank->HasCollision.Value());
}

}  // namespace
}  // namespace hb
