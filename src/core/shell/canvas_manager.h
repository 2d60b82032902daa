#pragma once

#include "core/signals/stop_light.h"
#include "platform/scene/component.h"

namespace hb {

class PageReconnecting;
class PageScore;
class PageSystemStatus;
class PromptWindowElements;

// TODO(feature): only what its first callers need; the empty bodies are still to be written.
/// The root of the overlay that stays on top of every scene.
class CanvasManager : public Component {
public:
    static inline StopLight<> loadingLight;
    static inline Ref<SceneObject> canvasOverlay;
    static inline Ref<SceneObject> intermissionScene;
    static inline Ref<PageSystemStatus> pageSystemStatus;
    static inline Ref<PageScore> pageScore;
    static inline Ref<PageReconnecting> pageReconnecting;
    static inline Ref<PromptWindowElements> loginLoadingBarElements;

    static void LoungeActive(bool /*boolean*/) {}
    static void Error(const std::string& /*error*/) {}
};

}  // namespace hb
