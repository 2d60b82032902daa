/*
 * Swipes round the lounge's ring of five pages in both directions, on three screen shapes,
 * checking the page index and, on the way left, the lounge's turn and its texts.
 */
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "tests/journeys/processes.h"

namespace hb {
namespace {

using testing::IsEmpty;

void SwipeThroughAllPages(const JourneyOptions& screen, const std::string& name) {
    GameJourney journey({.screen = screen});
    journey.Start();
    journey.Wait(1);
    journey.Screenshot(name + "-logo");
    journey.ToLounge();
    // A left swipe lowers the index and wraps from 0 to 4; the fifth closes the ring at 2.
    for (const int page : {1, 0, 4, 3, 2}) {
        journey.SwipeLeft();
        ASSERT_EQ(CanvasLounge::currentIndex, page);
        // Pages stand 72 degrees apart, so page 4 expects 288, which a yaw of -72 meets as well.
        EXPECT_NEAR(DeltaAngle(CanvasLounge::Instance->lounge3D->Yaw(), 72.0F * page), 0, 0.01);
        journey.Screenshot(name + "-page" + std::to_string(page));
        EXPECT_THAT(journey.TruncatedTexts(), IsEmpty());
    }
    // Right swipes go on from 2 and wrap from 4 to 0.
    for (const int page : {3, 4, 0}) {
        journey.SwipeRight();
        EXPECT_EQ(CanvasLounge::currentIndex, page);
    }
    journey.GoToPage(CanvasLounge::kStartPage);
    journey.WaitForText("Random Arena");
}

TEST(Journey, SwipeThroughAllPages) { SwipeThroughAllPages(kPhone, "lounge"); }
TEST(Journey, SwipeOnATallPhone) { SwipeThroughAllPages(kTallPhone, "lounge-tall"); }
TEST(Journey, SwipeOnATablet) { SwipeThroughAllPages(kTablet, "lounge-tablet"); }

}  // namespace
}  // namespace hb
