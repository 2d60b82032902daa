#include "lounge/start/page_start.h"

#include "backend/coordinator/game_coordinator.h"
#include "core/data/data.h"
#include "core/shell/canvas_hack.h"
#include "core/tables/tables.h"
#include "game/match/game_manager.h"
#include "lounge/menus/start_side_menu.h"
#include "lounge/tanks/page_ability.h"
#include "platform/scene/bindings.h"
#include "presentation/appearance/appearance.h"

namespace hb {
namespace {

bool MayPlay(uint8_t tankId) {
    const auto isBought = [&](const DataMyTank& tank) { return tank.tank_id == tankId && tank.purchased; };
    return std::ranges::any_of(MyTankIO::data, isBought) || std::ranges::count(Data::game.freeToPlay, tankId) > 0;
}

/// 0 when there is none.
uint8_t ChooseTank() {
    for (const DataSkin& skin : Appearance::mySkins) {
        if (skin.tank_id != 0 && MayPlay(skin.tank_id)) return skin.tank_id;
    }
    return Data::game.freeToPlay.empty() ? 0 : Data::game.freeToPlay.front();
}

}  // namespace

void PageStart::Describe(Bindings& bind) {
    HB_FIELDS(bind, battleButtonLootBoxArea, buttonBattle, buttonOnBoarding);
    HB_ACTIONS(bind, StartBattleEternal, Quit);
}

bool PageStart::TutorialIsDone() {
    return GameManager::onBoardingCompleted ||
           HasAny(Data::user.bit, BitAccount::OnBoardingSkip | BitAccount::OpenShopSemi);
}

void PageStart::OnCreate() {
    Instance = this;
    CanvasHack::PageStart(battleButtonLootBoxArea);
}

void PageStart::OnStart() {
    CreateTank();
    buttonBattle->SetActive(TutorialIsDone());
    buttonOnBoarding->SetActive(!TutorialIsDone());
    if (HasAny(Data::user.bit, BitAccount::OpenShopSemi)) StartSideMenu::Instance->buttonsMultiplayer->SetActive(true);
}

void PageStart::Quit() { FrameLoop::Quit(); }

void PageStart::StartBattleEternal() { GameCoordinator::Instance->FindEternalMatch(); }

void PageStart::CreateTank() {
    if (!Instance) return;
    const uint8_t tankId = ChooseTank();
    if (tankId == 0) {
        Log::Error("tank_id was 0");
        return;
    }
    Appearance::GetLoungeTank(tankId, true);
    if (!Appearance::signal.IsCompleted()) Appearance::signal.Set();
    if (PageAbility::Instance) PageAbility::Instance->Refresh();
}

}  // namespace hb
