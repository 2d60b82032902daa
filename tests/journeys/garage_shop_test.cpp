#include "core/shell/canvas_lounge.h"
#include "tests/journeys/processes.h"

namespace hb {
namespace {

void LookAtPages(const JourneyOptions& screen, const std::string& name) {
    GameJourney journey({.screen = screen});
    journey.ToLounge();
    journey.Wait(1);
    journey.GoToPage(CanvasLounge::kAbilityPage);
    journey.Wait(1);
    journey.Screenshot(name + "-abilities");
    journey.GoToPage(CanvasLounge::kShopPage);
    journey.Wait(1);
    journey.Screenshot(name + "-shop");
    journey.GoToPage(CanvasLounge::kStartPage);
    journey.TapText("Garage");
    journey.Wait(1.5F);
    journey.Screenshot(name + "-garage");
}

TEST(Journey, GaragePagesLook) { LookAtPages(kPhone, "garage-phone"); }

}  // namespace
}  // namespace hb
