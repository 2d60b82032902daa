/*
 * Tells listeners when renderers come into or leave the view of the enabled cameras, and gives a
 * renderer its own material once someone wants to change it.
 */
#include "platform/render/renderer.h"

#include "platform/render/cached_field.h"
#include "platform/render/camera.h"
#include "platform/render/enabled_set.h"

namespace hb {

const MaterialPtr& Renderer::GetMaterial() {
    if (material->IsShared()) material = material->Clone();
    return material;
}

void Renderer::UpdateVisibility() {
    // Without listeners no camera matrices are computed. The list holds its own references, since
    // a listener may enable or disable renderers.
    std::vector<Ref<Renderer>> watched;
    for (const Ref<Renderer>& renderer : EnabledSet<Renderer>::Items()) {
        if (renderer->visibilityChanged.HasListeners()) watched.push_back(renderer);
    }
    if (watched.empty()) return;

    std::vector<std::pair<Ref<Camera>, Frustum>> views;
    for (const Ref<Camera>& camera : EnabledSet<Camera>::Items()) {
        views.emplace_back(camera, Frustum(camera->ProjectionMatrix() * camera->ViewMatrix()));
    }
    for (const Ref<Renderer>& renderer : watched) {
        // An earlier listener may have disabled this one.
        if (!renderer->IsActiveAndEnabled()) continue;
        const Bounds bounds = renderer->WorldBounds();
        renderer->SetVisible(std::ranges::any_of(views, [&](const auto& view) {
            return view.first->SeesLayer(renderer->object->Layer()) && view.second.Touches(bounds);
        }));
    }
}

void Renderer::SetVisible(bool value) {
    // Stored before raising, so a listener that causes the same value again raises nothing.
    if (std::exchange(visible, value) != value) visibilityChanged.Raise(value);
}

void Renderer::Describe(Bindings& bind) {
    HB_FIELDS(bind, order, castShadows);
    CachedField(bind, "material", material);
    // Turns a null material into the default.
    SetMaterial(material);
}

void Renderer::OnEnable() { EnabledSet<Renderer>::Add(this); }

void Renderer::OnDisable() {
    EnabledSet<Renderer>::Remove(this);
    // UpdateVisibility no longer visits it, so the last notice is raised here.
    SetVisible(false);
}

}  // namespace hb
