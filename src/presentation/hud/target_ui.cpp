/*
 * One marker moves from target to target as the target's child, so it follows without being placed
 * each frame. Set makes it if missing, sizes and attaches it, and SetActive shows or hides it.
 * Both do nothing before OnCreate sets Instance.
 */
#include "presentation/hud/target_ui.h"

#include "game/interactable/interactable.h"
#include "game/interactable/interactable_state.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

constexpr float kMarkerHeight = 73;

}  // namespace

void TargetUI::Describe(Bindings& bind) { HB_FIELDS(bind, markerTemplate); }

void TargetUI::OnCreate() {
    Instance = this;
    Init();
}

void TargetUI::Init() {
    if (!transformFX) transformFX = markerTemplate.InstantiateInactive(object);
}

void TargetUI::SetActive(bool value) {
    if (!Instance || !Instance->transformFX || !Instance->IsActiveAndEnabled()) return;
    SceneObject& marker = *Instance->transformFX;
    // A hidden marker goes back under this object, so that it does not perish with the target it
    // leaves.
    if (!value && marker.Parent() != Instance->object) marker.SetParent(Instance->object, KeepPose::Local);
    marker.SetActive(value);
}

void TargetUI::Set(Interactable* targetInteractable) {
    if (!Instance) return;
    Instance->Init();
    Instance->target = targetInteractable;
    if (targetInteractable != nullptr) {
        const float width = targetInteractable->targetSelectorScale;
        Instance->transformFX->SetLocalScale({width, kMarkerHeight, width});
        Instance->transformFX->SetParent(targetInteractable->object, KeepPose::Local);
    }
    SetActive(targetInteractable != nullptr);
}

void TargetUI::OnLateUpdate() {
    // Set also empties target, so this passes once per fall.
    if (target && !Extensions::IsAlive(target)) Set(nullptr);
}

}  // namespace hb
