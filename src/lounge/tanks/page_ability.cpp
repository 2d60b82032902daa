/*
 * Shows the player's rank and, for one tank, its name, level, statistics, XP bar and ability
 * buttons. Refresh starts from the lounge tank in Appearance::mySkin, fills the buttons and calls
 * SetTank if another tank is selected. SetTank remembers what it showed last and uses that to skip
 * calls that would change nothing. The XP bar runs towards _XPFillAmount in a tween that starts at
 * kFillStart.
 */
#include "lounge/tanks/page_ability.h"

#include "core/data/data.h"
#include "core/shell/canvas_hack.h"
#include "core/tables/tables.h"
#include "game/game_x.h"
#include "game/tank/interactable_tank.h"
#include "lounge/tanks/button_ability_progression.h"
#include "lounge/tanks/my_tank_select_menu.h"
#include "platform/io/log.h"
#include "platform/scene/bindings.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/appearance/appearance.h"

namespace hb {

void PageAbility::Describe(Bindings& bind) {
    HB_FIELDS(bind, imagePlayerRankXP, textPlayerRank, textPlayerTitle, textTankLevel, textTankName, textTank,
              imageTankLevelXP, buttonAbilityProgression, rankLevel, abilities);
}

void PageAbility::OnCreate() { Instance = this; }

void PageAbility::OnEnable() {
    // The panels are fitted and the rank is filled in at the first enable only. Later changes of
    // the player's XP show when SetPlayerStats is called again.
    if (initialized) return;
    initialized = true;
    CanvasHack::AbilityProgression(rankLevel, abilities);
    SetPlayerStats();
}

void PageAbility::SetPlayerStats() {
    const uint32_t xp = Data::user.xp;
    textPlayerTitle->text = LevelPlayerIO::TitleFromXp(xp);
    textPlayerRank->text = ToText(LevelPlayerIO::RankFromXp(xp));
    imagePlayerRankXP->fillAmount = LevelPlayerIO::FillrateFromXp(xp);
}

std::string PageAbility::StatsText(const DataTank& tank) {
    // Structural is left out at zero, so armor 20 and health 100 alone read "Armor: 20 - Health:
    // 100".
    std::string text = "Armor: " + ToText(tank.armor) + " - Health: " + ToText(tank.health);
    if (tank.structural > 0) text += " - Structural: " + ToText(tank.structural);
    if (HasAny(tank.bitTankUnlock, BitTankUnlock::FirstReturnToBaseWithFullHealth)) text += "\nHoming with Max Health";
    return text;
}

void PageAbility::SetTank(uint8_t tank_id, const std::string& tankLevel, float fillAmount) {
    // After a match or a purchase the same tank comes back with a new level or fill, which must show.
    if (tank_id == SelectedTankID && tankLevel == shownLevel && fillAmount == _XPFillAmount) return;
    SelectedTankID = tank_id;
    shownLevel = tankLevel;

    const DataTank row = RowById(TankIO::data, tank_id);
    const uint8_t loungeTank = Appearance::mySkin.tank_id;
    DataMyTank* own = FindRow(MyTankIO::data, &DataMyTank::tank_id, loungeTank);
    // A missing record is added with just its id. The pointer leads into the table itself, so it
    // must not be kept across a later insertion.
    if (own == nullptr) own = &MyTankIO::data.emplace_back(DataMyTank{.tank_id = loungeTank});
    myTankLevel = LevelTankIO::LevelFromXp(own->xp);

    const DataTank raised = InteractableTank::UpdateTankToCurrentLevel(myTankLevel, row, false);
    textTankName->text = raised.name;
    textTank->text = StatsText(raised);
    imageTankLevelXP->fillAmount = MyTankSelectMenu::kFillStart;
    // SetXPFillAmount returns early for an equal value, which would leave the bar at the start
    // position set above. When two tanks both have a fill of 0.4, the tween is therefore started
    // directly.
    if (fillAmount == _XPFillAmount) {
        TweenTankFill();
    } else {
        SetXPFillAmount(fillAmount);
    }
    textTankLevel->text = tankLevel;
}

void PageAbility::SetXPFillAmount(float value) {
    if (value == _XPFillAmount) return;
    _XPFillAmount = value;
    if (!Tween::IsRunning(_tweenFillAmountID)) TweenTankFill();
}

void PageAbility::TweenTankFill() {
    _tweenFillAmountID = Tween::Value(this, MyTankSelectMenu::kFillStart, _XPFillAmount, MyTankSelectMenu::kFillSeconds,
                                      [this](float fill) { imageTankLevelXP->fillAmount = fill; })
                             .Id();
}

void PageAbility::Refresh() {
    const uint8_t loungeTank = Appearance::mySkin.tank_id;
    const DataTank* row = FindRow(TankIO::data, &DataTank::id, loungeTank);
    if (row == nullptr) {
        Log::Error("Tank was not found - Appearance.myTank_id:" + ToText(loungeTank));
        return;
    }
    // Works on a copy, so that replacing the ability list leaves the catalogue row unchanged.
    dataTank = *row;
    dataTank.abilities = GameX::AbilityHackForTankId(dataTank);

    size_t button = 0;
    for (const uint8_t abilityId : dataTank.abilities) {
        // The list may be longer than the page has buttons for.
        if (button >= buttonAbilityProgression.size()) break;
        const DataAbility* ability = FindRow(AbilityIO::data, &DataAbility::id, abilityId);
        // The button index moves on only for abilities that are shown, so skipped ones leave no
        // gap: with abilities 4, 9 and 12, where 9 is hidden, 4 takes button 0 and 12 takes button
        // 1.
        if (ability == nullptr || HasAny(ability->type, TypeAbility::HideInShop)) continue;
        // An earlier tank with fewer abilities may have switched this button off.
        buttonAbilityProgression[button]->object->SetActive(true);
        buttonAbilityProgression[button]->Populate(*ability, false);
        ++button;
    }
    // A button left over from a tank with more abilities would offer one that this tank does not have.
    for (; button < buttonAbilityProgression.size(); ++button)
        buttonAbilityProgression[button]->object->SetActive(false);

    // The carousel's entry shows the lounge tank here when it first appears, which may be before the tank is chosen.
    if (SelectedTankID != loungeTank) {
        // A missing record counts as 0 XP. For the tank that is already selected, a new level or
        // fill does not pass through here but needs a direct call of SetTank.
        const DataMyTank* own = FindRow(MyTankIO::data, &DataMyTank::tank_id, loungeTank);
        const uint32_t xp = own ? own->xp : 0;
        SetTank(loungeTank, ToText(LevelTankIO::LevelFromXp(xp)), LevelTankIO::FillrateFromXp(xp));
    }
}

}  // namespace hb
