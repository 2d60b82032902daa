#pragma once

#include "core/data/data_catalogue.h"
#include "platform/scene/component.h"

namespace hb {

class RawImage;
class RenderBox;
class Text;

/// One tile of the garage: a skin the player may put on the tank.
class PageGarageSkin : public Component {
public:
    DataSkin skin;
    Ref<RawImage> imageTank;
    Ref<RawImage> imageFrame;
    Ref<Text> textTitle;

    /// Shows the portrait from the device's cache, or takes it and keeps a copy.
    void ShowPortrait();
    /// Puts the skin on the lounge tank.
    void Set();

    void Describe(Bindings& bind) override;
};

}  // namespace hb
