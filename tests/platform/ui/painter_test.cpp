/*
 * Checks which quads the painter would leave out as out of view. One quad of side 1 is moved about
 * by the painter's transform, first with no view set and then with the camera's matrix as the
 * view.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/draw_list.h"
#include "platform/ui/paint/painter.h"

namespace hb {
namespace {

TEST(PainterTest, AViewLeavesOutOnlyWhatLiesWhollyOutsideIt) {
    // A camera at the origin looking along +z, 60 degrees high, square.
    const Mat4 toClip = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
    DrawList list;
    Painter painter(list, toClip, false);
    const Area unit{{-0.5f, -0.5f}, {0.5f, 0.5f}};
    const auto showsAt = [&](Vec3 place) {
        // MayShow takes the area in local space, so the transform has to be set before it is
        // asked.
        painter.SetTransform(glm::translate(Mat4(1), place));
        return painter.MayShow(unit);
    };
    EXPECT_TRUE(showsAt({0, 0, -10})) << "without a view, only masks leave things out";

    painter.SetView(toClip);
    const struct {
        const char* where;
        Vec3 place;
        bool shows;
    } cases[] = {
        {"ahead", {0, 0, 10}, true},
        {"across the left edge", {-5.9f, 0, 10}, true},
        {"far to the left", {-20, 0, 10}, false},
        {"far above", {0, 20, 10}, false},
        {"behind the camera", {0, 0, -10}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(showsAt(c.place), c.shows) << c.where;
}

}  // namespace
}  // namespace hb
