/*
 * Records where the object has been as ageing marks, which `WorldPoints` turns into the ribbon's
 * path, starting at the object itself. `Advance` ages the old marks before adding a new one, so
 * ages never fall towards the back.
 */
#include "platform/render/effects/trail_renderer.h"

#include "platform/render/enabled_set.h"
#include "platform/scene/bindings.h"

namespace hb {

void TrailRenderer::Advance() {
    for (Mark& mark : marks) mark.age += Time::Delta();
    const Vec3 position = object->Position();
    if (marks.empty() || Distance(marks.front().position, position) >= minDistance) marks.push_front({position});
    // One expired mark is kept, so that the tail can slide away from it smoothly.
    while (marks.size() > 1 && marks[marks.size() - 2].age >= time) marks.pop_back();
}

std::vector<Vec3> TrailRenderer::WorldPoints() const {
    if (marks.empty()) return {};
    Mark newer{object->Position()};
    std::vector<Vec3> points{newer.position};
    for (const Mark& mark : marks) {
        // An expired mark is replaced by the place where the age equals `time`: with 0.4, between
        // ages 0.3 and 0.5, that is halfway.
        points.push_back(mark.age <= time
                             ? mark.position
                             : Lerp(newer.position, mark.position, InverseLerp(newer.age, mark.age, time)));
        newer = mark;
    }
    return points;
}

void TrailRenderer::Describe(Bindings& bind) {
    RibbonRenderer::Describe(bind);
    HB_FIELDS(bind, time, minDistance);
}

void TrailRenderer::OnEnable() {
    RibbonRenderer::OnEnable();
    EnabledSet<TrailRenderer>::Add(this);
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    EnabledSet<TrailRenderer>::Remove(this);
    // Otherwise enabling it again elsewhere would draw a ribbon from the old place.
    Clear();
}

}  // namespace hb
