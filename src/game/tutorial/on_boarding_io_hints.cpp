/*
 * Turns events of the match into hints, toasts and message boxes. The handlers share `hints`,
 * which remembers what was already shown or counted, so that most advice is not repeated; panels
 * go through OnBoarding::SetHint and short praise through MessageManager. Hits on the enemy base
 * lead to the abilities hint, and OnAbilityTrigger takes it away once the player follows it.
 * OnDeath ends the hints for good, while Respawn clears the old ones and, the first time, guides
 * the player out again.
 */
#include "abilities/catalogue/ability_shot.h"
#include "core/shell/message_manager.h"
#include "core/shell/page_message_box.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "game/tutorial/on_boarding.h"
#include "game/tutorial/on_boarding_io.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "presentation/hud/button_ability_bar.h"
#include "presentation/pages/page_game.h"

namespace hb {
namespace {

using Hint = OnBoarding::Hint;

// A move is judged this long after it was ordered, so that the yaw read is not the one from before
// the turn.
constexpr int kHeadingCheckDelayMs = 200;
/// This near to the enemy base every direction is right.
constexpr float kNearEnemyBase = 100;
/// Yaws between 0 and this lead to the enemy's side.
constexpr float kLastRightYaw = 160;
constexpr float kWrongWayToastSeconds = 2.02f;
// Slightly shorter than the toast's 2.02 seconds, so the next warning is allowed just as the last
// one runs out.
constexpr int kWrongWayPauseMs = 2002;

constexpr float kMultiTapSeconds = 0.369f;
constexpr float kRepairHintHealth = 100;
constexpr int kHitsBeforeAbilitiesHint = 4;
constexpr float kPraiseSeconds = 2.3f;
constexpr std::uint8_t kPlasmaBeam = 43;
constexpr std::uint8_t kRocket = 52;
constexpr std::uint8_t kRepair = 53;

constexpr Vec3 kHome{-184, 0, 0};
constexpr float kHomeYaw = 90;
constexpr float kRespawnHintSeconds = 7.2f;

/// The hints on abilities were written for these models.
bool GetsAbilityHints(const InteractableTank& tank) { return tank.id == 2 || tank.id == 4; }

}  // namespace

void OnBoardingIO::OnMoving(std::int32_t /*location*/) { CheckHeading(); }

// Each move starts its own run, and runs can overlap; wrongDirection keeps them from stacking
// warnings. At most nine warnings are given before the count reaches 0.
Task<> OnBoardingIO::CheckHeading() {
    co_await Delay(kHeadingCheckDelayMs);
    // Checked after the delay, since the tank can be gone by then.
    if (!LocalPlayer::tank || !enemyBase) co_return;
    const Ref<SceneObject> tank = LocalPlayer::tank->object;
    if (Distance(tank->Position(), enemyBase->object->Position()) <= kNearEnemyBase) co_return;

    // Both ends are excluded: the home yaw of 90 is right, while 160 and 170 are wrong. Turning
    // right while a warning is up clears it early.
    if (tank->Yaw() > 0 && tank->Yaw() < kLastRightYaw) {
        if (std::exchange(hints.wrongDirection, false)) MessageManager::Clear();
    } else if (hints.driveWrongWayCount > 0 && !hints.wrongDirection) {
        --hints.driveWrongWayCount;
        hints.wrongDirection = true;
        MessageManager::Set("<color=red>Wrong way!</color>", kWrongWayToastSeconds);
        co_await Delay(kWrongWayPauseMs);
        hints.wrongDirection = false;
    }
}

// A tap on target 7 at 10.0 seconds opens a window until 10.369: a second tap on 7 at 10.3 brings
// the box, one on 8 does not. Either way the window starts afresh for the latest target.
void OnBoardingIO::OnTarget(std::uint8_t /*fromNid*/, std::uint8_t targetNid) {
    if (Time::Now() <= hints.lastTap && targetNid == hints.lastNid) {
        PageMessageBox::Instance->Show({
            .title = "Relax on Tapping",
            .message = "Tanks do Auto targeting and shooting, no need to multi-tap on targets",
            .timeScale = 0,
            .onClick0 = [](const std::string&) { PageMessageBox::Instance->Cancel(); },
            .buttonActive = {0},
            .disableOutsideClickToClose = true,
        });
    }
    hints.lastTap = Time::Now() + kMultiTapSeconds;
    hints.lastNid = targetNid;
}

void OnBoardingIO::OnDamageTaken(InteractableTank& tank, float amount) {
    if (tank.health < kRepairHintHealth) {
        ButtonAbilityBar::SetAlpha(1);
        // The model is tested first, so repairShown is set only for tanks that get the hint; the
        // bar above is revealed for every model.
        if (GetsAbilityHints(tank) && !std::exchange(hints.repairShown, true)) {
            OnBoarding::Instance->SetHint(Hint::Repair, true);
        }
    }
    // A tank under fire has better things to tap than the ground; the first health change may come before the
    // markers do, so every hit takes them away.
    if (!std::exchange(hints.firstHealthChangeSeen, true) || amount > 0)
        OnBoarding::Instance->tapHereCanvas->SetActive(false);
}

void OnBoardingIO::OnEnemyBaseDamage(Interactable& base, const Ability* sourceAbility, float /*amount*/) {
    // The hit that brings the base down must not put a hint over the result.
    if (Extensions::IsDead(&base) || hints.abilitiesDone || dynamic_cast<const AbilityShot*>(sourceAbility) == nullptr)
        return;
    // Hits by shots 5, 5, 5, 6 leave the run at 1, and four in a row by one id bring the hint.
    // Damage that is no AbilityShot returned above, so it neither adds to the run nor breaks it.
    if (std::exchange(hints.lastAbilityId, sourceAbility->id) != sourceAbility->id) hints.hitsInARow = 0;
    if (++hints.hitsInARow < kHitsBeforeAbilitiesHint) return;
    hints.abilitiesShown = true;
    OnBoarding::Instance->SetHint(Hint::Abilities, true);
}

void OnBoardingIO::OnAbilityTrigger(InteractableTank& tank, const Ability& ability) {
    if (!GetsAbilityHints(tank)) return;
    if (ability.id == kRepair) {
        OnBoarding::Instance->SetHint(Hint::Repair, false);
        // Praise for a repair comes each time, whether or not the hint was up; taking away a hint
        // that is not wanted changes nothing.
        MessageManager::Set("<color=blue>Well Done</color>", kPraiseSeconds);
    } else if ((ability.id == kRocket || ability.id == kPlasmaBeam) && hints.abilitiesShown && !hints.abilitiesDone) {
        // Ends the counting in OnEnemyBaseDamage as well, so the hint does not come back.
        hints.abilitiesDone = true;
        OnBoarding::Instance->SetHint(Hint::Abilities, false);
        MessageManager::Set("<color=blue>You doing good</color>", kPraiseSeconds);
    }
}

void OnBoardingIO::OnDeath(InteractableTank& /*tank*/) {
    OnBoarding::Instance->TapClear();
    // The background would otherwise go on taking taps for the tour.
    OnBoarding::Instance->background->SetActive(false);
    const auto leave = [](const std::string&) {
        PageMessageBox::Instance->Cancel();
        PageGame::Close(true);
    };
    PageMessageBox::Instance->Show({.title = "You Failed",
                                    .message = "Please try again.",
                                    .onClick0 = leave,
                                    .buttonActive = {0},
                                    .closeSameAsOkay = true});
}

void OnBoardingIO::Respawn() {
    // The tank moves before ShowTapHere runs, because the markers are placed from where it stands.
    LocalPlayer::tank->agent->Warp(kHome);
    LocalPlayer::tank->object->SetYaw(kHomeYaw);
    OnBoarding& overlay = *OnBoarding::Instance;
    // A hint left in the list would come back as soon as the respawn hint goes.
    for (const Hint hint : {Hint::General, Hint::Repair, Hint::Abilities}) overlay.SetHint(hint, false);
    if (std::exchange(hints.respawned, true)) return;

    overlay.ShowHintFor(Hint::Respawn, kRespawnHintSeconds, "RespawnHideDelay");
    // The markers are switched on before ShowTapHere, whose placing tests only active ones against
    // the HUD and the tank's name.
    overlay.UnhideTapHereCanvas();
    overlay.ShowTapHere();
}

}  // namespace hb
