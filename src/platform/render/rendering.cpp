/*
 * Hooks rendering into the frame loop: registers the component types and subscribes the steps that
 * clear debug drawing, advance animation and effects, and update visibility.
 */
#include "platform/render/rendering.h"

#include "platform/render/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/camera_filter.h"
#include "platform/render/debug_draw.h"
#include "platform/render/effects/forcefield.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/effects/sprite_renderer.h"
#include "platform/render/effects/trail_renderer.h"
#include "platform/render/enabled_set.h"
#include "platform/render/gl/frame_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component_registry.h"

namespace hb {
namespace {

// Advances the enabled components of one type, each in its own guarded call named `step`.
template <class T>
void AdvanceAll(std::string_view step) {
    // Works on a copy, since advancing a component may change the enabled set. Each is checked
    // again because an earlier one may have disabled or removed it.
    for (const Ref<T>& component : std::vector(EnabledSet<T>::Items())) {
        if (component && component->IsActiveAndEnabled()) RunGuarded(step, [&] { component->Advance(); });
    }
}

}  // namespace

// Zeros while there is no frame renderer.
RenderStats Rendering::Stats() {
    const gl::FrameRenderer* renderer = gl::FrameRenderer::Current();
    return renderer ? renderer->Stats() : RenderStats{};
}

// Later calls do nothing, so no step is subscribed twice.
void InstallRendering() {
    static bool installed = false;
    if (std::exchange(installed, true)) return;
    ComponentRegistry::Add<Camera, Light, GrayScaleFilter, EarthQuakeFilter, ArcadeFilter, HexagonFilter, MeshRenderer,
                           SpriteRenderer, LineRenderer, TrailRenderer, ParticleSystem, Forcefield, Animator>();
    FrameLoop::Subscribe(FramePhase::Input, DebugDraw::Clear);
    FrameLoop::Subscribe(FramePhase::Animation, [] { AdvanceAll<Animator>("Animator"); });
    // Visibility comes last, so it is tested after particles and trails have advanced.
    FrameLoop::Subscribe(FramePhase::Effects, [] {
        AdvanceAll<ParticleSystem>("ParticleSystem");
        AdvanceAll<TrailRenderer>("TrailRenderer");
        Renderer::UpdateVisibility();
    });
}

}  // namespace hb
