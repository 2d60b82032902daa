#include "lounge/portraits/render_box.h"

#include <vector>

#include "core/logging/debug.h"
#include "game/game_x.h"
#include "lounge/portraits/is_loaded.h"
#include "lounge/portraits/portrait_cache.h"
#include "lounge/portraits/render_boxes.h"
#include "platform/io/local_files.h"
#include "platform/render/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model/mesh.h"
#include "platform/scene/bindings.h"
#include "presentation/appearance/tank_model.h"

namespace hb {
namespace {

constexpr int kStepMs = 101;
/// The share of the picture's half, on each side, that is left clear around the model.
constexpr float kMargin = 0.08F;
/// The corners of the polygon that stands for the circle that a turning model sweeps.
constexpr int kSweepCorners = 16;

void Pose(SceneObject& model, BitRenderBox bit) {
    const auto animator = model.GetComponent<Animator>();
    if (!animator) return;
    if (HasAny(bit, BitRenderBox::PoseLeftAnimation)) {
        animator->Play("PoseL");
    } else if (RenderBoxes::gfxLow || HasAny(bit, BitRenderBox::PoseRightAnimation)) {
        animator->Play("PoseR");
    }
}

}  // namespace

void RenderBox::Describe(Bindings& bind) { HB_FIELDS(bind, thisCamera, modelTransform); }

void RenderBox::Set(const DataSkin& skin, BitRenderBox bit) {
    ++ticket;
    isUsed = true;
    pictured.Clear();
    SetLive(false);
    if (HasAny(bit, BitRenderBox::TrackSelector)) tank_id = skin.tank_id;
    DestroyModelChildren();
    object->SetActive(true);
    // The caller shows the texture at once, and must not show the last user's tank in it.
    if (std::exchange(holdsPicture, false)) thisCamera->Render();

    const Ref<SceneObject> model = TankModel::CreateForDisplay(skin, GameX::materialLevelLounge, *modelTransform);
    if (!model) return ProcessDelay(bit);
    Pose(*model, bit);
    TankModel::Paint(*model, skin, GameX::materialLevelLounge);
    Photograph(model, PortraitCache::FileName(skin), bit);
}

void RenderBox::Clear() {
    ++ticket;
    pictured.Clear();
    SetLive(false);
    tank_id = 0;
    ProcessDelay(BitRenderBox::Recycling);
}

void RenderBox::ReleasePicture() {
    if (isUsed || !(isHiRes || isMidRes) || !thisCamera || !thisCamera->targetTexture) return;
    thisCamera->targetTexture->Release();
    holdsPicture = false;
}

Task<> RenderBox::Photograph(Ref<SceneObject> model, std::string filename, BitRenderBox bit) {
    const uint32_t mine = ticket;
    const Ref<IsLoaded> loaded = model->GetComponent<IsLoaded>();
    do {
        co_await Delay(kStepMs);
        if (!IsAlive() || ticket != mine) co_return;
    } while (loaded && !loaded->andReady);

    Frame(*model, !HasAny(bit, BitRenderBox::DestroyModel | BitRenderBox::HideCamera));
    thisCamera->Render();
    holdsPicture = true;
    if (pictured.HasListeners()) {
        const auto copy =
            std::make_shared<Texture>(thisCamera->targetTexture->ReadPixels(), TextureOptions{.mipmaps = true});
        std::exchange(pictured, {}).Raise(copy);
    }
    if (!HasAny(bit, BitRenderBox::DestroyModel | BitRenderBox::HideCamera)) {
        // A live portrait: the model stays up for its user to turn.
        if (HasAny(bit, BitRenderBox::Recycling)) isUsed = false;
    } else if (HasAny(bit, BitRenderBox::SaveToDisk)) {
        Save(filename, bit);
    } else {
        ProcessDelay(bit);
    }
}

void RenderBox::Save(const std::string& filename, BitRenderBox bit) {
    const std::string png = thisCamera->targetTexture->ReadPixels().EncodePng();
    if (!LocalFiles::Write(PortraitCache::Folder() / filename, png))
        Debug::Log("Could not keep the portrait " + filename);
    ProcessDelay(bit);
}

void RenderBox::ProcessDelay(BitRenderBox bit) {
    DestroyModelChildren();
    if (HasAny(bit, BitRenderBox::Recycling)) isUsed = false;
    object->SetActive(false);
}

void RenderBox::SetLive(bool value) {
    if (thisCamera) thisCamera->SetEnabled(value && object->IsActiveInHierarchy());
}

void RenderBox::Frame(SceneObject& model, bool turning) {
    // The corners of every part's own box, turned with it: far closer than the box around it in the world's axes.
    std::vector<Vec3> corners;
    for (const Ref<Renderer>& renderer : model.GetComponentsInChildren<Renderer>()) {
        if (!renderer->IsEnabled()) continue;
        const Ref<MeshRenderer> mesh = renderer.As<MeshRenderer>();
        const Bounds bounds = mesh && mesh->mesh ? mesh->mesh->LocalBounds() : renderer->WorldBounds();
        if (bounds.IsEmpty()) continue;
        const Mat4 toWorld = mesh && mesh->mesh ? mesh->object->WorldMatrix() : Mat4(1);
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point((corner & 1) != 0 ? bounds.max.x : bounds.min.x,
                             (corner & 2) != 0 ? bounds.max.y : bounds.min.y,
                             (corner & 4) != 0 ? bounds.max.z : bounds.min.z);
            corners.emplace_back(toWorld * Vec4(point, 1));
        }
    }
    if (corners.empty()) return;
    // A model that its user turns about its holder's upright axis is framed by the upright cylinder that it sweeps,
    // so that it stays whole at any angle; a polygon whose sides touch the circle holds it.
    if (turning) {
        float radius = 0;
        float low = INFINITY;
        float high = -INFINITY;
        for (const Vec3& corner : corners) {
            const Vec3 local = modelTransform->InverseTransformPoint(corner);
            radius = std::max(radius, std::hypot(local.x, local.z));
            low = std::min(low, local.y);
            high = std::max(high, local.y);
        }
        const float reach = radius / std::cos(kPi / kSweepCorners);
        corners.clear();
        for (int corner = 0; corner < kSweepCorners; ++corner) {
            const float angle = 2 * kPi * static_cast<float>(corner) / kSweepCorners;
            for (const float height : {low, high}) {
                corners.push_back(
                    modelTransform->TransformPoint({reach * std::sin(angle), height, reach * std::cos(angle)}));
            }
        }
    }

    SceneObject& eye = *thisCamera->object;
    const Vec3 forward = eye.Forward();
    const Vec3 right = eye.Right();
    const Vec3 up = eye.Up();
    const Region pixels = thisCamera->PixelRect();
    const float aspect = pixels.height > 0 ? pixels.width / pixels.height : 1;
    const float tangent = std::tan(thisCamera->fieldOfView * kDegToRad / 2) * (1 - kMargin);
    Bounds around;
    for (const Vec3& corner : corners) around.Encapsulate(corner);
    Vec3 centre = around.Center();
    float distance = 0;
    float extent = 0;
    // The camera stands on the line through the centre where every point lies inside the view: its distance across,
    // over its depth, is within the view's slope. For a still, a second pass moves the centre to the middle of what
    // it sees; a turning model keeps its axis in the middle, so that it does not wander as it turns.
    for (int pass = 0; pass < 2; ++pass) {
        distance = 0;
        extent = 0;
        for (const Vec3& corner : corners) {
            const Vec3 point = corner - centre;
            const float across = std::max(std::abs(glm::dot(point, right)) / aspect, std::abs(glm::dot(point, up)));
            distance = std::max(distance, across / tangent - glm::dot(point, forward));
            extent = std::max(extent, Length(point));
        }
        if (pass == 1 || turning) break;
        Vec2 lowest(INFINITY);
        Vec2 highest(-INFINITY);
        for (const Vec3& corner : corners) {
            const Vec3 point = corner - centre;
            const float depth = distance + glm::dot(point, forward);
            const Vec2 seen = Vec2(glm::dot(point, right), glm::dot(point, up)) / depth;
            lowest = glm::min(lowest, seen);
            highest = glm::max(highest, seen);
        }
        const Vec2 middle = (lowest + highest) / 2.0F * distance;
        centre += right * middle.x + up * middle.y;
    }
    eye.SetPosition(centre - forward * distance);
    thisCamera->nearClip = std::max(0.1F, distance - extent - 1);
    thisCamera->farClip = distance + extent + 1;
    thisCamera->shadowDistance = thisCamera->farClip;
}

void RenderBox::DestroyModelChildren() { TankModel::RemoveAll(*modelTransform); }

}  // namespace hb
