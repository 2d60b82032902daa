#include "lounge/garage/page_garage_skin.h"

#include "lounge/audio/audio_2d.h"
#include "lounge/portraits/portrait_cache.h"
#include "lounge/portraits/render_boxes.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/appearance/appearance.h"

namespace hb {

void PageGarageSkin::Describe(Bindings& bind) {
    HB_FIELDS(bind, imageTank, imageFrame, textTitle);
    HB_ACTIONS(bind, Set);
}

void PageGarageSkin::ShowPortrait() {
    if (const TexturePtr cached = PortraitCache::Load(skin)) {
        imageTank->texture = cached;
        return;
    }
    const Ref<RenderBox> box = RenderBoxes::Set(skin, BitRenderBox::GarageSkin);
    if (!box) return;
    imageTank->texture = box->Picture();
    // The box goes back to the pool once the file is written, and its next portrait must not show here.
    box->pictured.Add(this, [this](TexturePtr picture) { imageTank->texture = std::move(picture); });
}

void PageGarageSkin::Set() {
    Audio2D::PlayOneShot(Audio2D::kPick);
    Appearance::SetLoungeSkin(skin);
    RenderBoxes::RefreshTankSelector(skin, BitRenderBox::MyTankSelector);
}

}  // namespace hb
