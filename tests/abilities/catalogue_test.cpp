/*
 * Uses tank abilities in a simulated scene and checks what they leave there: pooled projectiles,
 * buffs, areas and marker colours. A table drives the broadest test, which gives each row a fresh
 * tank and enemy, uses the ability, looks for its visible result and then checks that the tank is
 * free again. The later tests go into single abilities and read their state directly. Pooled
 * objects hang under the static ObjectPool::transform, which outlives a single row, so leftovers
 * must be cleared between rows. Each lookup of an ability comes after frames have run on the newly
 * spawned tank.
 */
#include "abilities/buffs/buff_gunn_bubble.h"
#include "abilities/buffs/buff_gunn_sling.h"
#include "abilities/buffs/buff_sticky_gunn.h"
#include "abilities/catalogue/ability_back_drop.h"
#include "abilities/catalogue/ability_electro_nova.h"
#include "abilities/catalogue/ability_grabbing_hook.h"
#include "abilities/catalogue/ability_heal_area.h"
#include "abilities/catalogue/ability_leech.h"
#include "abilities/catalogue/ability_meteor_strike.h"
#include "abilities/catalogue/ability_nuke.h"
#include "abilities/catalogue/ability_shot_spin.h"
#include "abilities/catalogue/ability_sticky_gunn.h"
#include "abilities/catalogue/ability_stinger.h"
#include "abilities/catalogue/ability_web.h"
#include "abilities/catalogue/area_ability.h"
#include "abilities/framework/object_pool.h"
#include "abilities/objects/mine.h"
#include "abilities/objects/missile.h"
#include "abilities/objects/shot.h"
#include "abilities/objects/speed_area.h"
#include "abilities/objects/sticky_gunn.h"
#include "abilities/objects/web.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable_state.h"
#include "game/match/game_manager.h"
#include "game/tank/tank_move.h"
#include "platform/render/effects/particle_system.h"
#include "platform/scene/component_registry.h"
#include "tests/abilities/ability_fixture.h"
#include "tests/abilities/pooled_objects.h"

namespace hb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using CatalogueTest = AbilityFixture;

// One row of the broad test. The predicate is evaluated once, afterMilliseconds after the use, so
// the delay must fall while the effect is still visible: 200 suits most rows, while the cannon
// needs 400 for its second missile and the hook 1500 for its pull.
struct Case {
    const char* name;
    int model;
    /// The ability's object on the tank.
    const char* ability;
    /// What a player would see a moment after the use.
    std::function<bool(const Ref<Ability>& ability, const Ref<InteractableTank>& enemy)> shown;
    int afterMilliseconds = 200;
};

/// Whether something the abilities keep in the pool's holder is shown at the point.
bool ShownAt(Vec3 point) {
    // Inactive children are passed over, because a pool keeps its returned objects under the
    // holder. Both points are flattened, so an effect drawn above the ground still matches as long
    // as it lies within half a unit sideways.
    for (const Ref<SceneObject>& child : ObjectPool::transform->Children()) {
        if (child->IsActive() && Distance(Flat(child->Position()), Flat(point)) < 0.5f) return true;
    }
    return false;
}

// Seen from the tank at {-20, 0, 0}, the enemy is 17 units away (15 across, 8 deep). The hook row
// therefore proves a real pull when it finds less than 8 units left.
constexpr Vec3 kEnemyAt{-5, 0, 8};
constexpr Vec3 kGround{-8, 0, 2};

// The lambdas take auto& parameters, which makes the calls inside them dependent; that is why
// GetComponent needs the template keyword. Counts are exact where a single use has a fixed yield
// and lower bounds where more shots may follow. The stinger row expects two missiles because the
// test passes the enemy's id twice.
const Case kCases[] = {
    {"Missile", 5, "Missile", [](auto&, auto&) { return ShownInPool<Missile>() == 1; }},
    {"Rocket", 2, "Rocket", [](auto&, auto&) { return ShownInPool<Missile>() == 1; }},
    {"Cannon", 1, "Cannon", [](auto&, auto&) { return ShownInPool<Missile>() >= 2; }, 400},
    {"Stinger", 7, "Stinger", [](auto&, auto&) { return ShownInPool<Missile>() == 2; }},
    {"ShotSpin", 4, "ShotSpin", [](auto&, auto&) { return ShownInPool<Shot>() >= 2; }},
    {"Leech", 9, "Leech", [](auto&, auto& enemy) { return enemy->object->template GetComponent<Buff>() != nullptr; }},
    {"GunnBubble", 3, "GunnBubble",
     [](auto&, auto& enemy) { return enemy->object->template GetComponent<BuffGunnBubble>() != nullptr; }},
    {"GrabbingHook", 7, "GrabbingHook",
     [](auto& ability, auto& enemy) {
         // Pulled in until the hulls meet.
         return Distance(enemy->object->Position(), ability->tank->object->Position()) < 8;
     },
     1500},
    {"MeteorStrike", 1, "MeteorStrike", [](auto&, auto&) { return ShownAt(kGround); }},
    {"HealArea", 8, "HealArea", [](auto&, auto&) { return ShownAt(kGround); }},
    {"StunArea", 1, "StunArea", [](auto&, auto&) { return ShownAt(kGround); }},
    {"SlowArea", 4, "SlowArea", [](auto&, auto&) { return ShownAt(kGround); }},
    {"ShieldArea", 6, "ShieldArea", [](auto&, auto&) { return ShownAt(kGround); }},
    {"StickyGunn", 3, "StickyGunn", [](auto&, auto&) { return ShownInPool<StickyGunn>() == 1; }},
    {"GunnSling", 3, "GunnSling",
     [](auto& ability, auto&) { return ability->tank->object->template GetComponent<BuffGunnSling>() != nullptr; }},
};

// Rows run one after another in the same scene. The ASSERT on the lookup leaves the whole test at
// the first missing ability, whereas a failed EXPECT lets the remaining rows run; the trace adds
// the row's name to either message.
TEST_F(CatalogueTest, EachAbilityShowsItsUseAndLetsGoOfItsTank) {
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.name);
        const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-20, 0, 0}, each.model);
        const Ref<InteractableTank> enemy = Spawn(TypeTeam::B, kEnemyAt);
        RunFrames();
        const Ref<Ability> ability = AbilityOn(tank, each.ability);
        ASSERT_TRUE(ability);
        tank->OnShotTargetNid(enemy->nid);
        EXPECT_NE(ability->TypeName(), "Ability") << "the template names the ability's own class";
        // An ability aimed at a location gets a point and an empty target list. The others get the
        // enemy's id twice and a zero point, so a new row needs no aiming data of its own.
        const bool atGround = ability->TargetType() == AbilityTargetType::LocationTarget;
        Use(ability, atGround ? std::vector<std::uint8_t>{} : std::vector<std::uint8_t>{enemy->nid, enemy->nid},
            atGround ? kGround : Vec3());
        RunFor(each.afterMilliseconds);
        EXPECT_TRUE(each.shown(ability, enemy));
        RunFor(6000);
        // Abilities with this flag are finished by hand here, so that the state check below
        // applies to them as well as to those that end by themselves within the six seconds.
        if (ability->HasFlag(AbilityFlags::MulticastFinishActivation)) ability->FinishActivating();
        EXPECT_NE(ability->State(), AbilityState::Activating);
        // An ability may switch off navigation or collision, or make the tank kinematic, while it
        // runs. All three must be back to normal afterwards, otherwise the tank could no longer
        // drive or be hit.
        EXPECT_TRUE(tank->NavEnabled.Value() && tank->HasCollision.Value() && !tank->Kinematic.Value());
        // The pool is emptied before the next row, because predicates such as
        // ShownInPool<Missile>() == 1 would also count a missile left over from this one.
        ObjectPool::Cleanup();
        tank->object->Destroy();
        enemy->object->Destroy();
        RunFrames();
    }
}

// Compares the length of each tank's ability list with a number derived from the class constant,
// for models 1 to 9. The check is an EXPECT that prints the model, so one run reports every model
// whose list is short.
TEST_F(CatalogueTest, EveryAbilityOfTheTanksIsAKnownComponentType) {
    for (int model = 1; model <= 9; ++model) {
        const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-20, 0, 0}, model);
        RunFrames();
        EXPECT_THAT(tank->abilities, SizeIs(InteractableTank::abilitiesToBeInitialize - 1)) << model;
        tank->object->Destroy();
        RunFrames();
    }
}

struct MarkerCase {
    const char* ability;
    int model;
    /// The range marker's particles.
    std::function<Ref<SceneObject>(const Ref<Ability>&)> marker;
    /// Whether the marker turns blue on the local player's side, or on the other side.
    bool blueOnOwnSide = true;
};

// The abilities keep their markers in different places: a named child of an effect, a field of
// their own, or the object that carries the particle system. Each row holds the path to its
// marker, so the test can treat them alike. Only the last row sets blueOnOwnSide to false.
const MarkerCase kMarkers[] = {
    {"MeteorStrike", 1, [](auto& a) { return a.template As<AbilityMeteorStrike>()->fx->Find("UI"); }},
    {"StunArea", 1, [](auto& a) { return a.template As<AreaAbility>()->effect->Find("FX"); }},
    {"SlowArea", 4, [](auto& a) { return a.template As<AreaAbility>()->effect->Find("FX"); }},
    {"StickyGunn", 3, [](auto& a) { return a.template As<AbilityStickyGunn>()->UI; }},
    {"Nuke", 6, [](auto& a) { return a.template As<AbilityNuke>()->UI; }},
    {"ElectroNova", 5, [](auto& a) { return Ref<SceneObject>(a.template As<AbilityElectroNova>()->pSys->object); }},
    {"HealArea", 8, [](auto& a) { return a.template As<AbilityHealArea>()->fx->Find("UI"); }, false},
};

TEST_F(CatalogueTest, RangeMarkersAreBlueOnTheLocalPlayersSideAndTheHealAreaTheOtherWayRound) {
    constexpr Color kBlue{0, 0, 1, 1};
    LocalPlayer::team = TypeTeam::A;
    for (const MarkerCase& each : kMarkers) {
        for (const TypeTeam team : {TypeTeam::A, TypeTeam::B}) {
            SCOPED_TRACE(std::string(each.ability) + (team == TypeTeam::A ? " of a team-mate" : " of an enemy"));
            const Ref<InteractableTank> tank = Spawn(team, {-20, 0, 0}, each.model);
            RunFrames();
            const Ref<SceneObject> marker = each.marker(AbilityOn(tank, each.ability));
            ASSERT_TRUE(marker);
            const Ref<ParticleSystem> particles = marker->GetComponent<ParticleSystem>();
            ASSERT_TRUE(particles);
            // Compares two truth values, so "not blue" is checked as strictly as "blue". For a
            // heal area of team A the right side is true == false, hence false, and the marker
            // must not be blue; for team B it is false == false, hence true, and it must be.
            EXPECT_EQ(particles->startColor == kBlue, (team == TypeTeam::A) == each.blueOnOwnSide);
            ObjectPool::Cleanup();
            tank->object->Destroy();
            RunFrames();
        }
    }
}

TEST_F(CatalogueTest, AStingerChainFillsItsTubes) {
    GameManager::onBoarding = true;
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-20, 0, 0}, 7);
    RunFrames();
    const Ref<Ability> stinger = AbilityOn(tank, "Stinger");
    std::vector<Ref<InteractableTank>> enemies;
    std::vector<std::size_t> sizes;
    // The enemies are added one at a time, ten units apart, and the list is read after each. One
    // link gives two entries, two links give four, and three links also give four, with the first
    // link filling the last place.
    for (const Vec3& at : {Vec3{-10, 0, 0}, Vec3{0, 0, 0}, Vec3{10, 0, 0}}) {
        enemies.push_back(Spawn(TypeTeam::B, at));
        sizes.push_back(stinger->GetDefaultTargets(false).size());
    }
    EXPECT_THAT(sizes, ElementsAre(2, 4, 4));
    const auto targets = stinger->GetDefaultTargets(false);
    EXPECT_EQ(targets[3], enemies[0]) << "three links: the first one twice";
}

TEST_F(CatalogueTest, WithItsUnlockAStingerAlsoAimsAtTheTargetableEnemiesInTheWebLaidOut) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-20, 0, 0}, 7);
    const Ref<InteractableTank> enemy = Spawn(TypeTeam::B, {-18, 0, 0});
    RunFrames();
    const Ref<Ability> stinger = AbilityOn(tank, "Stinger");
    const Ref<AbilityWeb> web = AbilityOn(tank, "Web").As<AbilityWeb>();
    // The unlock is what brings the web's catch into the stinger's list. It is set on this stinger
    // only, before any targets are asked for.
    stinger->stats.bitAbilityUnlock = BitAbilityUnlock::Level1;
    Use(web, {});
    RunFor(300);
    ASSERT_THAT(web->Web->OverlappingTanks(), ElementsAre(enemy));
    // One link, taken twice to fill the tubes, and the caught tank again.
    EXPECT_THAT(stinger->GetDefaultTargets(false), ElementsAre(enemy, enemy, enemy));
    // Nothing but the stealth bit changes between the two queries, so the lost third entry must be
    // the one the web contributed.
    Extensions::BitSet(enemy, BitInteractable::Stealth);
    EXPECT_THAT(stinger->GetDefaultTargets(false), ElementsAre(enemy, enemy))
        << "a stealthy tank stays in the chain, but the web adds only what can be aimed at";
}

TEST_F(CatalogueTest, ASpinTurnsTwiceRoundAtItsRateOrThreeTimesWithItsUnlock) {
    // The spelled-out std::pair in the first entry fixes the element type, which lets the second
    // entry use bare braces.
    for (const auto& [unlock, limit] :
         {std::pair{BitAbilityUnlock::None, 720.0f}, {BitAbilityUnlock::Level1, 1080.0f}}) {
        SCOPED_TRACE(limit);
        const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-20, 0, 0}, 4);
        RunFrames();
        const Ref<AbilityShotSpin> spin = AbilityOn(tank, "ShotSpin").As<AbilityShotSpin>();
        spin->stats.bitAbilityUnlock = unlock;
        // Guards the measurement below: if the ability's duration ran out before the full angle
        // was reached, the loop would time the duration instead of the spin.
        ASSERT_GT(spin->stats.duration * AbilityShotSpin::kDegreesPerSecond, limit)
            << "the spin, not the time, ends it";
        Use(spin, {});
        int elapsed = 0;
        // Polls in steps of 10 ms, and the cap of 3000 ms turns a spin that does not end into a
        // failed check instead of an endless loop.
        while (spin->State() == AbilityState::Activating && elapsed < 3000) {
            RunFor(10);
            elapsed += 10;
        }
        EXPECT_NEAR(spin->TotalRotation(), limit, 15);
        EXPECT_NEAR(elapsed, 1000 * limit / AbilityShotSpin::kDegreesPerSecond, 40);
        EXPECT_FALSE(tank->controlledExternal) << "the tank is driven again";
        ObjectPool::Cleanup();
        tank->object->Destroy();
        RunFrames();
    }
}

TEST_F(CatalogueTest, TheLeechCountsHitsInARowOnOneTarget) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-20, 0, 0}, 9);
    const Ref<InteractableTank> first = Spawn(TypeTeam::B, kEnemyAt);
    const Ref<InteractableTank> second = Spawn(TypeTeam::B, {0, 0, 0});
    RunFrames();
    const Ref<AbilityLeech> leech = AbilityOn(tank, "Leech").As<AbilityLeech>();
    std::vector<int> shown;
    // Six uses on one target count up to 5 and stay there, and the switch to the second target
    // starts again at 1. The count is read right after the use; the four seconds that follow keep
    // the uses apart.
    for (const auto& target : {first, first, first, first, first, first, second}) {
        tank->OnShotTargetNid(target->nid);
        Use(leech, {target->nid});
        shown.push_back(leech->ConsecutiveCounter());
        RunFor(4000);
    }
    EXPECT_THAT(shown, ElementsAre(1, 2, 3, 4, 5, 5, 1));
    // The leech is counting on the second tank by now, so the death of the first must leave the
    // count at 1.
    first->OnInteractableDead.Raise(*first);
    EXPECT_EQ(leech->ConsecutiveCounter(), 1);
}

TEST_F(CatalogueTest, TheHookPullsToThreeUnitsOrLeavesACloserTargetWhereItIs) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-20, 0, 0}, 7);
    RunFrames();
    const Ref<AbilityGrabbingHook> hook = AbilityOn(tank, "GrabbingHook").As<AbilityGrabbingHook>();
    for (const float away : {10.0f, 2.0f}) {
        const Ref<InteractableTank> target = Spawn(TypeTeam::B, {-20 + away, 0, 0});
        // Solid hulls would keep the two apart.
        const auto ghost = target->HasCollision.Add(false);
        RunFrames();
        hook->GrabTarget(target);
        RunFor(1500);
        // The expected gap is the smaller of 3 and the starting distance: 10 units shrink to 3,
        // while 2 units stay 2, because the hook must not push a close target away.
        EXPECT_NEAR(Distance(target->object->Position(), tank->object->Position()), std::min(3.0f, away), 1) << away;
    }
}

TEST_F(CatalogueTest, MinesAreLaidAndDetonatedAsTheServerSaysAndExtraEntriesAreIgnored) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-20, 0, 0}, 5);
    RunFrames();
    const Ref<AbilityBackDrop> backDrop = AbilityOn(tank, "BackDrop").As<AbilityBackDrop>();
    const std::int32_t laid = Mine::Pack({-3, 0, 5}, 270);
    // Pins the packed layout. The number is 270 * 2^21 + 5 * 2^11 + 1021 * 2 + 1, where 1021 is -3
    // in ten bits. A changed field order or width would break this check.
    EXPECT_EQ(laid, 566243323);
    // A zero entry lays no mine, and only the first four entries count. Of those, three are set,
    // which gives the three mines expected.
    backDrop->Rpc_Mines({laid, laid, 0, laid, laid, laid});
    EXPECT_EQ(ShownInPool<Mine>(), 3);
    backDrop->Rpc_Mines({0, 0, 0, 0});
    EXPECT_EQ(ShownInPool<Mine>(), 0);
    // Ten bits a coordinate: beyond -512 to 511 a place wraps round.
    backDrop->Rpc_Mines({Mine::Pack({600, 0, -3}, 90)});
    const Ref<SceneObject> wrapped = backDrop->mines[0]->object;
    EXPECT_TRUE(wrapped->IsActive());
    // 600 does not fit into ten signed bits and comes back as 600 - 1024 = -424, while -3 is in
    // range and survives.
    EXPECT_EQ(wrapped->Position(), Vec3(-424, 0, -3));
    EXPECT_NEAR(wrapped->Yaw(), 90, 0.01);
}

TEST_F(CatalogueTest, ANukeLetOffEarlyBlastsAtTheSizeItReached) {
    GameManager::onBoarding = true;
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-20, 0, 0}, 6);
    RunFrames();
    const Ref<AbilityNuke> nuke = AbilityOn(tank, "Nuke").As<AbilityNuke>();
    nuke->ActionUse({});
    ASSERT_EQ(nuke->State(), AbilityState::Casting);
    // casttime is in seconds, so a factor of 400 gives the milliseconds for 40 percent of the
    // cast. The scale must then stand near 0.4, and stopping the cast must still set off the blast
    // effect.
    RunFor(static_cast<int>(nuke->stats.casttime * 400));
    nuke->ServerCancelCasting();
    EXPECT_NEAR(nuke->CurrentScale(), 0.4f, 0.02f);
    EXPECT_NE(nuke->State(), AbilityState::Casting);
    EXPECT_TRUE(nuke->FX->IsActive());
}

TEST_F(CatalogueTest, ASlowingAreaMarksEnemiesOnlyAndForgetsThemWhenItCloses) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-20, 0, 0}, 4);
    // Enemy and friend stand two units to either side of the centre, so distance cannot explain
    // why only one is affected; the team must decide.
    const Ref<InteractableTank> enemy = Spawn(TypeTeam::B, kGround + Vec3(2, 0, 0));
    const Ref<InteractableTank> friendly = Spawn(TypeTeam::A, kGround - Vec3(2, 0, 0));
    RunFrames();
    const Ref<Ability> slow = AbilityOn(tank, "SlowArea");
    Use(slow, {}, kGround);
    RunFor(300);
    const Ref<SpeedArea> area = ObjectPool::transform->GetComponentInChildren<SpeedArea>();
    ASSERT_TRUE(area);
    EXPECT_THAT(area->AffectedTanks(), ElementsAre(enemy));
    RunFor(5000);
    EXPECT_THAT(area->AffectedTanks(), IsEmpty());
    (void)friendly;
}

TEST_F(CatalogueTest, AStickyTrapTethersEachTankOncePerOpening) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-20, 0, 0}, 3);
    const Ref<InteractableTank> enemy = Spawn(TypeTeam::B, kGround);
    RunFrames();
    Use(AbilityOn(tank, "StickyGunn"), {}, kGround);
    RunFor(300);
    const Ref<StickyGunn> trap = ObjectPool::transform->GetComponentInChildren<StickyGunn>();
    ASSERT_TRUE(trap);
    // The enemy stands in the trap for many frames by now. One catch and one buff show that
    // staying inside does not tether it again.
    EXPECT_EQ(trap->CaughtCount(), 1U);
    EXPECT_THAT(enemy->object->GetComponents<BuffStickyGunn>(), SizeIs(1));
    RunFor(4000);
    EXPECT_THAT(enemy->object->GetComponents<BuffStickyGunn>(), IsEmpty()) << "the trap lets go when it closes";
}

}  // namespace
}  // namespace hb
