/*
 * Builds a fixed pool of portrait boxes once and hands them out by resolution. OnCreate publishes
 * the component through the static Instance, fills the pool and only then raises allDone, which
 * Set and RefreshTankSelector require before they touch a box. The clearing and releasing methods
 * walk the same list and do nothing while there is no Instance.
 */
#include "lounge/portraits/render_boxes.h"

#include "core/logging/debug.h"
#include "platform/io/local_store.h"
#include "platform/render/quality.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

constexpr int kLowPixels = 256;
constexpr int kMidPixels = 512;
constexpr int kHighPixels = 1024;
/// The boxes stand in a row far outside every scene, and out of each other's sight.
constexpr float kFirstX = -8000;
constexpr float kSpacing = 100;

}  // namespace

void RenderBoxes::Describe(Bindings& bind) {
    HB_FIELDS(bind, renderBox, numbersToCreateLowRes, numbersToCreateMidRes, numbersToCreateHiRes);
}

void RenderBoxes::OnCreate() {
    Instance = this;
    // Anything below the highest level counts as low graphics, not just the lowest one.
    gfxLow = LocalStore::GetInt("MyQualitySetting", Quality::Level()) < Quality::kHighest;
    AddBoxes(numbersToCreateLowRes, kLowPixels);
    AddBoxes(numbersToCreateMidRes, kMidPixels);
    AddBoxes(numbersToCreateHiRes, kHighPixels);
    allDone = true;
}

void RenderBoxes::AddBoxes(int count, int pixels) {
    for (int i = 0; i < count; ++i) {
        // The offset counts the boxes of all sizes made so far, so the row runs on from call to
        // call: after two low boxes at -8000 and -8100, the first mid box stands at -8200.
        const Vec3 position(kFirstX - kSpacing * static_cast<float>(renderBoxes.size()), 0, 0);
        const auto box = renderBox.Instantiate(position, Quat(), object)->GetComponent<RenderBox>();
        // A low box carries neither flag, which is how Set tells three sizes apart with two tests.
        box->isMidRes = pixels == kMidPixels;
        box->isHiRes = pixels == kHighPixels;
        box->thisCamera->targetTexture = std::make_shared<RenderTexture>(pixels, pixels);
        renderBoxes.push_back(box);
    }
}

Ref<RenderBox> RenderBoxes::Set(const DataSkin& skin, BitRenderBox bit) {
    if (!allDone || !Instance) {
        Debug::LogError("RenderBoxes is being accessed without setup allDone was completed");
        return {};
    }
    // High wins when both bits are present, and with neither only low boxes match. A size that has
    // run out is not replaced by another.
    const bool high = HasAny(bit, BitRenderBox::HiResolution);
    const bool mid = !high && HasAny(bit, BitRenderBox::MidResolution);
    for (const Ref<RenderBox>& box : Instance->renderBoxes) {
        if (box->isUsed || box->isHiRes != high || box->isMidRes != mid) continue;
        box->Set(skin, bit);
        return box;
    }
    return {};
}

void RenderBoxes::RefreshTankSelector(const DataSkin& skin, BitRenderBox bit) {
    if (!allDone || !Instance) {
        Debug::LogError("RenderBoxes (RefreshTankSelector) is being accessed without setup allDone was completed");
        return;
    }
    // A box that tracks nothing holds 0, and may be showing somebody else's portrait.
    if (skin.tank_id == 0) return;
    for (const Ref<RenderBox>& box : Instance->renderBoxes) {
        if (box->tank_id == skin.tank_id) return box->Set(skin, bit);
    }
}

void RenderBoxes::ClearAll() {
    if (!Instance) return;
    for (const Ref<RenderBox>& box : Instance->renderBoxes) box->Clear();
}

void RenderBoxes::ClearLow() {
    if (!Instance) return;
    for (const Ref<RenderBox>& box : Instance->renderBoxes) {
        if (!box->isHiRes) box->Clear();
    }
}

void RenderBoxes::ReleaseFree() {
    if (!Instance) return;
    for (const Ref<RenderBox>& box : Instance->renderBoxes) box->ReleasePicture();
}

}  // namespace hb
