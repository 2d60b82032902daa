#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace hb {

class CanvasGroup;
class Image;
class InteractableTank;
class RawImage;
class Text;

/// One seat of the waiting room's roster.
class JoinedPlayer : public Component {
public:
    Ref<Image> backgroundImage;
    /// Covers the background once somebody has sat here.
    Ref<Image> filledImage;
    Ref<Text> username;
    Ref<Text> tankName;
    Ref<RawImage> tankImage;
    Ref<CanvasGroup> canvasGroup;
    bool empty = true;

    void Added(const InteractableTank& tank);
    /// The seat looks as it did until the next player takes it.
    void Removed() { empty = true; }

    void Describe(Bindings& bind) override;
    void OnStart() override;
};

}  // namespace hb
