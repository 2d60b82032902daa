/*
 * Works out an ability's tier and card progress from the player's cards, and opens the upgrade
 * dialog for it. Populate does the main work: it looks up the card, derives the tier from the
 * copies used, raises the stats and draws the count and bar. The dialog reads these results, and
 * calls Populate again after a purchase.
 */
#include "lounge/tanks/button_ability_progression.h"

#include "abilities/framework/ability.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/tables/tables.h"
#include "lounge/audio/audio_2d.h"
#include "lounge/tanks/ability_upgrade_frame.h"
#include "platform/scene/bindings.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

constexpr float kPulseScale = 1.71F;
constexpr float kPulseSeconds = 1.31F;

// Cancels the pulse still running on the target before starting another, so that two never scale
// it at once. The caller keeps the returned id for the next call.
TweenId Pulse(Ref<SceneObject> target, TweenId running) {
    Tween::Cancel(running);
    return Tween::Scale(target, kPulseScale, kPulseSeconds).SetEase(Ease::Punch).Id();
}

}  // namespace

DataLevelCard LevelCardOf(uint8_t tier) {
    const DataLevelCard* row = FindRow(LevelCardIO::data, &DataLevelCard::tier, tier);
    return row ? *row : DataLevelCard{};
}

void ButtonAbilityProgression::Describe(Bindings& bind) {
    HB_FIELDS(bind, textName, textTier, tierBadge, textCardCount, imageCardCount, imageIcon, imageUpgradeArrow);
    HB_ACTIONS(bind, Click, Upgrade);
}

void ButtonAbilityProgression::OnCreate() {
    if (CanvasManager::canvasOverlay) frame = CanvasManager::canvasOverlay->Find("AbilityUpgrade_Frame");
}

void ButtonAbilityProgression::SetTier(uint8_t value) {
    // Populating again at the same tier gives no pulse, nor does a first fill at tier 1, the
    // starting value.
    if (value == _tier) return;
    _tier = value;
    if (tierBadge) _tweenTierID = Pulse(tierBadge, _tweenTierID);
}

void ButtonAbilityProgression::Populate(const DataAbility& myAbility, bool update) {
    textName->text = myAbility.name;
    imageIcon->LoadSprite("Textures/Ability/" + myAbility.image);

    // Must be read before SetTier overwrites it. On an update from tier 2 to 3 the increments are
    // added; from 3 to 3 the ability stays as it is.
    const uint8_t before = Tier();
    const DataMyCards* card = FindRow(MyCardIO::data.cards, &DataMyCards::id, myAbility.id);
    myCard = card ? *card : DataMyCards{};
    SetTier(LevelCardIO::TierAt(myCard.used));
    if (!update) {
        ability = Ability::UpdateStatsToCurrentTier(Tier(), myAbility, false);
    } else if (Tier() > before) {
        // Only a tier that was just reached adds its increments to the row that holds the earlier ones.
        ability = Ability::UpdateStatsToCurrentTier(Tier(), myAbility, true);
    }
    textTier->text = ToText(Tier());

    // Spent copies beyond those received would wrap round as unsigned numbers.
    const uint32_t held = myCard.count >= myCard.used ? myCard.count - myCard.used : 0;
    // With 7 copies received, 4 used and 10 needed, 3 are held: the text reads "3 / 10" and the
    // bar is 0.3 full.
    const uint32_t needed = LevelCardOf(Tier()).count;
    textCardCount->text = ToText(held) + " / " + ToText(needed);
    if (held < needed) {
        upgradable = false;
        imageUpgradeArrow->SetActive(false);
        const bool belowTop = Tier() < LevelCardIO::data.size();
        imageCardCount->color = belowTop ? kBarBlue : kBarGrey;
        // The division cannot be by zero: held is unsigned and below needed, so needed is at least
        // 1.
        imageCardCount->fillAmount = belowTop ? static_cast<float>(held) / static_cast<float>(needed) : 1;
    } else {
        upgradable = true;
        imageUpgradeArrow->SetActive(true);
        imageCardCount->color = kBarGreen;
        imageCardCount->fillAmount = 1;
        _tweenArrowID = Pulse(imageUpgradeArrow, _tweenArrowID);
    }
}

void ButtonAbilityProgression::Click() {
    Audio2D::PlayOneShot(Audio2D::kPick);
    Open();
}

void ButtonAbilityProgression::Upgrade() {
    Audio2D::PlayOneShot(Audio2D::kPick);
    Open();
}

void ButtonAbilityProgression::Open() {
    if (!frame) return;
    // Set before the frame is activated, because the dialog fills itself from it on being enabled.
    frame->GetComponent<AbilityUpgrade_Frame>()->progression = this;
    CanvasLounge::SetActiveFrame(frame);
}

}  // namespace hb
