/*
 * Spawns tanks in a frame-stepped scene, starts their abilities and checks what becomes visible,
 * who is hurt, slowed or hidden, and what is left once the activation ends. A test edits the
 * ability's data row first, then spawns a tank, runs frames, looks the ability up on the tank,
 * calls its multicast handler directly and advances time before looking. The area-of-ice tests
 * instead take their object from the pool or reach it through a parent ability. The viewer's team,
 * the server switch and the object pool are statics, so what one step sets there also holds for
 * the steps after it.
 */
#include "abilities/buffs/buff.h"
#include "abilities/catalogue/ability_plasma_beam.h"
#include "abilities/catalogue/ability_poison.h"
#include "abilities/catalogue/ability_shield.h"
#include "abilities/catalogue/ability_speed.h"
#include "abilities/catalogue/ability_stealth.h"
#include "abilities/catalogue/area_ability.h"
#include "abilities/catalogue/placing.h"
#include "abilities/catalogue/sub_ability_area_of_ice.h"
#include "abilities/framework/object_pool.h"
#include "abilities/objects/beam.h"
#include "abilities/objects/speed_area.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable_state.h"
#include "game/layer_set.h"
#include "game/match/game_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/frame_loop.h"
#include "presentation/appearance/appearance_palette.h"
#include "tests/abilities/ability_fixture.h"

namespace hb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Whether the ability's child of that name is on show.
bool Shown(const Ref<Ability>& ability, std::string_view child) {
    // Find gives an empty reference when there is no such child, and that counts as not shown,
    // just like a child that is there but inactive.
    const Ref<SceneObject> found = ability->object->Find(child);
    return found && found->IsActiveInHierarchy();
}

// Sets the viewing player to team A, which decides how stealth looks: tanks of team A are
// team-mates and those of team B are enemies.
class BeamsAndAurasTest : public AbilityFixture {
protected:
    BeamsAndAurasTest() { LocalPlayer::team = TypeTeam::A; }

    // Goes straight to the handler with an empty list and a zero, so the use names neither a
    // target nor a point, and the test does not depend on a request being accepted first.
    static void Use(const Ref<Ability>& ability) { ability->RPCMulticastActionUse({}, 0); }
};

// One row of the table below. The model must be one that carries the named ability, because the
// test stops at the first row whose ability it can't find and the later rows then don't run.
struct Case {
    const char* ability;
    int model;
    /// What a player sees a moment after the use.
    std::function<bool(const Ref<Ability>& ability, const Ref<InteractableTank>& enemy)> shown;
    /// The effect that the end of the activation hides, if any.
    const char* hiddenAfter = nullptr;
};

// The lambdas take auto parameters, which makes `ability` a dependent type; that is why
// GetComponent needs the `template` keyword in front of it. The second parameter is left unnamed
// wherever the check concerns the caster alone.
const Case kCases[] = {
    {"Heal", 2, [](auto& ability, auto&) { return Shown(ability, "Repair"); }},
    {"Shield", 5,
     [](auto& ability, auto&) {
         // The shield has to be seen and also has to collide, so a visible forcefield with a
         // disabled collider fails here.
         return Shown(ability, "Forcefield") && ability->object->template GetComponent<Collider>()->IsEnabled();
     },
     "Forcefield"},
    {"Speed", 1, [](auto& ability, auto&) { return ability->tank->object->template GetComponent<Buff>() != nullptr; }},
    {"SpeedAura", 6, [](auto& ability, auto&) { return Shown(ability, "Aura"); }, "AuraLook"},
    {"Stealth", 1, [](auto& ability, auto&) { return Extensions::IsStealth(ability->tank); }},
    {"SteamCloud", 9,
     [](auto& ability, auto&) { return Extensions::IsStealth(ability->tank) && Shown(ability, "Cloud"); }, "Cloud"},
    {"ElectroNova", 5, [](auto& ability, auto&) { return Shown(ability, "Nova"); }},
    {"FlameThrower", 9, [](auto& ability, auto&) { return Shown(ability, "Flame"); }, "Flame"},
    {"PlasmaBeam", 2, [](auto& ability, auto&) { return Shown(ability, "Beam"); }, "Beam"},
    {"SaviourBeam", 9, [](auto& ability, auto&) { return Shown(ability, "FX"); }, "FX"},
    {"Poison", 7, [](auto&, auto& enemy) { return enemy->object->template GetComponent<BuffPoison>() != nullptr; }},
};

// Walks each row through a full activation: 100 ms after the use the effect must show, and after 8
// more seconds it must be over. The enemy stands 8 units from the caster, which the poison row
// needs to find a victim.
TEST_F(BeamsAndAurasTest, EachAbilityShowsItsUseAndHidesItAtTheEnd) {
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.ability);
        const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-20, 0, 0}, each.model);
        const Ref<InteractableTank> enemy = Spawn(TypeTeam::B, {-12, 0, 0});
        RunFrames();
        const Ref<Ability> ability = AbilityOn(tank, each.ability);
        ASSERT_TRUE(ability);
        EXPECT_NE(ability->TypeName(), "Ability") << "the template names the ability's own class";
        Use(ability);
        RunFor(100);
        EXPECT_TRUE(each.shown(ability, enemy));
        // The server's word: the stealth is over, and so is the shield.
        Extensions::BitClear(tank, BitInteractable::Stealth);
        RunFor(8000);
        // Abilities with this flag are ended by hand here, since the 8 seconds alone are not
        // relied on to finish them.
        if (ability->HasFlag(AbilityFlags::MulticastFinishActivation)) ability->FinishActivating();
        EXPECT_NE(ability->State(), AbilityState::Activating);
        // Rows without a hiddenAfter name make no claim about what is still visible at the end.
        if (each.hiddenAfter != nullptr) EXPECT_FALSE(Shown(ability, each.hiddenAfter));
        EXPECT_FALSE(enemy->object->GetComponent<BuffPoison>()) << "the poison ends with the ability";
        // The next row spawns its tanks at the same two spots, so the pool is emptied, this pair
        // is destroyed and frames are run before the loop goes round.
        ObjectPool::Cleanup();
        tank->object->Destroy();
        enemy->object->Destroy();
        RunFrames();
    }
}

class PlasmaBeamTest : public BeamsAndAurasTest {
protected:
    // Fills the beam's row before the tank is spawned, so the ability can't pick up older numbers.
    // The tests lean on these values: the range of 40 in the texture check, the pulse of 0.5 s and
    // the damage of 7 in the pulse check, and a duration of 5 s that outlasts their short runs.
    PlasmaBeamTest() {
        DataAbility& row = AbilityRow(43);
        row.range = 40;
        row.pulse = 0.5f;
        row.damage = 7;
        row.duration = 5;
        row.cooldown = 0;
        tank = Spawn(TypeTeam::A, {-20, 0, 0}, 2);
        RunFrames();
        ability = AbilityOn(tank, "PlasmaBeam").As<AbilityPlasmaBeam>();
    }

    /// An enemy straight ahead of the beam.
    Ref<InteractableTank> EnemyAhead(float distance) {
        // Measures from the beam's own object rather than from the tank, so that the distance
        // asked for can be compared with the length the beam reports.
        const Vec3 muzzle = ability->beam->object->Position();
        return Spawn(TypeTeam::B, Flat(muzzle + ability->beam->object->Forward() * distance));
    }

    Ref<InteractableTank> tank;
    Ref<AbilityPlasmaBeam> ability;
};

// Listens to the enemy's damage event for 1.2 s, long enough for the pulses at 0, 0.5 and 1 s but
// too short for the one at 1.5 s.
TEST_F(PlasmaBeamTest, TheServerDamagesAtMostOncePerPulseWhilePushingEveryFrame) {
    GameManager::onBoarding = true;
    const Ref<InteractableTank> enemy = EnemyAhead(15);
    RunFrames();
    // The beam's own damage, told apart from the cannon's by its amount; a hit may be heard more than once.
    std::vector<int> pulses;
    const float start = Time::Now();
    enemy->OnDamageTaken.Add([&](Interactable&, const OnDamageTakenEventArgs& hit) {
        // Turns the time of a hit into the number of its nearest pulse: a hit at 0.52 s gives
        // 1.04, which rounds to 1. A further hit with the same number as the last one recorded is
        // dropped, so repeated notices of one pulse count once.
        const int pulse = static_cast<int>(std::lround((Time::Now() - start) / 0.5f));
        if (hit.DamageAmount == 7 && (pulses.empty() || pulses.back() != pulse)) pulses.push_back(pulse);
    });
    Use(ability);
    RunFor(1200);
    EXPECT_THAT(pulses, ElementsAre(0, 1, 2)) << "at the start, after 0.5 s and after 1 s";
    EXPECT_GT(Dot(enemy->thisRigidbody->Velocity(), ability->beam->object->Forward()), 0) << "pushed away";
}

// Gives the enemy one state bit per row before the beam starts, then compares its speed and health
// with the row.
TEST_F(PlasmaBeamTest, APhasingTankIsNeitherPushedNorHurtAndAStuckOneIsOnlyHurt) {
    GameManager::onBoarding = true;
    struct Row {
        BitInteractable bit;
        bool pushed;
        bool hurt;
    };
    for (const Row& row : {Row{BitInteractable::Phasing, false, false}, Row{BitInteractable::Rooted, false, true}}) {
        const Ref<InteractableTank> enemy = EnemyAhead(15);
        Extensions::BitSet(enemy, row.bit);
        RunFrames();
        // Read after the bit is set and the frames have run, so a later loss is measured from just
        // before the beam.
        const float healthBefore = enemy->health;
        Use(ability);
        RunFor(200);
        // Speeds up to 0.01 count as standing still, which keeps tiny physics residue from reading
        // as a push.
        EXPECT_EQ(Length(enemy->thisRigidbody->Velocity()) > 0.01f, row.pushed);
        EXPECT_EQ(enemy->health < healthBefore, row.hurt);
        // The activation would last 5 s but the loop waits only 0.2 s, so it is ended by hand. The
        // extra second lets it wind down before the next enemy appears in the same place.
        ability->FinishActivating();
        enemy->object->Destroy();
        RunFor(1000);
    }
}

// Notes the beam's length and texture scale while it hits something, then takes the target away
// and compares.
TEST_F(PlasmaBeamTest, ABeamThatLosesItsTargetKeepsItsLineAndStretchesItsTexture) {
    const Ref<InteractableTank> enemy = EnemyAhead(15);
    RunFrames();
    Use(ability);
    RunFrames(2);
    const float reached = ability->beam->BeamLength();
    EXPECT_NEAR(reached, 15, 4) << "to the near side of the hull";
    const Ref<LineRenderer> line = ability->lineRenderer;
    const float hitScale = line->SharedMaterial()->mainTextureScale.x;
    // About 82 units from the tank's spawn point, well past the range of 40, so the beam has
    // nothing left to hit.
    enemy->object->SetPosition({0, 0, 80});
    RunFrames(2);
    EXPECT_EQ(line->points[1], Vec3(0, 0, reached));
    // The scale follows the length the beam would have without a target, the full range of 40,
    // although the line's end point stays put. With a reach of 13, say, the scale grows by 40 /
    // 13, about 3.08.
    EXPECT_FLOAT_EQ(line->SharedMaterial()->mainTextureScale.x, hitScale * 40 / reached);

    // The scroll phase starts again from exactly 0 rather than overshooting 1.
    float last = ability->beam->ScrollPhase();
    // Steps until the phase falls below its previous value, so `last` ends as the highest phase
    // before the restart: for 0.9, 0.98, 0 it stops with 0.98 in `last`. The cap of 100 frames
    // makes a phase that never restarts fail below instead of looping forever.
    for (int frame = 0; frame < 100 && ability->beam->ScrollPhase() >= last; ++frame) {
        last = ability->beam->ScrollPhase();
        RunFrames();
    }
    EXPECT_LE(last, 1);
    EXPECT_EQ(ability->beam->ScrollPhase(), 0);
}

TEST(RoundedStatTest, RoundsTheSevenDigitDecimalHalfToEven) {
    // The float 1.245f is really slightly above 1.245 and 1.255f slightly below, so rounding their
    // binary values would give 1.25 for both. Taken as seven-digit decimals they are exact ties
    // and go to the even digit, 1.24 and 1.26.
    const std::pair<float, float> cases[] = {{1.245f, 1.24f}, {1.255f, 1.26f},   {1.5f, 1.5f},       {0.125f, 0.12f},
                                             {0.135f, 0.14f}, {-1.245f, -1.24f}, {1234.5f, 1234.5f}, {0, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_FLOAT_EQ(RoundedStat(value), rounded) << value;
    // Frames over 30 a second in whole seconds: 100 frames make 3 s, over 2 s of ability.
    EXPECT_FLOAT_EQ(SpeedAnimationRate(100, 2), 1.5f);
    EXPECT_EQ(SpeedAnimationRate(100, 0), 0) << "no division by a zero duration";
}

// Stealths an enemy and then a team-mate, checks each renderer, then clears the bit and checks
// that the normal look is back.
TEST_F(BeamsAndAurasTest, AStealthyEnemyVanishesAndATeamMateTurnsToAGhost) {
    for (const TypeTeam team : {TypeTeam::B, TypeTeam::A}) {
        SCOPED_TRACE(team == TypeTeam::A ? "team-mate" : "enemy");
        const Ref<InteractableTank> tank = Spawn(team, {-20, 0, 0}, 1);
        RunFor(200);
        const Ref<Ability> stealth = AbilityOn(tank, "Stealth");
        // Without a renderer the loops below would check nothing and still pass.
        ASSERT_FALSE(tank->meshRenderer.empty());
        Use(stealth);
        RunFrames();
        for (const Ref<MeshRenderer>& renderer : tank->meshRenderer) {
            // Tracks are told apart by tag because they are hidden even on a team-mate, whose
            // other parts stay visible but take on the ability's material.
            const bool track = renderer->object->tag == kTrackTag;
            if (team == TypeTeam::B) {
                EXPECT_FALSE(renderer->IsEnabled());
            } else {
                EXPECT_EQ(renderer->IsEnabled(), !track);
                if (!track) EXPECT_EQ(renderer->SharedMaterial(), stealth.As<AbilityStealth>()->material);
            }
        }
        Extensions::BitClear(tank, BitInteractable::Stealth);
        RunFrames(2);
        EXPECT_NE(stealth->State(), AbilityState::Activating) << "ends once the server clears the bit";
        const Ref<AppearancePalette> palette = tank->model->GetComponentInChildren<AppearancePalette>();
        for (const Ref<MeshRenderer>& renderer : tank->meshRenderer) {
            EXPECT_TRUE(renderer->IsEnabled());
            // The material is compared just for the non-track parts, and only if the model has a
            // palette; being enabled again is required of every renderer.
            if (renderer->object->tag != kTrackTag && palette) EXPECT_EQ(renderer->SharedMaterial(), palette->material);
        }
        tank->object->Destroy();
        RunFrames();
    }
}

// Hands made-up shells directly to the shield's trigger handler, so no physics contact is needed.
TEST_F(BeamsAndAurasTest, TheShieldSwallowsEnemyDamageOnly) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-20, 0, 0}, 5);
    RunFrames();
    const Ref<AbilityShield> shield = AbilityOn(tank, "Shield").As<AbilityShield>();
    Use(shield);
    RunFrames();
    struct Row {
        int layer;
        bool damages;
        bool swallowed;
    };
    // Swallowing takes both the enemy's damage layer and a Damage component. The second row has
    // the wrong team and the third lacks the component, so both shells stay active.
    for (const Row& row :
         {Row{LayerSet::Damage(TypeTeam::B), true, true}, Row{LayerSet::Damage(TypeTeam::A), true, false},
          Row{LayerSet::Damage(TypeTeam::B), false, false}}) {
        const Ref<SceneObject> shell = SceneObject::Create("Shell");
        shell->SetLayer(row.layer);
        const Ref<Collider> collider = shell->AddComponent<SphereCollider>();
        if (row.damages) shell->AddComponent<Damage>();
        shield->OnTriggerEnter(*collider);
        EXPECT_EQ(shell->IsActive(), !row.swallowed) << row.layer << " " << row.damages;
        shell->Destroy();
    }
}

TEST_F(BeamsAndAurasTest, PoisonReachesLivingEnemiesInRangeAndEndsWithTheAbility) {
    AbilityRow(30).range = 20;
    AbilityRow(30).duration = 3;
    // With a range of 20, each tank tests one condition: `near` is 12 away and qualifies, `far` is
    // 30 away, `friendly` is 5 away but on the caster's team, and `hidden` is 8 away but can't be
    // targeted.
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-20, 0, 0}, 7);
    const Ref<InteractableTank> near = Spawn(TypeTeam::B, {-8, 0, 0});
    const Ref<InteractableTank> far = Spawn(TypeTeam::B, {10, 0, 0});
    const Ref<InteractableTank> friendly = Spawn(TypeTeam::A, {-15, 0, 0});
    const Ref<InteractableTank> hidden = Spawn(TypeTeam::B, {-20, 0, 8});
    Extensions::BitSet(hidden, BitInteractable::CanNotBeTarget);
    RunFrames();
    const Ref<AbilityPoison> poison = AbilityOn(tank, "Poison").As<AbilityPoison>();
    Use(poison);
    RunFrames();
    // An assertion rather than an expectation, because the next lines index the first buff.
    ASSERT_EQ(poison->Buffs().size(), 1U);
    EXPECT_EQ(poison->Buffs()[0]->object, near->object);
    // The cloud shows how far the poison reached, whether or not it found anyone.
    ASSERT_TRUE(poison->releaseEffect);
    EXPECT_TRUE(poison->releaseEffect->IsActiveInHierarchy());
    // The wave's scale is a diameter, twice the range of 20.
    EXPECT_EQ(poison->releaseEffect->Find("Wave")->LocalScale(), Vec3(40));
    EXPECT_EQ(poison->Buffs()[0]->Instigator, tank);
    // Half a second past the duration of 3 s; by then the ability's list and the victim's
    // component must both be gone.
    RunFor(3500);
    EXPECT_THAT(poison->Buffs(), IsEmpty());
    EXPECT_FALSE(near->object->GetComponent<BuffPoison>());
    (void)far;
    (void)friendly;
}

// Registers a single template with the pool, so that SubAbility::Get can make an area of ice by
// its type name.
class AreaOfIceTest : public TankFixture {
protected:
    AreaOfIceTest() { ObjectPool::instance->SubAbilityPrefabs = {Template::Load("Abilities/SubAbilityAreaOfIce")}; }

    static Ref<SceneObject> IceOf(const Ref<SubAbility>& sub) { return sub.As<SubAbilityAreaOfIce>()->AreaOfIce; }
};

TEST_F(AreaOfIceTest, IsPlacedAtItsTargetOrItsPointOrItsCasterAndMeltsAfterItsDuration) {
    const Ref<InteractableTank> caster = Spawn(TypeTeam::A, {-20, 0, 0});
    const Ref<InteractableTank> target = Spawn(TypeTeam::B, {-6, 0, 4});
    RunFrames();
    DataSubAbility stats;
    stats.duration = 4;
    struct Row {
        AbilityCastInfo cast;
        Vec3 expected;
    };
    // The rows go from the most specific cast to the least: a target's id, a point packed into an
    // integer, and neither. A zero means no point, so the last row falls back to the caster.
    const Row rows[] = {
        {AbilityCastInfo::FromRaw({target->nid}, 0), target->object->Position()},
        {AbilityCastInfo::FromRaw({}, Extensions::ToInt(Vec3{4, 0, -6})), Vec3{4, 0, -6}},
        {AbilityCastInfo::FromRaw({}, 0), caster->object->Position()},
    };
    Ref<SceneObject> first;
    for (const Row& row : rows) {
        const Ref<SubAbility> ice = SubAbility::Get("SubAbilityAreaOfIce");
        ASSERT_TRUE(ice);
        if (!first) first = ice->object;
        // Each round ends with the ice inactive and therefore free, so the next Get must return
        // the first object instead of a new one.
        EXPECT_EQ(ice->object, first) << "a free instance is reused";
        ice->Trigger(*caster, row.cast, stats);
        EXPECT_THAT(Flat(IceOf(ice)->Position()), IsAbout(Flat(row.expected)));
        // The two runs bracket the 4 s duration, checking at 3.9 s and again at 4.1 s.
        RunFor(3900);
        EXPECT_TRUE(ice->object->IsActive());
        RunFor(200);
        EXPECT_FALSE(ice->object->IsActive()) << "melts after its duration";
    }
}

TEST_F(AreaOfIceTest, TheServerTriggersItByTheIdThatItsParentsRowNames) {
    // Links the parent's row to sub-ability 1, the id passed to the trigger below.
    AbilityRow(49).subAbility = 1;
    const Ref<InteractableTank> caster = Spawn(TypeTeam::A, {-20, 0, 0}, 1);
    RunFrames();
    const Ref<Ability> stasis = Ability::Find(caster->nid, 49);
    ASSERT_TRUE(stasis);
    stasis->MulticastTriggerSubAbility({}, Extensions::ToInt(Vec3{4, 0, -6}), 1);
    // The trigger returns nothing, so the ice is looked up among the pool's children.
    const std::vector<Ref<SubAbilityAreaOfIce>> ice =
        ObjectPool::transform->GetComponentsInChildren<SubAbilityAreaOfIce>();
    ASSERT_EQ(ice.size(), 1U);
    EXPECT_THAT(Flat(ice.front()->AreaOfIce->Position()), IsAbout(Vec3{4, 0, -6}));
    RunFor(3900);
    EXPECT_TRUE(ice.front()->object->IsActive()) << "it lasts as long as its row says";

    // No sub-ability has the id 7, and the call must log that and return. The braces in the
    // expected text are literal, since the log holds the message unformatted.
    stasis->MulticastTriggerSubAbility({}, 0, 7);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("Type {} is not a subability type.")));
}

TEST_F(AreaOfIceTest, AKindThatIsNoSubAbilityOrHasNoTemplateGivesNothing) {
    EXPECT_FALSE(SubAbility::Get("AbilityHeal"));
    // Has to come before the list is cleared, because this first request is what lets the later
    // one succeed.
    ASSERT_TRUE(SubAbility::Get("SubAbilityAreaOfIce"));
    ObjectPool::instance->SubAbilityPrefabs.clear();
    EXPECT_TRUE(SubAbility::Get("SubAbilityAreaOfIce")) << "found once, the template is kept";
    EXPECT_THAT(log.lines,
                testing::Contains(testing::HasSubstr(
                    "Tried to get a subability with a type that isn't a subability type: {subAbilityType}")));
}

}  // namespace
}  // namespace hb
