/*
 * Finds the camera once at start and turns the object towards its current position at each update.
 */
#include "lounge/models/model_face_camera.h"

#include "platform/scene/scenes.h"

namespace hb {

void ModelFaceCamera::OnStart() {
    if (const Ref<SceneObject> found = Scenes::Find("CameraUI")) cameraUI = found->GetComponent<Camera>();
}

void ModelFaceCamera::OnUpdate() {
    if (cameraUI) object->LookAt(cameraUI->object->Position());
}

}  // namespace hb
