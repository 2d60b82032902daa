/*
 * Fills the kill banner and starts its animation, unless the canvas is quiet.
 */
#include "presentation/pages/page_game_fly_side_text.h"

#include "platform/render/animation/animator.h"
#include "platform/scene/bindings.h"
#include "platform/ui/text.h"
#include "presentation/pages/canvas_game.h"

namespace hb {

void PageGameFlySideText::Describe(Bindings& bind) { HB_FIELDS(bind, textTeam, textTank, animator); }

void PageGameFlySideText::Set(const std::string& tank) {
    if (!Instance || CanvasGame::IsQuiet()) return;
    Instance->object->SetActive(true);
    Instance->textTank->text = tank;
    if (Instance->animator) Instance->animator->Play("FlySide");
}

void PageGameFlySideText::Hide() {
    if (Instance) Instance->object->SetActive(false);
}

void PageGameFlySideText::Set(const std::string& team, const std::string& tank) {
    // The team is stored even when the banner itself is held back. The overload for the tank alone
    // leaves this text as it was.
    if (Instance) Instance->textTeam->text = team;
    Set(tank);
}

}  // namespace hb
