#include "presentation/hud/button_ability.h"

#include <cmath>
#include <string>

#include "abilities/framework/ability.h"
#include "core/shell/message_manager.h"
#include "game/game_x.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "lounge/audio/audio_2d.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/hud/target_location.h"

namespace hb {
namespace {

constexpr int kPressSound = 0;
constexpr float kCastToastSeconds = 1;
// Light enough that the picture still reads through it.
constexpr Color kArmedTint{0.38F, 0.66F, 1, 1};

bool MayAct() { return GameManager::isGameRunning && GameX::localPlayerHasControl; }

/// Seconds left, to a tenth and rounded up, so that a count that still runs never reads "0.0"; none once it is over,
/// though the state that it counts may last until the server ends it.
std::string SecondsLeftText(float seconds) {
    constexpr float kTenths = 10;
    return seconds > 0 ? ToFixed(std::ceil(seconds * kTenths) / kTenths, 1) : "";
}

}  // namespace

void ButtonAbility::Describe(Bindings& bind) {
    HB_FIELDS(bind, image, dimmedImage, textCounter, textCharges, armedFrame, ActiveColor, InactiveColor);
    HB_ACTIONS(bind, Pushed, Released);
}

const DataAbility& ButtonAbility::stats() const { return ability->stats; }

void ButtonAbility::OnStart() {
    if (!ability) return;
    if (stats().image.empty()) {
        Log::Warning("No image found for Ability");
    } else {
        image->LoadSprite("Textures/Ability/" + stats().image);
        if (dimmedImage) dimmedImage->SetSprite(image->GetSprite());
    }
    UpdateUI();
    object->Find("Text")->GetComponent<Text>()->text = id == kPassiveId ? stats().desc : stats().name;
    if (id == kPassiveId) image->color = InactiveColor;
}

void ButtonAbility::OnUpdate() {
    if (GameManager::isGameRunning && id != kPassiveId && ability) UpdateUI();
}

void ButtonAbility::UpdateUI() {
    image->fillAmount = stats().cooldown > 0 ? 1 - ability->RemainingCooldown() / stats().cooldown : 1;
    // A tank that may not act, such as a wreck waiting to respawn, has no ability that a tap would use.
    ButtonAppearance(MayAct() && ability->IsUsable());
    textCharges->text = ability->UsesCharges() ? fmt::format("{}/{}", ability->Charges(), stats().charges) : "";
    textCounter->text =
        ability->State() == AbilityState::Activating ? SecondsLeftText(ability->RemainingActivationTime()) : "";
    if (const std::string castLeft = SecondsLeftText(ability->RemainingCastTime()); !castLeft.empty())
        MessageManager::Set(castLeft, kCastToastSeconds);
}

void ButtonAbility::ButtonAppearance(bool active) {
    // An armed button stays blue until it is disarmed, whatever its state: that is what says a tap will aim it.
    const bool armed = activeButton == this;
    image->color = armed ? kArmedTint : active ? ActiveColor : InactiveColor;
    image->grey = !active && !armed;
}

void ButtonAbility::Pushed() {
    if (id == kPassiveId || !MayAct() || !ability) return;
    const bool wasArmed = activeButton == this;
    ClearActiveButton();
    if (wasArmed) return;

    if (!ability->IsUsable()) {
        if (ability->IsSecondaryUsable()) ability->ServerActivateSecondary();
        return;
    }
    if (Audio2D::Instance) Audio2D::Instance->PlayOneShot(kPressSound);
    if (HasAny(stats().bit, BitAbility::UsingTargetLocation)) {
        activeButton = this;
        ButtonAppearance(true);
        armedFrame->SetActive(true);
        TargetLocation::RangeSet(stats().range);
        TargetLocation::On();
    } else {
        ability->ServerActionUse({});
    }
}

void ButtonAbility::Released() {
    if (MayAct() && ability && ability->HasFlag(AbilityFlags::CancelCastOnRelease)) ability->ServerCancelCasting();
}

void ButtonAbility::ClickedOnGround(Vec3 point) {
    if (ability->TargetType() == AbilityTargetType::LocationTarget && ability->IsUsable() &&
        SqrLength(Flat(point - myTank->object->Position())) < stats().range * stats().range) {
        AbilityCastInfo cast;
        cast.TargetLocation = point;
        ability->ServerActionUse(cast);
    }
    ClearActiveButton();
}

void ButtonAbility::ClearActiveButton() {
    if (!activeButton) return;
    const Ref<ButtonAbility> disarmed = std::exchange(activeButton, nullptr);
    disarmed->armedFrame->SetActive(false);
    if (disarmed->ability) disarmed->ButtonAppearance(MayAct() && disarmed->ability->IsUsable());
    TargetLocation::Off();
}

}  // namespace hb
