/*
 * Dresses the arena once, on creation, from the layout held by the navigation surface. The ground
 * outline gives the floor mesh and the stretches along which rim pieces are laid, and each block
 * whose kind has a prop gets that model, stretched to fit. Everything placed becomes a child of
 * this object.
 */
#include "presentation/arena/arena_dressing.h"

#include "platform/navigation/nav_mesh_surface.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/bindings.h"
#include "presentation/arena/ground_plan.h"

namespace hb {

HB_RECORD(ArenaDressing::Prop, kind, model, size)

void ArenaDressing::Describe(Bindings& bind) { HB_FIELDS(bind, surface, floor, rim, rimLength, props); }

void ArenaDressing::OnCreate() {
    floor->mesh = BuildFloor(surface->layout.ground);
    if (!rim.empty()) LineRim();
    for (const NavLayout::Block& block : surface->layout.blocks) {
        const auto prop = std::ranges::find(props, block.kind, &Prop::kind);
        if (prop != props.end()) Dress(block, *prop);
    }
}

void ArenaDressing::LineRim() const {
    // Counts across all stretches, so the turn of the rim models carries on round corners instead
    // of starting again.
    size_t placed = 0;
    for (const auto& [from, to] : TraceRim(surface->layout.ground)) {
        // Pieces are stretched or squeezed to fill the side exactly: 40 units at a `rimLength` of
        // 14 round to 3 pieces of 13.33, scaled to 0.95 along z. A side of 5 would round to 0, so
        // it gets one piece at 0.36.
        const int count = std::max(1, TruncateToInt(std::round(Distance(from, to) / rimLength)));
        const Vec3 step = (to - from) / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            const Vec3 middle = from + step * (static_cast<float>(i) + 0.5F);
            const Ref<SceneObject> piece = rim[placed++ % rim.size()].Instantiate(middle, LookRotation(step), object);
            piece->SetLocalScale({1, 1, Length(step) / rimLength});
        }
    }
}

void ArenaDressing::Dress(const NavLayout::Block& block, const Prop& prop) const {
    const NavShape& shape = block.shape;
    const bool isBox = shape.form == NavShape::Form::Box;
    const Vec2 middle = (shape.Min() + shape.Max()) / 2.0F;
    Vec2 footprint = isBox ? shape.size : shape.Max() - shape.Min();
    float yaw = isBox ? shape.yaw : 0;
    // Props have their longer side along x, so a box of 4 by 10 at yaw 30 becomes 10 by 4 at yaw
    // 120. A circle has no longer side, and rounding in its bounds must not turn it.
    if (shape.form != NavShape::Form::Circle && footprint.y > footprint.x) {
        std::swap(footprint.x, footprint.y);
        yaw += 90;
    }
    const Ref<SceneObject> model = prop.model.Instantiate({middle.x, 0, middle.y}, YawRotation(yaw), object);
    // A block without a height keeps the prop's own: both values are then `size.y`, which makes
    // the vertical scale 1.
    model->SetLocalScale(Vec3(footprint.x, block.height > 0 ? block.height : prop.size.y, footprint.y) / prop.size);
}

}  // namespace hb
