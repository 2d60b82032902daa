/*
 * Puts a tank's portrait on an image, from a cache that asks for a render box only when a look has
 * no picture yet.
 */
#include "presentation/pages/match_portraits.h"

#include "game/tank/interactable_tank.h"
#include "lounge/portraits/render_boxes.h"
#include "platform/ui/image.h"
#include "presentation/appearance/appearance.h"

namespace hb {

void MatchPortraits::Show(RawImage& image, const InteractableTank& tank) {
    // A new look adds an empty entry; without a box it stays empty, and the next call tries again.
    TexturePtr& portrait = portraits[{tank.id, Appearance::PackSkin(tank.mySkin)}];
    if (!portrait) {
        DataSkin skin = tank.mySkin;
        skin.tank_id = tank.id;
        if (const Ref<RenderBox> box = RenderBoxes::Set(skin, BitRenderBox::GenericIcon)) portrait = box->Picture();
    }
    image.texture = portrait;
    image.SetEnabled(portrait != nullptr);
}

}  // namespace hb
