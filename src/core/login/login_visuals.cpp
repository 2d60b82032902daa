/*
 * Fills the loading bar by the share of start-up steps done; Begin() sets the total and finds the
 * widgets that AddLoadingProgress() updates.
 */
#include "core/login/login_visuals.h"

#include "core/shell/canvas_manager.h"
#include "core/shell/prompt_window_elements.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hb {

void LoginVisuals::Begin(size_t tableCount) {
    TotalLoadedObjects += static_cast<float>(tableCount);
    if (!CanvasManager::loginLoadingBarElements) return;
    const auto& elements = CanvasManager::loginLoadingBarElements->elements;
    LoadingText = elements.at(0)->GetComponent<Text>();
    LoadingImage = elements.at(1)->GetComponent<Image>();
    // Only the bar is seen.
    elements.at(0)->SetActive(false);
}

void LoginVisuals::AddLoadingProgress(const std::string& text) {
    TotalObjectsToBeLoaded += 1;
    // After a single Begin(15) the total is 20, so the tenth step gives 0.5.
    CurrentLoadingProgress = TotalObjectsToBeLoaded / TotalLoadedObjects;
    // Steps still count while there is no bar.
    if (!LoadingText || !LoadingImage) return;
    LoadingText->text = text;
    LoadingImage->fillAmount = std::min(CurrentLoadingProgress, 1.0F);
}

}  // namespace hb
