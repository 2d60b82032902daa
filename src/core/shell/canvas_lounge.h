#pragma once

#include <array>
#include <map>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"
#include "platform/ui/area.h"

namespace hb {

class Camera;
class CanvasGroup;
class Rect;
class ScrollView;
class Sprite;
struct Touch;

/// What a zoom onto an element of a page needs. The element sets the last two before it asks for one.
struct LoungeZoom {
    Ref<SceneObject> zoomedObject;
    Ref<ScrollView> scrollRect;
    Ref<Rect> scrollRectContent;
    /// Where the content was before.
    Vec2 anchoredPosition{};
    float maskHalfSizeY = 0;
    float elementHalfSizeY = 0;
    /// Fades in during the zoom.
    Ref<CanvasGroup> canvasGroup;
};

/// The lounge: five pages on a ring in a room, which turns in front of a fixed camera. canvas_lounge.cpp changes pages
/// and keeps the bottom menu, canvas_lounge_swipe.cpp follows the finger, and canvas_lounge_views.cpp has sub-pages,
/// zooms and the party view. The swipe state is `CanvasManager::swipeDirection`.
class CanvasLounge : public Component {
public:
    static constexpr const char* kScene = "CanvasLounge";
    /// From right to left.
    static constexpr int kSocialPage = 0;
    static constexpr int kChatPage = 1;
    static constexpr int kStartPage = 2;
    static constexpr int kAbilityPage = 3;
    static constexpr int kShopPage = 4;
    static constexpr int kPageCount = 5;

    static inline Ref<CanvasLounge> Instance;
    static constexpr int startIndex = kStartPage;
    static inline int currentIndex = startIndex;
    static inline int previousIndex = startIndex;
    /// The bottom menu's items by page. They are made once, and stay on the overlay.
    static inline std::map<int, Ref<SceneObject>> mainmenu;
    /// The height in pixels of the band at the top in which the tank selector scrolls by itself.
    static inline float ignoreMouseScreenTopY = 0;
    static inline bool subpageActive = false;
    static inline Ref<SceneObject> activeFrameWindow;
    static inline LoungeZoom h;
    /// An open sub-page or zoom holds the lounge's lock until it closes itself, whatever windows open and close over
    /// it.
    static bool HoldsSwipe() { return subpageActive || h.zoomedObject; }
    /// The frame rate of each of the last seconds, until it has been reported.
    static inline std::vector<float> fpsCounters;
    static inline bool fpsRecorded = false;

    Template bottomMenuItem;
    Color selected;
    Color unselected;
    /// One entry for each page.
    std::vector<const Sprite*> bottomMenuIcon;
    std::vector<std::string> bottomMenuText;
    std::vector<Ref<CanvasGroup>> canvasGroups;
    std::vector<uint8_t> myTankSelector;
    std::vector<uint8_t> wealthBar;
    std::vector<uint8_t> startSideMenu;
    /// The player's tank with its pedestal.
    Ref<SceneObject> myModel;
    Ref<Camera> cameraUI;
    /// What turns.
    Ref<SceneObject> lounge3D;
    Ref<SceneObject> tankPlato;
    /// The camera's local height at rest.
    float cameraDefaultY = 0;
    bool partyMode = false;
    /// The player's tank stands alone where it stands without a party, its name hidden and the members' seats with
    /// it: while the garage dresses it.
    bool stageAlone = false;

    /// True returns to the lounge; false does nothing.
    static void SetActive(bool value);
    /// The lounge is up and stays: false while it is being taken down for a match, when a page that goes with it must
    /// leave the overlay's menus hidden.
    static bool IsUp() { return Instance && Instance->object->IsActiveInHierarchy(); }
    /// Forgets the touch that is under way, so that only the next one starts a gesture.
    static void Untouched();
    /// Ends the sampling and gives the samples.
    static std::vector<float> GetSetFPSRecords();

    /// Goes to a page at once, and brings the bottom menu, the bars and the camera in line with it. `bypassZoom` leaves
    /// a sub-page or zoom open; `ignoreInteractable` leaves the page hidden.
    void RotateCameraAngleByIndex(int index, bool bypassZoom, bool ignoreInteractable);
    /// As a tap on the bottom menu does.
    void GoToPage(int index);
    /// Starts the turn to the next page (below 0) or the previous one.
    void RotateCamera(float direction);
    void RenderTargetPosition(int index);
    /// Shows the pages as the lounge stands; see `PresentPages`.
    void HideInactivePages() { PresentPages(); }

    /// Brings the bottom menu, the background and the floating bars in line with the current page.
    void SetAnimations();
    /// Marks the current page's menu item as active or not.
    void SetAnimation(bool value);
    void SetBackgroundColors(int playIndex);
    void BypassFloatingBar(bool /*value*/) { SetAnimations(); }

    /// `gm` carries a canvas group.
    void SubpageOpen(Ref<SceneObject> gm);
    /// Goes back to the sub-page that `gm` was opened in place of, if any, or else to the page.
    void SubpageClose(Ref<SceneObject> gm);
    /// What the open sub-page's Back and the back key do: `SubpageClose` on it.
    void SubpageBack();
    /// Closes the sub-page to the page, with none to go back to.
    void CloseActiveSubPage();
    void ZoomOpen(Ref<SceneObject> go);
    /// The camera returns to its resting height, whatever `position.y` is.
    void ZoomClose(Vec3 position, float duration);
    void SetPartyView(bool partyView);
    void ShowStageAlone(bool alone);
    /// The members stand on the stage beside the player's tank.
    bool PartyOnStage() const { return partyMode && !stageAlone; }
    /// Shows a window that the next change of page hides; an empty one hides it now.
    static void SetActiveFrame(Ref<SceneObject> go);
    /// Where in the world the camera rests while a page, or a sub-page, is shown.
    Vec3 CameraRestPosition(bool forSubpage) const;
    /// How much of the overlay's height, in its units, the bars over the pages cover: at the top the wealth bar (under
    /// the notch of the tallest screens), at the bottom the menu.
    static Vec2 CoveredBands();
    /// Where a point or an element of the lounge shows on the screen, in pixels, while the home page is in front and
    /// the camera rests there, or where it rests for a sub-page. In canvas_lounge_party.cpp.
    Vec2 ScreenPointAtHome(Vec3 world, bool forSubpage = false) const;
    Area ScreenAreaAtHome(SceneObject& element, bool forSubpage = false) const;
    /// Where the player's stand shows on the screen, in pixels, at home with the camera at rest and no party on the
    /// stage. In canvas_lounge_party.cpp.
    Area LoneStandAtHome() const;
    /// Shrinks the player's stand, without a party, until it fits between the side menu's columns, and the tank on it
    /// with it; the far pages keep their tank's size. In canvas_lounge_party.cpp.
    void FitLoneStand();
    /// Shrinks the far pages' tank, with its stand, until the stand lies clear of the tank page's panels.
    void FitFarStand();

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    static constexpr float kBarFadeSeconds = 0.17F;

    static Quat TurnOf(int index);
    static bool UsesFarModelPosition(int index) { return index >= kAbilityPage; }
    Vec3 ModelPositionOf(int index) const;
    /// The far pages show the player's tank as large as ever, whatever the party's platform does.
    Vec3 ModelScaleOf(int index) const;
    Ref<CanvasGroup> CurrentPage() const { return canvasGroups[currentIndex]; }
    /// The current page's vertical list, if it has one.
    Ref<ScrollView> CurrentScrollView() const;
    void BuildMenu();
    /// What showing the lounge does once it has started.
    void Show();
    void MarkMenuItem(int index, bool active);
    void TweenBackground(Color to, float seconds);

    void SampleFrameRate();
    /// These return true when the frame's handling is over.
    bool FollowTouch(const Touch& touch);
    bool FollowDrag(Vec2 position, bool lifted);
    void AimAtCurrentPage();
    void TurnTowardsTarget();
    void WaitForScrollToSettle();

    /// A page or sub-page at rest: shown whole and touchable, or hidden, whole for the next time it shows.
    static void Present(CanvasGroup& page, bool shown);
    /// Puts every page, and the sub-page, where the lounge's state says, so that no order of changes can leave one
    /// faded out or shown out of turn: the current page whole and touchable unless a sub-page covers it, the open
    /// sub-page whole and touchable, all else hidden. While a cross-fade runs, the current page and the sub-page are
    /// the fade's two sides, and a change of page moves the fade's page side to the new page.
    void PresentPages();
    /// Sets the two sides' opacity from `subpageWeight`.
    void ApplyCrossFade();
    void EndCrossFade();
    bool CrossFading() const { return crossFadeTween != 0; }
    /// The camera's moves go through here, so that a later one, or a placement at once, ends a move under way.
    void MoveCamera(Vec3 local, float seconds, Ease ease);

    void OpenSubpageNamed(const std::string& name);
    /// `goingBack` opens one that the way back leads to, which leaves the way as it is.
    void OpenSubpage(Ref<CanvasGroup> group, bool goingBack);
    Vec3 CameraLocalRest(bool forSubpage) const;
    /// Where the camera goes, in its parent's space, so that the part of the world in `box` fills the screen between
    /// the bars as far as its width or its height allows.
    Vec3 CameraLocalFitting(const std::array<Vec3, 4>& box) const;
    /// Sets `partyScale` and returns where the platform stands for a party, so that the stage fits between the side
    /// menu's columns, under the tank carousel and over the play button of the home page.
    /// In canvas_lounge_party.cpp.
    Vec3 FitPartyStage();
    /// Fits the stage to the home page as it is laid out now, and moves it there, when the party stands on it.
    void FitAndPlaceStage();
    /// Moves the stage where the party, or the player alone, stands on it, and the far pages' tank with it.
    void PlaceStage();
    /// Fades the sub-page in over the current page, or out, from where the last fade left them.
    void CrossFade(Ref<CanvasGroup> subpageGroup, bool opening, float seconds);

    static inline bool touchdown = false;
    /// The touch has not yet been recognised as a gesture.
    static inline bool touchInit = false;

    bool initialized = false;
    bool inMotionSideway = false;
    bool inMotionVertical = false;
    Vec2 positionStart{};
    Quat rotationStart;
    Quat targetRotation;
    Vec3 renderTargetPosition{};
    Ref<ScrollView> scrollRect;
    float previousVerticalNormalizedPosition = 0;

    /// The sub-page that is open, or fading in or out.
    Ref<CanvasGroup> subpage;
    /// The sub-pages that the open one was opened in place of, the last one last: its Back leads through them.
    std::vector<Ref<CanvasGroup>> subpagesUnder;
    /// How much the sub-page shows over the current page: 0 not at all, 1 whole.
    float subpageWeight = 0;
    TweenId crossFadeTween = 0;
    TweenId cameraTween = 0;
    Vec3 tankPlatoPositionMemory{};
    /// How large the platform is while a party stands on it, for the room that the home page leaves, and where it
    /// stands then.
    float partyScale = 1;
    Vec3 partyPlatformPosition{};
    /// The party came while the lounge was being built, before there was a home page to fit its stage to.
    bool stageFitDue = false;
    /// How large the platform is without a party.
    float loneScale = 1;
    /// How large the far pages show the tank.
    float farScale = 1;
    TweenId backgroundTween = 0;

    int32_t frameCounter = 0;
    float timeCounter = 0;
};

}  // namespace hb
