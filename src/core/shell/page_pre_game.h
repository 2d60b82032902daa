#pragma once

#include "core/signals/invoking_action.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace hb {

class Image;
class RawImage;
class Text;

/// The page that covers the search for a match and its loading.
class PagePreGame : public Component {
public:
    static inline Ref<PagePreGame> Instance;

    Ref<Text> text;
    Ref<SceneObject> loadingPanel;
    Ref<Text> loadingText;
    Ref<Image> loadingImage;
    Ref<RawImage> imageRaw;
    std::vector<TexturePtr> imageBackgrounds;

    /// Shows the page with this text. With `onRouteLounge` it goes again after `duration` milliseconds.
    void SetText(const std::string& message, int duration, bool onRouteLounge);
    void SetActive(bool boolean) { object->SetActive(boolean); }
    void ResetLoading();

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReturnToLounge();

    InvokingAction::Handle invokingAction;
};

}  // namespace hb
