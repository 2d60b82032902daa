/*
 * Passes a renderer's visibility changes on to switches for animators and glass. VisibilitySwitch
 * subscribes at creation and calls OnVisible, which each subclass overrides. Disabling a switch
 * leaves the subscription in place but stops the calls, so it no longer touches what it controls.
 */
#include "presentation/effects/visibility_switches.h"

#include "core/logging/debug.h"
#include "platform/render/animation/animator.h"
#include "platform/render/renderer.h"
#include "platform/scene/bindings.h"

namespace hb {

void VisibilitySwitch::OnCreate() {
    const Ref<Renderer> renderer = object->GetComponent<Renderer>();
    if (!renderer) return;
    renderer->visibilityChanged.Add(this, [this](bool visible) {
        if (IsEnabled()) OnVisible(visible);
    });
}

void OnBecameVisibleAnimator::Describe(Bindings& bind) { HB_FIELDS(bind, disableAnimatorOnGfxSettings, animator); }

void OnBecameVisibleAnimator::OnCreate() {
    // This override replaces the base's OnCreate, which does the subscribing, so that has to be
    // called here.
    VisibilitySwitch::OnCreate();
    if (!animator) {
        Debug::LogWarning("No Animator found on " + object->name);
        SetEnabled(false);
    }
    if (!CoversCurrentQuality(disableAnimatorOnGfxSettings)) return;
    // At these levels the animator goes for good, and the switch, with nothing left to control,
    // goes with it.
    if (animator) animator->Destroy();
    Destroy();
}

void OnBecameVisibleAnimator::OnVisible(bool visible) {
    if (animator) animator->SetEnabled(visible);
}

void OnBecameVisibleGlass::Describe(Bindings& bind) { HB_FIELDS(bind, glass, disableOnGfxSettings); }

void OnBecameVisibleGlass::OnStart() {
    if (CoversCurrentQuality(disableOnGfxSettings)) SetEnabled(false);
}

void OnBecameVisibleTankAnimator::Describe(Bindings& bind) { HB_FIELDS(bind, pose, animator); }

void OnBecameVisibleTankAnimator::OnVisible(bool visible) {
    if (animator) {
        animator->SetEnabled(visible);
    } else {
        Debug::LogWarning("Missing animator: " + object->name);
    }
}

}  // namespace hb
