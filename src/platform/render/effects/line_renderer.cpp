/*
 * Supplies the ribbon with its points in world space, converting a copy so that the stored ones
 * stay as they were set.
 */
#include "platform/render/effects/line_renderer.h"

#include "platform/scene/bindings.h"

namespace hb {

std::vector<Vec3> LineRenderer::WorldPoints() const {
    std::vector<Vec3> placed = points;
    if (!worldSpace) {
        for (Vec3& point : placed) point = object->TransformPoint(point);
    }
    return placed;
}

void LineRenderer::Describe(Bindings& bind) {
    RibbonRenderer::Describe(bind);
    HB_FIELDS(bind, points, worldSpace);
}

}  // namespace hb
