#pragma once

#include "platform/scene/component.h"

namespace hb {

class PageGame;
class Text;

/// The match canvas, which is loaded with the arena.
class CanvasGame : public Component {
public:
    static inline Ref<CanvasGame> Instance;

    /// The match HUD is live.
    static inline bool active = false;

    Ref<PageGame> pageGame;
    /// The lag pane and its message, which the network daemon drives.
    Ref<SceneObject> reconnectPane;
    Ref<Text> lagDescription;

    static void SetActive(bool value);

    void Describe(Bindings& bind) override;
    void OnCreate() override { Instance = this; }
};

}  // namespace hb
