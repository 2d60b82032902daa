#include "game/input/local_player.h"
#include "game/interactable/interactable_state.h"
#include "game/match/game_manager.h"
#include "game/tank/tank_stealth_effect.h"
#include "tests/game/tank_fixture.h"

namespace hb {
namespace {

using enum TypeTeam;
using Bit = BitInteractable;
using Interactables = TankFixture;
using testing::ElementsAre;

TEST_F(Interactables, ATankStaysConcealedUntilBothStealthAndFogHaveGone) {
    LocalPlayer::team = A;
    const Ref<InteractableTank> friendly = Spawn(A, {});
    const Ref<InteractableTank> enemy = Spawn(B, {20, 0, 0});
    for (const Bit bits : {Bit::Stealth, Bit::Stealth | Bit::Fog, Bit::Fog, Bit::Stealth, Bit::None}) {
        friendly->OnBitInteractable(bits);
        enemy->OnBitInteractable(bits);
        EXPECT_EQ(friendly->stealthSystem->Mode(),
                  bits == Bit::None ? EStealthMode::Visible : EStealthMode::SemiTransparent);
        EXPECT_EQ(enemy->stealthSystem->Mode(), bits == Bit::None ? EStealthMode::Visible : EStealthMode::Hidden);
    }
}

TEST_F(Interactables, OnlyAnInactiveTankGivesUpItsId) {
    const Ref<InteractableTank> tank = Spawn(A, {});
    const Ref<Interactable> newcomer = SceneObject::Create("Newcomer")->AddComponent<Interactable>();
    newcomer->nid = tank->nid;
    Interactable::Add(newcomer);
    EXPECT_EQ(Interactable::GetTankByNid(tank->nid), tank);

    tank->active = false;
    Interactable::Add(newcomer);
    RunFrames();
    EXPECT_FALSE(tank);
    EXPECT_THAT(Interactable::All(), ElementsAre(newcomer));
    EXPECT_FALSE(Interactable::GetByNid(newcomer->nid)) << "it is not active yet";
}

TEST_F(Interactables, AsItsOwnServerTheClientRoundsDamageUpCapsHealingAndKills) {
    const uint8_t shooter = Spawn(A, {})->nid;
    const Ref<Interactable> target = SceneObject::Create("Target")->AddComponent<Interactable>();
    target->nid = 50;
    target->active = true;
    target->health = target->healthMax = 100;
    target->bit = Bit::Stealth;
    Interactable::Add(target);
    GameManager::onBoarding = true;
    target->OnModifyDamageTaken.Add([](Interactable&, OnModifyDamageTakenEventArgs& hit) { hit.DamageAmount /= 2; });

    target->Damage(30, 99);
    EXPECT_EQ(target->health, 100) << "the source is unknown";
    target->Damage(21, shooter);
    EXPECT_EQ(target->health, 89);
    EXPECT_FALSE(Extensions::IsStealth(target));
    target->Heal(50);
    EXPECT_EQ(target->health, 100);
    target->Damage(210, shooter);
    target->Heal(50);
    EXPECT_EQ(target->health, -5);
    EXPECT_EQ(target->bit, Bit::Dead);
}

}  // namespace

}  // namespace hb
