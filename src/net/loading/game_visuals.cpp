/*
 * Counts loading steps and draws them on the pre-game page. The counts are static and advance even
 * while there is no page, so one that appears later is right from the next step on.
 */
#include "net/loading/game_visuals.h"

#include "core/shell/page_pre_game.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

void ShowProgress() {
    const Ref<PagePreGame> page = PagePreGame::Instance;
    if (!page) return;
    page->loadingText->text.clear();
    // The fill is the share of steps done: 1 of 2 gives 0.5.
    page->loadingImage->fillAmount = InverseLerp(0, GameVisuals::LoadCount, GameVisuals::LoadedCount);
}

}  // namespace

void GameVisuals::SetNew(float lCount) {
    LoadedCount = 0;
    LoadCount = lCount;
    ShowProgress();
}

void GameVisuals::AddLoadingProgress() {
    ++LoadedCount;
    ShowProgress();
}

void GameVisuals::ShowLoadingPanel(bool shown) {
    if (PagePreGame::Instance) PagePreGame::Instance->loadingPanel->SetActive(shown);
}

void GameVisuals::HidePreGamePage() {
    if (PagePreGame::Instance) PagePreGame::Instance->SetActive(false);
    ShowLoadingPanel(false);
}

}  // namespace hb
