/*
 * Drives interactables through stealth, ids, damage and healing, and checks what the player would
 * see of it. The tests spawn tanks or bare interactables on the shared tank fixture, change their
 * state directly or through Damage, Heal and OnHealth, and read back health, bits, stealth modes
 * and floating texts. The tests of numbers first load the CanvasGame scene, since
 * FloatingTextManager::Instance is used from then on. State such as LocalPlayer::team and
 * GameManager::onBoarding is static, so a test sets it before the calls that depend on it.
 */
#include "game/input/local_player.h"
#include "game/interactable/interactable_state.h"
#include "game/match/game_manager.h"
#include "game/tank/tank_stealth_effect.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "presentation/hud/bar_label_layout.h"
#include "presentation/hud/floating_text.h"
#include "presentation/hud/floating_text_manager.h"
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
    // The order matters: fog joins stealth, stealth goes while fog stays, and stealth comes back
    // just as fog goes. The tank must remain concealed at each of these steps and show itself at
    // None alone. On the local player's team concealed means half transparent, on the other team
    // hidden.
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
    // The tank is still active, so adding a second object under its id must not displace it in the
    // lookup.
    EXPECT_EQ(Interactable::GetTankByNid(tank->nid), tank);

    // Now the id is free to take: the second Add removes the old tank, and after the frames have
    // run its reference tests as empty. The newcomer is listed in All but is not found by its id
    // while its own active flag is unset.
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
    // The handler changes the amount through the reference before it is applied, so the hits below
    // count for half.
    target->OnModifyDamageTaken.Add([](Interactable&, OnModifyDamageTakenEventArgs& hit) { hit.DamageAmount /= 2; });

    target->Damage(30, 99);
    EXPECT_EQ(target->health, 100) << "the source is unknown";
    // Half of 21 is 10.5, rounded up to 11, which leaves 89. The hit also ends the target's
    // stealth.
    target->Damage(21, shooter);
    EXPECT_EQ(target->health, 89);
    EXPECT_FALSE(Extensions::IsStealth(target));
    // 89 + 50 would be 139, so healing stops at healthMax.
    target->Heal(50);
    EXPECT_EQ(target->health, 100);
    // Half of 210 is 105, more than the 100 left. Health stops at 0 instead of -5, and the healing
    // that follows must not revive the target.
    target->Damage(210, shooter);
    target->Heal(50);
    EXPECT_EQ(target->health, 0) << "health is held at none, also past a kill";
    EXPECT_EQ(target->bit, Bit::Dead);
}

TEST_F(Interactables, AHealthChangeShowsANumberFromOnePointOfDamageOrTenOfHealing) {
    Scenes::LoadNow("CanvasGame", LoadMode::Additive);
    const Ref<Interactable> target = SceneObject::Create("Target")->AddComponent<Interactable>();
    target->healthMax = 100;
    int hits = 0;
    target->OnModifyDamageTaken.Add([&](Interactable&, OnModifyDamageTakenEventArgs&) { ++hits; });
    target->OnDamageTaken.Add([&](Interactable&, const OnDamageTakenEventArgs&) { ++hits; });

    struct Case {
        float from, to;
        std::string shown;
        float duration = 0, scale = 0;
        Color color{};
    };
    constexpr Color kRed{1, 0, 0, 1};
    // The expected values follow from the points shown: duration is 0.8 + 0.015 for each point and
    // scale 1 + 0.015 for each point, both capped at 2. So 20 points give 1.1 and 1.3, while 100
    // points would give 2.3 and 2.5 and get 2 and 2. A fall from 10 to -5 shows 10, the health
    // that was really there.
    const Case cases[] = {
        {100, 99.4F, ""},
        {100, 99, "1", 0.815F, 1.015F, kRed},
        {50, 59, ""},
        {50, 60, "10", 0.95F, 1.15F, {0, 1, 0, 1}},
        {10, -5, "10", 0.95F, 1.15F, kRed},
        {100, 80, "20", 1.1F, 1.3F, kRed},
        {100, 0, "100", 2, 2, kRed},
    };
    for (const Case& c : cases) {
        // The search below takes the first active text, so one left over from the previous case
        // would be mistaken for this one's.
        for (const Ref<FloatingText>& text : FloatingTextManager::Instance->floatingTexts) text->Hide();
        target->health = c.from;
        hits = 0;
        target->OnHealth(c.to);
        // A loss reaches both handlers, even the 0.6 that is too small to show a number; a gain
        // reaches neither.
        EXPECT_EQ(hits, c.from > c.to ? 2 : 0) << c.to;
        const auto shown = std::ranges::find_if(FloatingTextManager::Instance->floatingTexts,
                                                [](const Ref<FloatingText>& text) { return text->object->IsActive(); });
        if (c.shown.empty()) {
            EXPECT_EQ(shown, FloatingTextManager::Instance->floatingTexts.end()) << c.to;
            continue;
        }
        ASSERT_NE(shown, FloatingTextManager::Instance->floatingTexts.end()) << c.to;
        EXPECT_EQ((*shown)->Text->text, c.shown);
        EXPECT_EQ((*shown)->Text->color, c.color) << c.to;
        EXPECT_NEAR((*shown)->duration, c.duration, 1e-4) << c.to;
        EXPECT_NEAR((*shown)->object->LocalScale().x, c.scale, 1e-4) << c.to;
    }
}

TEST_F(Interactables, NumbersOfHitsOnOnePointAtOnceNeverCoverEachOther) {
    Scenes::LoadNow("CanvasGame", LoadMode::Additive);
    FloatingTextManager::Instance->object->SetActive(true);
    const Ref<SceneObject> eye = SceneObject::Create("Camera");
    // The camera looks at the origin, where the hits land, so that their numbers fall within the
    // view.
    eye->tag = "MainCamera";
    eye->AddComponent<Camera>();
    eye->SetPosition({0, 30, -20});
    eye->LookAt({});
    RunFrames();
    // A ram's and a shot's, and then a burst.
    for (const char* amount : {"24", "8", "12", "3", "40"}) {
        FloatingTextManager::HitAmount({}, amount, 1, 1, {1, 0, 0, 1});
    }
    std::vector<Ref<FloatingText>> shown;
    for (const Ref<FloatingText>& text : FloatingTextManager::Instance->floatingTexts) {
        if (text->object->IsActive()) shown.push_back(text);
    }
    // With fewer than five texts the pairs below could pass without having tested the whole burst.
    ASSERT_EQ(shown.size(), 5U);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::optional<Area> one = BarLabelLayout::InkOf(*shown[i]->Text);
        ASSERT_TRUE(one);
        // Starting after i compares each pair once, ten pairs for five numbers.
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const std::optional<Area> other = BarLabelLayout::InkOf(*shown[j]->Text);
            ASSERT_TRUE(other);
            // Side by side, closer than a fifth of their height, they would read as one number too.
            const Vec2 room(0.2F * one->Size().y, 0);
            // The area grows to the left and right but not in height: a number 20 high claims 4
            // more on either side, while numbers stacked closely are allowed.
            const Area near{one->min - room, one->max + room};
            EXPECT_FALSE(BarLabelLayout::Overlap(near, *other))
                << shown[i]->Text->text << " and " << shown[j]->Text->text << " read as one";
        }
    }
}

}  // namespace

}  // namespace hb
