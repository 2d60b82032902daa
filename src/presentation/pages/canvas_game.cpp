#include "presentation/pages/canvas_game.h"

#include "platform/scene/bindings.h"
#include "platform/ui/text.h"
#include "presentation/pages/page_game.h"

namespace hb {

void CanvasGame::Describe(Bindings& bind) { HB_FIELDS(bind, pageGame, reconnectPane, lagDescription); }

void CanvasGame::SetActive(bool value) {
    if (Instance) Instance->pageGame->SetActive(value);
}

}  // namespace hb
