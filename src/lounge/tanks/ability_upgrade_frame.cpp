/*
 * Runs the upgrade dialog: it fills itself from the button that opened it, offers the next tier at
 * its price, and buys it over the web. Submit sends the request and hands a complete reply to
 * Apply, which updates the wallet and the cards and then repopulates the button. Only after that
 * does Fill run again, because it copies the button's labels and bar. A success is remembered in
 * cardUpdated until Close, which then sets off the dance.
 */
#include "lounge/tanks/ability_upgrade_frame.h"

#include "abilities/framework/ability.h"
#include "core/data/data.h"
#include "core/logging/debug.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/message_manager.h"
#include "core/shell/window_fit.h"
#include "core/tables/tables.h"
#include "core/web/lounge_reply.h"
#include "core/web/lounge_request.h"
#include "lounge/audio/audio_2d.h"
#include "lounge/tanks/button_ability_progression.h"
#include "lounge/tanks/lounge_tank_dance.h"
#include "platform/scene/bindings.h"
#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "presentation/appearance/appearance.h"

namespace hb {
namespace {

constexpr float kScaleInSeconds = 0.15F;
constexpr float kHiddenScale = 0.9F;
constexpr std::string_view kOperation = "AbilityUpgrade_Frames.Submit()";

/// The reply of "/myCard".
struct UpgradeReply {
    DataUser user;
    DataMyCards card;
};
HB_RECORD(UpgradeReply, user, card)

bool Has(const Json& object, std::string_view key) { return object.FindIgnoreCase(key) != nullptr; }

}  // namespace

void AbilityUpgrade_Frame::Describe(Bindings& bind) {
    HB_FIELDS(bind, buttonText, titleText, textTier, textCardCount, imageUpgradeArrow, textAbilityDesc, abilityIcon,
              button, imageButton, imageCardCount, window, currectStatsKeys, currentStatsValues, nextStatsKeys,
              nextStatsValues);
    HB_ACTIONS(bind, Submit, Close);
}

void AbilityUpgrade_Frame::OnEnable() {
    if (!initialized) {
        button->interactable = false;
        initialized = true;
    }
    Fill();
}

void AbilityUpgrade_Frame::OnDisable() {
    // A refusal that the dialog answered is stale once it has closed.
    MessageManager::Settle(kOperation);
    button->interactable = false;
    // Leaves the window at 0.9 of its size, from which the next Fill scales it up.
    window->SetLocalScale(Vec3(kHiddenScale));
    CanvasLounge::SetActiveFrame({});
    CanvasManager::ReleaseSwipe();
}

void AbilityUpgrade_Frame::Fill() {
    CanvasManager::LockSwipe();
    Tween::Scale(window, WindowScaleBetweenBars(*window), kScaleInSeconds).SetEase(Ease::OutSine);
    button->object->SetActive(true);
    if (!progression) return;

    const DataAbility& ability = progression->ability;
    titleText->text = ability.name;
    textTier->text = progression->textTier->text;
    textCardCount->text = progression->textCardCount->text;
    textAbilityDesc->text = ability.desc;
    imageCardCount->color = progression->imageCardCount->color;
    imageCardCount->fillAmount = progression->imageCardCount->fillAmount;
    imageUpgradeArrow->SetActive(progression->imageUpgradeArrow->IsActive());
    abilityIcon->LoadSprite("Textures/Ability/" + ability.image);

    const auto current = Ability::SetTextStats(ability);
    currectStatsKeys->text = current[0];
    currentStatsValues->text = current[1];
    // Starts from the button's row, which already holds the increments up to the current tier.
    const auto next = Ability::GetNextTierDescription(progression->Tier(), ability);
    nextStatsKeys->text = next[0];
    nextStatsValues->text = next[1];

    // The price of leaving a tier stands in that tier's own row: at tier 3 the button shows the
    // gold of row 3.
    const uint16_t price = LevelCardOf(progression->Tier()).gold;
    buttonText->text = ToText(price);
    // Cards and gold must both suffice. Gold equal to the price is enough: 100 gold buys an
    // upgrade that costs 100.
    SetButton(progression->upgradable && Data::user.gold >= price);
}

void AbilityUpgrade_Frame::SetButton(bool usable) {
    button->interactable = usable;
    imageButton->color = usable ? kReady : kNotReady;
}

Task<> AbilityUpgrade_Frame::Submit() {
    if (!progression) co_return;
    // Disabled before the request goes out, so a second tap in the open dialog cannot send another
    // purchase.
    button->interactable = false;
    button->object->SetActive(false);
    const WebReply reply = co_await PostLoungeReply(
        {.path = "/myCard",
         .form = HttpForm().Add("card_id", progression->myCard.id).Add("tank_id", Appearance::mySkin.tank_id),
         .errorSuffix = " FrameActionUpgrade.Upgrade()",
         .giveUpText = "Error: AbilityUpgrade_Frames.Submit() - too many attempts"});
    // The component may have been destroyed during the wait, so no member may be touched before
    // this check.
    if (!IsAlive()) co_return;
    // A reply that never came whole may have been an upgrade: the button shows again when the dialog is reopened.
    if (reply.outcome == WebReply::Outcome::TooManyAttempts) co_return;
    if (!reply.IsComplete() || !Apply(reply.text)) {
        // Nothing was bought: the player may try again.
        button->object->SetActive(true);
        // No new check of cards or gold is made: Apply returns false before it writes anything, so
        // the offer that was tapped still stands.
        SetButton(true);
        co_return;
    }
    Audio2D::PlayOneShot(Audio2D::kConfirm);
    cardUpdated = true;
    // The dialog may have been closed while the upgrade was under way; opening it again would lock the lounge.
    if (object->IsActiveInHierarchy()) Fill();
}

// Each way to fail comes before the first write. Keep it so, since Submit offers the button again
// after a false.
bool AbilityUpgrade_Frame::Apply(const std::string& text) {
    const auto reply = ReadLoungeReply(text, kOperation);
    if (!reply) return false;
    const Json* card = reply->FindIgnoreCase("card");
    if (card == nullptr || !card->IsObject()) {
        LogBadReply(kOperation, "the reply names no card");
        return false;
    }
    const auto parsed = ReadReply<UpgradeReply>(*reply, kOperation);
    if (!parsed) return false;
    const UpgradeReply& read = *parsed;

    // The wallet is merged value by value, so a reply may leave some out. With 40 gems held, a
    // reply of gold 0 and gems 0 sets gold to 0 and keeps the 40 gems.
    if (const Json* user = reply->FindIgnoreCase("user"); user != nullptr && user->IsObject()) {
        if (read.user.mcd >= 1) Data::user.mcd = read.user.mcd;
        // Spending the last gold leaves 0, so a present gold always counts; gems and energy of 0 mean absent.
        if (Has(*user, "gold")) Data::user.gold = read.user.gold;
        if (read.user.gems != 0) Data::user.gems = read.user.gems;
        if (read.user.energy != 0) Data::user.energy = read.user.energy;
    }
    // Replaces the row of the same id; a card the player does not hold yet is not added here.
    for (DataMyCards& owned : MyCardIO::data.cards) {
        if (owned.id == read.card.id) owned = read.card;
    }
    // Saved with the mcd that the reply may just have changed, so this has to follow the user
    // block.
    MyCardIO::Save(Data::user.mcd);
    Data::walletChanged.Raise();
    // Populate looks its card up in MyCardIO, so the new card must be stored by now. The row
    // passed in is already raised to the old tier, hence the update flag, which adds just the new
    // increments.
    if (progression) progression->Populate(progression->ability, true);
    return true;
}

void AbilityUpgrade_Frame::Close() {
    Audio2D::PlayOneShot(Audio2D::kBack);
    object->SetActive(false);
    // Reading the flag also clears it, so a later close without a new upgrade brings no dance.
    if (std::exchange(cardUpdated, false)) LoungeTankDance();
}

}  // namespace hb
