/*
 * Finds named parts of a skin at start and then turns, scrolls, swaps or attaches them.
 * PartRotator holds the part and its accumulated turn, and its subclasses feed Turn an angle each
 * frame. Wheels and tracks take their speed from the NavMeshAgent. Where a lookup found nothing,
 * the member stays null and the frame methods change nothing.
 */
#include "presentation/effects/model_parts.h"

#include "platform/navigation/nav_mesh_agent.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

constexpr float kWheelDegreesPerUnit = 12;
/// For each frame and unit of speed.
constexpr float kTrackScroll = 0.027F;

// Hidden meshes count too, so SwapTracks can find and show a track that the skin keeps inactive.
// Of two with the same name the first is taken.
Ref<MeshRenderer> FindMesh(const SceneObject& model, const std::string& name) {
    for (const Ref<MeshRenderer>& mesh : model.GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        if (mesh->object->name == name) return mesh;
    }
    return {};
}

}  // namespace

void PartRotator::Describe(Bindings& bind) { HB_FIELDS(bind, linkToMeshName); }

void PartRotator::OnStart() {
    transformRotate = object->FindDescendant(linkToMeshName);
    if (transformRotate) restRotation = transformRotate->LocalRotation();
}

void PartRotator::Turn(Vec3 degrees) {
    if (!transformRotate) return;
    // Normalizing each time keeps rounding errors from adding up into a quaternion that is no
    // longer a pure rotation.
    turn = glm::normalize(turn * Euler(degrees));
    transformRotate->SetLocalRotation(turn * restRotation);
}

void VelocityRotate::OnStart() {
    // Finds the part; without this call Turn would have nothing to rotate.
    PartRotator::OnStart();
    agent = object->GetComponentInParent<NavMeshAgent>();
}

void VelocityRotate::OnLateUpdate() {
    const float speed = agent ? Length(agent->Velocity()) : 0;
    // At speed 5 a frame of 0.02 seconds turns the wheel by 5 * 0.02 * 12 = 1.2 degrees.
    if (speed > 0) Turn(kRight * speed * Time::Delta() * kWheelDegreesPerUnit);
}

void RotateMesh::Describe(Bindings& bind) {
    PartRotator::Describe(bind);
    HB_FIELDS(bind, speed);
}

void RotateMesh::OnUpdate() { Turn(kForward * speed * Time::Delta()); }

void VelocityUV::Describe(Bindings& bind) { HB_FIELDS(bind, linkToMeshName); }

void VelocityUV::OnStart() {
    agent = object->GetComponentInParent<NavMeshAgent>();
    if (const Ref<MeshRenderer> track = FindMesh(*object, linkToMeshName)) material = track->GetMaterial();
}

void VelocityUV::OnUpdate() {
    if (!agent || !material) return;
    material->mainTextureOffset = {0, material->mainTextureOffset.y + Length(agent->Velocity()) * kTrackScroll};
}

void SwapTracks::Describe(Bindings& bind) { HB_FIELDS(bind, lowModel, highModel); }

void SwapTracks::OnStart() {
    if (const Ref<MeshRenderer> low = FindMesh(*object, lowModel)) {
        low->object->tag = "TrackAnimUV";
        low->object->SetActive(true);
    }
    if (const Ref<MeshRenderer> high = FindMesh(*object, highModel)) high->object->SetActive(false);
}

void ObjectMoveToMeshName::Describe(Bindings& bind) { HB_FIELDS(bind, linkMeshName, offsetFromMesh, objectToMove); }

void ObjectMoveToMeshName::OnStart() {
    if (const Ref<SceneObject> part = object->FindDescendant(linkMeshName)) {
        objectToMove->SetLocalPosition(offsetFromMesh);
        // Keeping the local pose makes the offset just set count from the part, not from the
        // former parent.
        objectToMove->SetParent(part, KeepPose::Local);
    }
    SetEnabled(false);
}

}  // namespace hb
