#pragma once

#include "platform/scene/component.h"

namespace hb {

class Text;

// TODO(feature): only what the match calls; the bodies are still to be written.
/// The match canvas.
class CanvasGame : public Component {
public:
    static inline Ref<CanvasGame> Instance;

    /// The match HUD is live.
    static inline bool active = false;

    Ref<SceneObject> reconnectPane;
    Ref<Text> lagDescription;

    static void SetActive(bool /*value*/) {}
};

}  // namespace hb
