/*
 * Runs one carousel entry: its bar fills up whenever it is shown, its mark follows the lounge
 * tank, and a tap makes its tank the lounge tank. Pushed changes the tank first, then informs the
 * ability page, the skins page and the coordinator, as far as they exist.
 */
#include "lounge/tanks/my_tank_select_menu.h"

#include "backend/coordinator/game_coordinator.h"
#include "lounge/audio/audio_2d.h"
#include "lounge/garage/page_garage_skins.h"
#include "lounge/portraits/portrait_framing.h"
#include "lounge/tanks/page_ability.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "presentation/appearance/appearance.h"

namespace hb {

void MyTankSelectMenu::Describe(Bindings& bind) {
    HB_FIELDS(bind, imageTank, imageFreeToday, imageProgression, textLevel, imageChosen);
    HB_ACTIONS(bind, Pushed);
}

void MyTankSelectMenu::OnEnable() {
    // fillAmount has to be set before the entry is enabled, since it is passed here as the tween's
    // end value.
    fillTween = Tween::Value(this, kFillStart, fillAmount, kFillSeconds, [this](float fill) {
                    imageProgression->fillAmount = fill;
                }).Id();
    if (!init) FirstActivation();
}

void MyTankSelectMenu::FirstActivation() {
    init = true;
    // Only the lounge tank's own entry gives the ability page its first tank.
    if (tank_id == Appearance::mySkin.tank_id && PageAbility::Instance) {
        PageAbility::Instance->SetTank(tank_id, textLevel->text, fillAmount);
    }
    Rect::Of(imageTank->object)->SetAnchoredPosition({0, TankMenuPortraitY(tank_id)});
}

void MyTankSelectMenu::OnDisable() {
    // The tween writes to the bar, so it is stopped before the bar is emptied.
    Tween::Cancel(fillTween);
    imageProgression->fillAmount = 0;
}

void MyTankSelectMenu::OnUpdate() {
    if (imageChosen) imageChosen->SetActive(tank_id == Appearance::mySkin.tank_id);
}

void MyTankSelectMenu::Pushed() {
    // A pick that the start page or the shop has overtaken since is a new pick.
    if (tank_id == SelectedTankID && tank_id == Appearance::mySkin.tank_id) return;
    SelectedTankID = tank_id;
    Audio2D::PlayOneShot(Audio2D::kPick);
    Appearance::GetLoungeTank(tank_id, true);
    if (PageAbility::Instance) {
        PageAbility::Instance->SetTank(tank_id, textLevel->text, fillAmount);
        PageAbility::Instance->Refresh();
    }
    if (PageGarageSkins::Instance) PageGarageSkins::Instance->Refresh(tank_id);
    if (GameCoordinator::Instance) GameCoordinator::Instance->UpdateTank();
}

}  // namespace hb
