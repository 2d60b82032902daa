/*
 * Moves textures and turns scenery, partly by the match camera. ScrollUV does its checks in
 * OnStart and disables itself if the graphics level, an empty material list or a missing camera
 * rules it out, so OnUpdate can use the camera unchecked. ModelFaceCameraGame asks for the camera
 * each frame instead, and skips the frames without one.
 */
#include "presentation/effects/scenery_motion.h"

#include "core/logging/debug.h"
#include "game/input/local_player.h"
#include "game/tank/interactable_tank.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/bindings.h"
#include "presentation/camera/camera_manager.h"

namespace hb {
namespace {

/// How far the camera moves while a reflection slides by once.
constexpr float kReflectionPeriod = 105;

Ref<SceneObject> MatchCamera() { return CameraManager::Instance ? CameraManager::Instance->cameraTransform : nullptr; }

}  // namespace

void TextureOffset::Describe(Bindings& bind) { HB_FIELDS(bind, tiling, offset); }

void TextureOffset::OnStart() {
    Material& material = *object->GetComponent<Renderer>()->GetMaterial();
    material.mainTextureScale = tiling;
    material.mainTextureOffset = offset;
}

void ScrollUV::Describe(Bindings& bind) {
    HB_FIELDS(bind, disableOnGfxSettings, materials, speedXY, glassMaterials);
    // OnUpdate reads speedXY by the index of the material, so lists of unequal length are refused
    // here.
    if (speedXY.size() != materials.size()) throw JsonError("expected one for each material", "speedXY");
}

void ScrollUV::OnStart() {
    if (CoversCurrentQuality(disableOnGfxSettings)) return SetEnabled(false);
    if (materials.empty()) return GiveUp("No material found for UV Scroll");
    // The materials are shared, so they may still carry offsets from earlier scrolling.
    for (const MaterialPtr& material : materials) material->mainTextureOffset = {};
    cameraTransform = MatchCamera();
    if (!cameraTransform) GiveUp("No Camera found for OnBecameVisibleGlass");
}

void ScrollUV::GiveUp(std::string_view warning) {
    SetEnabled(false);
    Debug::LogWarning(fmt::format("{} - name:{}", warning, object->name));
}

void ScrollUV::OnUpdate() {
    for (size_t i = 0; i < materials.size(); ++i) materials[i]->mainTextureOffset += speedXY[i] * Time::Delta();
    for (const Ref<MeshRenderer>& glass : glassMaterials) {
        if (!glass || !glass->IsActiveAndEnabled()) continue;
        const Vec3 eye = cameraTransform->Position();
        // Adding x and z makes the glass slide for movement along either axis: at x 30 and z 22.5
        // the offset is 52.5 / 105 = 0.5, half a texture.
        glass->GetMaterial()->mainTextureOffset = {(eye.x + eye.z) / kReflectionPeriod, 0};
    }
}

void ModelFaceCameraGame::OnUpdate() {
    if (const Ref<SceneObject> camera = MatchCamera()) object->LookAt(camera->Position());
}

void ArenaRotate::OnStart() {
    if (LocalPlayer::tank) object->LookAt(LocalPlayer::tank->object->Position());
}

void RotateBackDrop::Describe(Bindings& bind) { HB_FIELDS(bind, speed); }

// With the yaw on the left the turn is about the world's axis; on the right it would be about the
// object's own.
void RotateBackDrop::OnUpdate() { object->SetRotation(YawRotation(speed * Time::Delta()) * object->Rotation()); }

}  // namespace hb
