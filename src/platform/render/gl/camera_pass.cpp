#include "platform/render/gl/camera_pass.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/debug_draw.h"
#include "platform/render/enabled_set.h"
#include "platform/render/quality.h"

namespace hb::gl {
namespace {

constexpr int kShadowMapSize = 1024;
/// How far towards the sun, beyond the view, something may stand and still cast its shadow into it.
constexpr float kCasterReach = 150;

/// Brings copies of a mesh together. Small meshes come first: they hide parts of the ground, which is then not shaded.
void SortForInstancing(std::vector<MeshDraw>& draws) {
    std::ranges::stable_sort(draws, {}, [](const MeshDraw& draw) {
        return std::tuple(SqrLength(draw.mesh->LocalBounds().Size()), draw.mesh, draw.material->mainTexture.get());
    });
}

/// The box, in the light's space, round the part of `receivers` that the camera sees within its shadow distance.
Bounds ShadowedRegion(const Camera& camera, const Bounds& receivers, const Mat4& toLight) {
    const float far = std::min(camera.shadowDistance, receivers.Transformed(camera.ViewMatrix()).max.z);
    const Region pixels = camera.PixelRect();
    Bounds region;
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = pixels.Origin() + corner * pixels.Size();
        const Vec3 from = camera.ScreenToWorldPoint({point, camera.nearClip});
        const Vec3 to = camera.ScreenToWorldPoint({point, far});
        const bool descends = to.y < from.y && from.y > receivers.max.y;
        for (const auto& [end, height] : {std::pair(from, receivers.max.y), {to, receivers.min.y}}) {
            region.Encapsulate(
                Vec3(toLight * Vec4(descends ? Lerp(from, to, InverseLerp(from.y, to.y, height)) : end, 1)));
        }
    }
    const Bounds limit = receivers.Transformed(toLight);
    return {glm::max(region.min, limit.min), glm::min(region.max, limit.max)};
}

}  // namespace

void CameraPass::Draw(Camera& camera, const Target& target) {
    const SceneObject& eye = *camera.object;
    const Viewpoint viewpoint{eye.Position(), eye.Right(), eye.Up(), eye.Forward()};
    Pass pass{.target = target,
              .viewport = camera.PixelRect(),
              .viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix(),
              .eye = viewpoint.position,
              .lighting = Light::For(camera)};
    Gather(camera, Frustum(pass.viewProjection));
    if (Quality::Level() > 0 && pass.lighting.shadows && camera.shadowDistance > 0) {
        pass.shadows = DrawShadows(camera, pass.lighting);
    }
    painter.Begin(pass, camera.clearsColor ? &camera.backgroundColor : nullptr);
    DrawSolids();

    // Back to front by the farthest reach of each box, not its centre: a marker that lies wide on the ground has its
    // centre nearer than a line or spark that stands above its far part, and would be drawn over it.
    std::ranges::stable_sort(visible, {}, [&](const Item& item) {
        const float reach = Dot(item.bounds.Extents(), glm::abs(viewpoint.forward));
        return std::pair(item.renderer->order, -(Dot(item.bounds.Center(), viewpoint.forward) + reach));
    });
    const auto order = [](const Item& item) { return item.renderer->order; };
    const auto drawOrders = [&](auto first, auto last) {
        while (first != last) {
            const auto end = std::ranges::upper_bound(first, last, order(*first), {}, order);
            DrawBlended({first, end}, viewpoint);
            first = end;
        }
    };
    const auto overCanvases = std::ranges::upper_bound(visible, 0, {}, order);
    drawOrders(visible.begin(), overCanvases);
    DrawExtras(camera, viewpoint);
    drawOrders(overCanvases, visible.end());
}

void CameraPass::Gather(const Camera& camera, const Frustum& frustum) {
    onLayers.clear();
    visible.clear();
    for (const Ref<Renderer>& renderer : EnabledSet<Renderer>::Items()) {
        if (!camera.SeesLayer(renderer->object->Layer())) continue;
        onLayers.push_back({renderer, renderer->WorldBounds()});
        if (frustum.Touches(onLayers.back().bounds)) visible.push_back(onLayers.back());
    }
}

Shadows CameraPass::DrawShadows(const Camera& camera, const Lighting& lighting) {
    Bounds receivers;
    for (const Item& item : visible) {
        if (item.renderer->IsLitSolid()) receivers.Encapsulate(item.bounds);
    }
    if (receivers.IsEmpty()) return {};
    const Mat4 toLight = glm::mat4_cast(Inverse(LookRotation(lighting.direction)));
    const Bounds region = ShadowedRegion(camera, receivers, toLight);
    const float wanted = std::max(region.Size().x, region.Size().y);
    if (region.IsEmpty() || !(wanted > 0)) return {};

    // The map changes size in steps and moves by whole texels, so that shadows stand still while the camera moves.
    constexpr float kStepsPerDoubling = 3;
    constexpr float kInnerSize = kShadowMapSize - 2;
    const float side = std::exp2(std::ceil(std::log2(wanted * 1.01f) * kStepsPerDoubling) / kStepsPerDoubling);
    const float texel = side / kInnerSize;
    const Vec2 low = glm::round(Vec2(region.Center()) / texel) * texel - side / 2;
    const auto projection = [&](Vec2 from, Vec2 to) {
        return glm::orthoLH_NO(from.x, to.x, from.y, to.y, region.min.z - kCasterReach, region.max.z + 1) * toLight;
    };

    const Frustum lit(projection(Vec2(region.min), Vec2(region.max)));
    draws.clear();
    for (const Item& item : onLayers) {
        const Renderer& renderer = *item.renderer;
        // A flat floor has nothing below it to shade, and would fill the whole map.
        if (item.bounds.max.y <= receivers.min.y) continue;
        if (renderer.castShadows && renderer.IsLitSolid() && lit.Touches(item.bounds)) renderer.AddMeshes(draws);
    }
    if (draws.empty()) return {};
    SortForInstancing(draws);

    if (!shadowMap) shadowMap.emplace(glm::ivec2(kShadowMapSize), Framebuffer::Format::Shadow);
    const Target target{.framebuffer = shadowMap->Id(), .size = Vec2(kShadowMapSize)};
    painter.Begin({.target = target,
                   .viewport = {0, 0, kShadowMapSize, kShadowMapSize},
                   .viewProjection = projection(low, low + side)},
                  nullptr);
    // The outermost texels stay clear, so that all that lies beyond the map is lit.
    glViewport(1, 1, kShadowMapSize - 2, kShadowMapSize - 2);
    painter.DrawDepth(draws);
    const Mat4 toMap = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
    return {&*shadowMap, toMap * projection(low - texel, low + side + texel), texel};
}

void CameraPass::DrawSolids() {
    draws.clear();
    for (const Item& item : visible) {
        if (item.renderer->SharedMaterial()->blend == Blend::Opaque) item.renderer->AddMeshes(draws);
    }
    SortForInstancing(draws);
    painter.DrawMeshes(draws);
}

void CameraPass::DrawBlended(std::span<const Item> items, const Viewpoint& viewpoint) {
    draws.clear();
    for (const Item& item : items) {
        if (item.renderer->SharedMaterial()->blend != Blend::Opaque) item.renderer->AddMeshes(draws);
    }
    std::erase_if(draws, [](const MeshDraw& draw) { return draw.material->PackedSurface().tint.a == 0; });
    painter.DrawMeshes(draws);

    // Effects with a texture of their own come last, so that they do not cut the shared batch in pieces.
    triangles.Clear();
    for (bool textured : {false, true}) {
        for (const Item& item : items) {
            const bool hasTexture = item.renderer->SharedMaterial()->mainTexture != nullptr;
            if (hasTexture == textured) item.renderer->AddTriangles(viewpoint, triangles);
        }
    }
    painter.DrawTriangles(triangles);
}

void CameraPass::DrawExtras(Camera& camera, const Viewpoint& viewpoint) {
    triangles.Clear();
    Rendering::DrawingCamera.Raise(camera, triangles);
    if (&camera == Camera::Main()) {
        const float pixelSize = 2 * std::tan(camera.fieldOfView * kDegToRad / 2) / camera.PixelRect().height;
        DebugDraw::AddTriangles(viewpoint, pixelSize, triangles);
    }
    painter.DrawTriangles(triangles);
}

}  // namespace hb::gl
