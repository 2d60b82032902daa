#pragma once

#include "platform/scene/component.h"

namespace hb {

class Image;
class Text;

// TODO(feature): only what its first callers need; the empty bodies are still to be written.
/// The matchmaking page.
class PagePreGame : public Component {
public:
    static inline Ref<PagePreGame> Instance;

    Ref<SceneObject> loadingPanel;
    Ref<Text> loadingText;
    Ref<Image> loadingImage;

    void SetText(const std::string& /*message*/, int /*duration*/, bool /*onRouteLounge*/) {}
    void SetActive(bool /*boolean*/) {}
};

}  // namespace hb
