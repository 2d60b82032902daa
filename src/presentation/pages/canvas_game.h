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

    /// Where the toasts go during a match: below the tank and clear of the roster, the banners and the emotes.
    Vec2 toastAnchor{0.5F, 0.25F};
    float toastWidth = 560;

    static void SetActive(bool value);
    /// Toasts, the lag pane, the healing note, the kill banner and the damage numbers go when a page of the match's
    /// end comes up, and for good once the match is over, so that none lies over a banner, a title or a row.
    static void ClearTransientTexts(bool forGood);
    /// The lag pane may show.
    static bool TakesTransientTexts() { return active && !quiet; }
    /// The match is over: no banner or toast comes up any more.
    static bool IsQuiet() { return quiet; }

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline bool quiet = false;
    /// The toast's own place, given back when the match ends.
    Vec2 loungeToastAnchor{};
    Vec2 loungeToastSize{};
};

}  // namespace hb
