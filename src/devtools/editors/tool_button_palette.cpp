/*
 * Paints a palette's button and carries its press to whichever tool is open. Show fills in the
 * row, while SetChosen and SetSelected mark the button later. A press goes to ToolPalette when
 * there is one, and otherwise to the model in the viewer.
 */
#include "devtools/editors/tool_button_palette.h"

#include "devtools/editors/admin_tank_selector.h"
#include "devtools/editors/palette_colours.h"
#include "devtools/editors/tool_palette.h"
#include "devtools/viewer/camera_orbit.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/appearance/appearance_palette.h"

namespace hb {
namespace {

constexpr Vec3 kNormalScale{1, 1, 1};
constexpr Vec3 kMarkedScale{1, 1.17F, 1};
constexpr Color kSelectedGrey{0.5F, 0.5F, 0.5F, 1};
constexpr Color kActiveBlack{0, 0, 0, 1};
constexpr Color kInactiveRed{1, 0, 0, 1};

}  // namespace

void ToolButtonPalette::Describe(Bindings& bind) {
    HB_FIELDS(bind, text, skinTool, background, imageR, imageG, imageB, imageA, imageE, chosen);
    HB_ACTIONS(bind, SetPaletteId);
}

void ToolButtonPalette::Show(const DataPalette& palette) {
    palette_id = palette.id;
    if (text) text->text = "# " + std::to_string(palette.id);
    active = palette.active;
    // An active palette leaves the background as it is; SetSelected repaints it later.
    if (!active && background) background->color = kInactiveRed;
    ShowColours(palette);
}

void ToolButtonPalette::ShowColours(const DataPalette& palette) {
    const std::string what = "Palette " + std::to_string(palette.id);
    // The channel number indexes both the row's colours and ChannelImage, so the two must keep the
    // same order. The emissive colour is a separate field and is painted after the loop.
    for (size_t channel = 0; channel < ToolPalette::kEmissive; ++channel) {
        if (const Ref<Graphic> image = ChannelImage(channel)) {
            image->color = palette_colours::At(palette.colorRGBA, channel, what);
        }
    }
    if (imageE) imageE->color = palette_colours::ToColor(palette.emissiveColor, what);
}

Ref<Graphic> ToolButtonPalette::ChannelImage(size_t channel) const {
    const std::array<Ref<Graphic>, 5> images{imageR, imageG, imageB, imageA, imageE};
    // A channel past the last swatch gives an empty reference, which callers have to test, as they
    // must for a swatch that is not bound.
    return channel < images.size() ? images[channel] : Ref<Graphic>();
}

void ToolButtonPalette::SetChosen(bool value) {
    object->SetLocalScale(value ? kMarkedScale : kNormalScale);
    if (chosen) chosen->SetActive(value);
}

void ToolButtonPalette::SetSelected(bool value) {
    selected = value;
    if (skinTool) {
        object->SetLocalScale(value ? kMarkedScale : kNormalScale);
    } else if (background) {
        // Deselecting restores the colour that tells the palette's state, so active must be up to
        // date before this call.
        background->color = value ? kSelectedGrey : (active ? kActiveBlack : kInactiveRed);
    }
}

void ToolButtonPalette::SetPaletteId() {
    if (!ToolPalette::Instance) {
        // The model viewer has no palette editor: the tap paints the model on show, if it has a palette.
        const Ref<CameraOrbit> viewer = CameraOrbit::Instance;
        if (!viewer || !viewer->target) return;
        if (const auto shown = viewer->target->GetComponentInChildren<AppearancePalette>()) shown->Set(palette_id);
        return;
    }
    ToolPalette::Instance->SelectPalette(this, skinTool);
    // Passes the material already on show, so the press changes the palette alone.
    ToolPalette::Instance->SetMaterial(palette_id, AdminTankSelector::material_id, skinTool);
}

}  // namespace hb
