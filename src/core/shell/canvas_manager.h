#pragma once

#include "core/shell/swipe_direction.h"
#include "core/signals/stop_light.h"
#include "platform/scene/component.h"

namespace hb {

class PageReconnecting;
class PageScore;
class PageSystemStatus;
class PromptWindowElements;

/// The root of the overlay that stays on top of every scene. It publishes the overlay's pages, brings the lounge up,
/// and turns the transport errors of lounge requests into a relogin or an error page.
class CanvasManager : public Component {
public:
    static inline Ref<CanvasManager> instance;
    static inline SwipeDirection swipeDirection = SwipeDirection::Idle;
    static inline Ref<SceneObject> canvasOverlay;
    static inline Ref<SceneObject> purchasePanelOverlay;
    /// The lounge's bottom menu.
    static inline Ref<SceneObject> loungeMenu;
    /// The button that opens the settings.
    static inline Ref<SceneObject> settings;
    static inline Ref<PageScore> pageScore;
    static inline Ref<PageSystemStatus> pageSystemStatus;
    static inline Ref<PageReconnecting> pageReconnecting;
    static inline bool logoRemovedAfterFXPoolLoaded = false;
    static inline Ref<SceneObject> intermissionScene;
    static inline Ref<PromptWindowElements> loginLoadingBarElements;
    /// Set once the pages above have been found. The sign-in waits for it.
    static inline StopLight<> loadingLight;

    /// Shown whenever the lounge is brought up.
    std::vector<Ref<SceneObject>> setActiveOnLoad;

    /// True brings the lounge up, loading its scene if need be; false hides its room.
    static void LoungeActive(bool boolean);
    void LogoRemove();
    /// Shows a child of the overlay.
    static void ShowPage(const std::string& name);

    /// Takes the text of a transport error.
    static void Error(const std::string& error);
    /// Closes the no-internet and no-server pages.
    static void HideErrorPages();

    /// Stops the swiping and forgets the touch that is under way.
    static void LockSwipe();
    /// Ends a lock. While a message box or the reconnecting page holds one of its own, the state is left for that page
    /// to restore, which would otherwise bring back a lock that nobody ends. While the lounge's open sub-page or zoom
    /// holds one, it stays locked: the sub-page closes only from a locked lounge.
    static void ReleaseSwipe(SwipeDirection to = SwipeDirection::Idle);

    void Describe(Bindings& bind) override;
    void OnCreate() override;

private:
    Task<> ShowLounge();
};

}  // namespace hb
