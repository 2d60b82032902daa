#include "lounge/start/page_start.h"

#include <algorithm>
#include <vector>

#include "backend/coordinator/game_coordinator.h"
#include "core/data/data.h"
#include "core/shell/canvas_hack.h"
#include "core/shell/canvas_lounge.h"
#include "core/tables/tables.h"
#include "game/match/game_manager.h"
#include "lounge/menus/start_side_menu.h"
#include "lounge/tanks/page_ability.h"
#include "platform/render/screen.h"
#include "platform/scene/bindings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"
#include "presentation/appearance/appearance.h"

namespace hb {
namespace {

/// Canvas units of the overlay kept free between the battle area and the bottom menu or the stand.
constexpr float kBattleAreaMargin = 12;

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
    // A match's rank can end the tutorial's hold or open the multiplayer pages while the lounge stands.
    Data::flagsChanged.Add(this, &PageStart::ShowButtons);
}

void PageStart::OnStart() {
    FitBattleArea();
    CreateTank();
    ShowButtons();
}

void PageStart::ShowButtons() {
    buttonBattle->SetActive(TutorialIsDone());
    buttonOnBoarding->SetActive(!TutorialIsDone());
    const Ref<StartSideMenu> menu = StartSideMenu::Instance;
    if (menu && menu->buttonsMultiplayer) {
        menu->buttonsMultiplayer->SetActive(HasAny(Data::user.bit, BitAccount::OpenShopSemi));
    }
}

void PageStart::FitBattleArea() {
    const Ref<CanvasLounge> lounge = CanvasLounge::Instance;
    if (!lounge) return;
    // The page's rotation, which comes before this on its object, has just fitted it to the view: its parts take
    // their places from it.
    SceneObject& area = *battleButtonLootBoxArea->object;
    std::vector<Ref<SceneObject>> parts;
    for (Ref<SceneObject> part = &area; part && part != object; part = part->Parent()) parts.push_back(part);
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) Rect::Of(*part)->Apply();

    lounge->FitLoneStand();
    lounge->FitFarStand();
    const float unit = Screen::Size().x / Canvas::kWidth;
    const Area box = lounge->ScreenAreaAtHome(area);
    const float floor = CanvasLounge::CoveredBands().y * unit + kBattleAreaMargin * unit;
    const float ceiling = lounge->LoneStandAtHome().min.y - kBattleAreaMargin * unit;
    if (box.Size().y <= 0 || ceiling <= floor) return;
    const float scale = std::min(1.0F, (ceiling - floor) / box.Size().y);
    const float bottom = std::max(floor, std::min(box.min.y, ceiling - box.Size().y * scale));
    // Its pivot is at its foot, which keeps its place as it shrinks.
    const float pixelsPerUnit = box.Size().y / (battleButtonLootBoxArea->Size().y * area.LocalScale().y);
    battleButtonLootBoxArea->SetAnchoredY(battleButtonLootBoxArea->AnchoredPosition().y +
                                          (bottom - box.min.y) / pixelsPerUnit);
    area.SetLocalScale(Vec3(scale));
    battleButtonLootBoxArea->Apply();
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
