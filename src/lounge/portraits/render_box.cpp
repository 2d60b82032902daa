#include "lounge/portraits/render_box.h"

#include "core/logging/debug.h"
#include "game/game_x.h"
#include "lounge/portraits/is_loaded.h"
#include "lounge/portraits/portrait_cache.h"
#include "lounge/portraits/render_boxes.h"
#include "platform/io/local_files.h"
#include "platform/render/animation/animator.h"
#include "platform/scene/bindings.h"
#include "presentation/appearance/tank_model.h"

namespace hb {
namespace {

constexpr int kStepMs = 101;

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

void RenderBox::DestroyModelChildren() { TankModel::RemoveAll(*modelTransform); }

}  // namespace hb
