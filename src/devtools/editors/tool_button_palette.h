#pragma once

#include <cstdint>

#include "core/data/data_catalogue.h"
#include "platform/scene/component.h"

namespace hb {

class Image;
class Graphic;
class Text;

/// One palette's button, with its four tints and its emissive colour. The palette editor, the skin editor and the
/// model viewer use it.
class ToolButtonPalette : public Component {
public:
    uint16_t palette_id = 0;
    Ref<Text> text;
    /// Palette editor: the palette is active (red when not). Skin editor: the palette is a skin of the combination.
    bool active = false;
    bool skinTool = false;
    Ref<Image> background;
    Ref<Graphic> imageR;
    Ref<Graphic> imageG;
    Ref<Graphic> imageB;
    Ref<Graphic> imageA;
    Ref<Graphic> imageE;
    /// The ring that marks the palette editor's choice.
    Ref<SceneObject> chosen;

    /// Fills the button from a palette row.
    void Show(const DataPalette& palette);
    /// Paints the five swatches from a palette row.
    void ShowColours(const DataPalette& palette);
    Ref<Graphic> ChannelImage(size_t channel) const;

    /// The palette editor's choice: the palette that its controls edit and its save sends.
    void SetChosen(bool value);
    bool IsChosen() const { return chosen && chosen->IsActive(); }

    bool Selected() const { return selected; }
    void SetSelected(bool value);
    /// The press action.
    void SetPaletteId();

    void Describe(Bindings& bind) override;

private:
    bool selected = false;
};

}  // namespace hb
