/*
 * Bakes the mesh once on creation and builds child objects with colliders for the ground and for
 * each block that has a height. Enabling publishes the surface through `current`, where the latest
 * one enabled wins, and agents and obstacles pick up its mesh from there.
 */
#include "platform/navigation/nav_mesh_surface.h"

#include "platform/physics/collider.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

/// The ground's collider reaches far beyond the arena, so that a tap beside it still names a point.
constexpr float kGroundSide = 2000;
/// Colliders reach below the ground, so that a ray along it meets them squarely.
constexpr float kUnderground = -2;
constexpr float kPolygonWallThickness = 0.5f;

}  // namespace

std::shared_ptr<NavMesh> NavMeshSurface::CurrentMesh() { return current ? current->mesh : nullptr; }

void NavMeshSurface::Describe(Bindings& bind) { HB_FIELDS(bind, layout, groundLayer, blockLayer); }

void NavMeshSurface::OnCreate() {
    mesh = std::make_shared<NavMesh>(layout);
    AddCollider(NavShape::Box({0, 0}, Vec2(kGroundSide)), kUnderground, 0, groundLayer);
    for (const NavLayout::Block& block : layout.blocks) {
        if (block.height > 0) AddBlockColliders(block);
    }
}

void NavMeshSurface::OnEnable() { current = this; }

void NavMeshSurface::OnDisable() {
    // A surface enabled later may have taken over, and it must stay current.
    if (current == this) current = nullptr;
}

// Boxes and circles get one collider. A polygon gets a thin wall along each edge, starting from
// its last point so that the outline closes.
void NavMeshSurface::AddBlockColliders(const NavLayout::Block& block) {
    if (block.shape.form != NavShape::Form::Polygon) {
        AddCollider(block.shape, kUnderground, block.height, blockLayer);
        return;
    }
    Vec2 from = block.shape.outline.back();
    for (Vec2 to : block.shape.outline) {
        const Vec2 edge = to - from;
        const NavShape wall =
            NavShape::Box((from + to) / 2.0f, {kPolygonWallThickness, Length(edge)}, YawOf({edge.x, 0, edge.y}));
        AddCollider(wall, kUnderground, block.height, blockLayer);
        from = to;
    }
}

// Any shape but a box becomes a pillar, so polygons must be split up first. From -2 to 10, the
// part is 12 high and centred at 4.
void NavMeshSurface::AddCollider(const NavShape& shape, float bottom, float top, int layer) {
    const Ref<SceneObject> part =
        SceneObject::Create(layer == groundLayer ? "GroundCollider" : "BlockCollider", object);
    part->SetLayer(layer);
    part->SetPosition({shape.center.x, (bottom + top) / 2, shape.center.y});
    part->SetYaw(shape.yaw);
    if (shape.form == NavShape::Form::Box) {
        part->AddComponent<BoxCollider>()->SetSize({shape.size.x, top - bottom, shape.size.y});
        return;
    }
    const Ref<CapsuleCollider> pillar = part->AddComponent<CapsuleCollider>();
    pillar->SetRadius(shape.radius);
    // The round caps take one radius at each end, so the straight side still spans bottom to top:
    // 12 high with radius 3 makes 18.
    pillar->SetHeight(top - bottom + 2 * shape.radius);
}

}  // namespace hb
