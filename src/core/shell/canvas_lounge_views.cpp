#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "lounge/menus/start_side_menu.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"

namespace hb {
namespace {

constexpr Vec3 kSubpageCameraShift{0, 27, 600};
constexpr float kSubpageOpenSeconds = 0.39F;
constexpr float kSubpageCloseSeconds = 0.33F;
constexpr Color kStartSubpageBackground{0.13F, 0.43F, 0.62F, 1};
constexpr float kZoomSeconds = 0.2F;
constexpr Vec3 kPlatformPositionInParty{-1300, -1400, -1800};
constexpr float kPartyViewSeconds = 0.5F;

void SetTouchable(CanvasGroup& group, bool touchable) { group.interactable = group.blocksRaycasts = touchable; }

}  // namespace

Vec3 CanvasLounge::CameraLocalRest(bool forSubpage) const {
    return Vec3(0, cameraDefaultY, 0) + (forSubpage ? kSubpageCameraShift : Vec3(0));
}

Vec3 CanvasLounge::CameraRestPosition(bool forSubpage) const {
    return cameraUI->object->Parent()->TransformPoint(CameraLocalRest(forSubpage));
}

void CanvasLounge::OpenSubpageNamed(const std::string& name) { SubpageOpen(object->FindDescendant(name)); }

void CanvasLounge::SubpageOpen(Ref<SceneObject> gm) {
    if (CanvasManager::swipeDirection != SwipeDirection::Idle) return;
    CanvasManager::LockSwipe();
    Tween::MoveLocal(cameraUI->object, CameraLocalRest(true), kSubpageOpenSeconds).SetEase(Ease::InOutSine);
    if (currentIndex == kStartPage) TweenBackground(kStartSubpageBackground, kSubpageOpenSeconds);
    CrossFade(CurrentPage(), gm->GetComponent<CanvasGroup>(), kSubpageOpenSeconds, true);
}

void CanvasLounge::SubpageClose(Ref<SceneObject> gm) {
    if (CanvasManager::swipeDirection != SwipeDirection::Locked) return;
    Tween::MoveLocal(cameraUI->object, CameraLocalRest(false), kSubpageCloseSeconds).SetEase(Ease::InOutSine);
    SetBackgroundColors(currentIndex);
    Untouched();
    CrossFade(gm->GetComponent<CanvasGroup>(), CurrentPage(), kSubpageCloseSeconds, false);
}

void CanvasLounge::CloseActiveSubPage() {
    if (subpageActive) SubpageClose(canvasGroupTo->object);
}

void CanvasLounge::CrossFade(Ref<CanvasGroup> from, Ref<CanvasGroup> to, float seconds, bool opening) {
    canvasGroupTo = to;
    subpageActive = opening;
    to->alpha = 0;
    Tween::Alpha(to, 1, seconds);
    Tween::Alpha(from, 0, seconds).OnComplete(this, [from, to, opening] {
        from->interactable = false;
        from->object->SetActive(false);
        from->alpha = opening ? 0 : 1;
        to->interactable = true;
        to->alpha = 1;
        // An open sub-page holds the lock whatever ended it meanwhile, or it could not be closed again.
        if (opening) {
            CanvasManager::swipeDirection = SwipeDirection::Locked;
        } else {
            CanvasManager::ReleaseSwipe();
        }
    });
    to->object->SetActive(true);
}

void CanvasLounge::ZoomOpen(Ref<SceneObject> go) {
    if (h.zoomedObject || CanvasManager::swipeDirection != SwipeDirection::Idle) return;
    h.zoomedObject = go;
    CanvasManager::swipeDirection = SwipeDirection::Locked;
    h.scrollRect = CurrentScrollView();
    h.scrollRectContent = h.scrollRect ? h.scrollRect->content : nullptr;
    if (h.scrollRect) {
        h.anchoredPosition = h.scrollRectContent->AnchoredPosition();
        h.maskHalfSizeY = Rect::Of(h.scrollRect->object->Parent())->Size().y / 2;
        const float y = h.scrollRectContent->object->InverseTransformPoint(go->Position()).y;
        Tween::AnchoredPosition(h.scrollRectContent, {0, -(y + h.maskHalfSizeY + h.elementHalfSizeY)}, kZoomSeconds);
    }
    // A page is sized to fill the width of the screen, or the height between the bars on a squat one, so any nearer
    // camera would cut the rows beside and around the element. The close view is the element brought to the middle of
    // the page at the page's own scale, with its details shown.
    Tween::MoveLocal(cameraUI->object, CameraLocalRest(false), kZoomSeconds);
    if (!h.canvasGroup) return;
    h.canvasGroup->object->SetActive(true);
    Tween::Alpha(h.canvasGroup, 1, kZoomSeconds);
    SetTouchable(*h.canvasGroup, true);
}

void CanvasLounge::ZoomClose(Vec3 position, float duration) {
    const bool wasZoomed = std::exchange(h.zoomedObject, nullptr) != nullptr;
    CanvasManager::ReleaseSwipe();
    const Vec3 rest(position.x, cameraDefaultY, position.z);
    if (h.canvasGroup) SetTouchable(*h.canvasGroup, false);
    if (duration == 0) {
        if (h.canvasGroup) h.canvasGroup->alpha = 0;
        cameraUI->object->SetLocalPosition(rest);
        return;
    }
    if (wasZoomed && h.scrollRectContent) Tween::AnchoredPosition(h.scrollRectContent, h.anchoredPosition, duration);
    if (h.canvasGroup) Tween::Alpha(h.canvasGroup, 0, duration);
    Tween::MoveLocal(cameraUI->object, rest, duration);
}

void CanvasLounge::SetPartyView(bool partyView) {
    if (std::exchange(partyMode, partyView) == partyView) return;
    Tween::MoveLocal(tankPlato, partyView ? kPlatformPositionInParty : tankPlatoPositionMemory, kPartyViewSeconds)
        .SetEase(Ease::InOutSine);
    if (StartSideMenu::Instance) StartSideMenu::Instance->buttonPartyLeave->object->SetActive(partyView);
    if (UsesFarModelPosition(currentIndex)) {
        Tween::MoveLocal(myModel, ModelPositionOf(currentIndex), kPartyViewSeconds).SetEase(Ease::InOutSine);
    }
}

void CanvasLounge::SetActiveFrame(Ref<SceneObject> go) {
    // Forgotten first, because a window that hides calls this again.
    const Ref<SceneObject> before = std::exchange(activeFrameWindow, go);
    if (go) {
        go->SetActive(true);
    } else if (before) {
        before->SetActive(false);
    }
}

}  // namespace hb
