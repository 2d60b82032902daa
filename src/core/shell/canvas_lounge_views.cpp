#include "core/shell/canvas_lounge.h"

#include <algorithm>
#include <limits>

#include "backend/social/page_social.h"
#include "backend/social/party_manager.h"
#include "core/shell/canvas_hack.h"
#include "core/shell/canvas_manager.h"
#include "lounge/menus/start_side_menu.h"
#include "lounge/tanks/my_tank_selector.h"
#include "lounge/wealth/wealth_bar.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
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
/// Overlay units kept free around a close view, from the bars and the sides of the screen.
constexpr float kZoomMargin = 16;
constexpr float kPartyViewSeconds = 0.5F;

void SetTouchable(CanvasGroup& group, bool touchable) { group.interactable = group.blocksRaycasts = touchable; }

/// The corners of an element's rectangle in the world, once it has moved by `shift`.
std::array<Vec3, 4> CornersInWorld(SceneObject& element, Vec3 shift) {
    const Area area = Rect::Of(&element)->LocalArea();
    std::array<Vec3, 4> corners;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 point = area.At({corner % 2, corner / 2});
        corners[corner] = element.TransformPoint(Vec3(point, 0)) + shift;
    }
    return corners;
}

/// How far a list's content moves in the world when its anchored position changes from `from` to `to`.
Vec3 ContentShift(const Rect& content, Vec2 from, Vec2 to) {
    const SceneObject& holder = *content.object->Parent();
    return holder.TransformPoint(Vec3(to, 0)) - holder.TransformPoint(Vec3(from, 0));
}

}  // namespace

Vec3 CanvasLounge::CameraLocalRest(bool forSubpage) const {
    return Vec3(0, cameraDefaultY, 0) + (forSubpage ? kSubpageCameraShift : Vec3(0));
}

Vec3 CanvasLounge::CameraRestPosition(bool forSubpage) const {
    return cameraUI->object->Parent()->TransformPoint(CameraLocalRest(forSubpage));
}

void CanvasLounge::OpenSubpageNamed(const std::string& name) { SubpageOpen(object->FindDescendant(name)); }

void CanvasLounge::MoveCamera(Vec3 local, float seconds, Ease ease) {
    Tween::Cancel(std::exchange(cameraTween, 0));
    if (seconds <= 0) return cameraUI->object->SetLocalPosition(local);
    cameraTween = Tween::MoveLocal(cameraUI->object, local, seconds).SetEase(ease).Id();
}

void CanvasLounge::SubpageOpen(Ref<SceneObject> gm) { OpenSubpage(gm->GetComponent<CanvasGroup>(), false); }

void CanvasLounge::OpenSubpage(Ref<CanvasGroup> group, bool goingBack) {
    // The menus that a sub-page leaves shown open another one in its place, as they look as if they would.
    const bool inPlaceOfAnother = subpageActive && subpage;
    if (inPlaceOfAnother ? subpage == group : CanvasManager::swipeDirection != SwipeDirection::Idle) return;
    if (!inPlaceOfAnother) {
        subpagesUnder.clear();
    } else if (!goingBack) {
        // The way back leads through the one it replaces, and once only through a page already on it.
        const auto again = std::ranges::find(subpagesUnder, group);
        if (again != subpagesUnder.end()) {
            subpagesUnder.erase(again, subpagesUnder.end());
        } else {
            subpagesUnder.push_back(subpage);
        }
    }
    CanvasManager::LockSwipe();
    // After the fade has put the other one away, whose leaving may set the camera back for the page.
    CrossFade(group, true, kSubpageOpenSeconds);
    MoveCamera(CameraLocalRest(true), inPlaceOfAnother ? 0 : kSubpageOpenSeconds, Ease::InOutSine);
    // No page of the ring is in front while a sub-page is, whichever sub-page it is and whatever it leaves shown.
    SetAnimation(false);
    if (currentIndex == kStartPage) TweenBackground(kStartSubpageBackground, kSubpageOpenSeconds);
}

void CanvasLounge::SubpageClose(Ref<SceneObject> gm) {
    if (CanvasManager::swipeDirection != SwipeDirection::Locked) return;
    // Leaving one that was opened in place of another goes back to that one, as the back key does on a phone.
    const Ref<CanvasGroup> group = gm->GetComponent<CanvasGroup>();
    if (subpageActive && group == subpage && !subpagesUnder.empty()) {
        const Ref<CanvasGroup> under = subpagesUnder.back();
        subpagesUnder.pop_back();
        Untouched();
        return OpenSubpage(under, true);
    }
    subpagesUnder.clear();
    MoveCamera(CameraLocalRest(false), kSubpageCloseSeconds, Ease::InOutSine);
    // The bars, the menu's mark and the background come back as the page has them, whatever the sub-page changed.
    SetAnimations();
    Untouched();
    CrossFade(group, false, kSubpageCloseSeconds);
}

void CanvasLounge::SubpageBack() {
    if (subpageActive && subpage) SubpageClose(subpage->object);
}

void CanvasLounge::CloseActiveSubPage() {
    // Closed outright, as a change of page or a match does, with nothing to go back to.
    subpagesUnder.clear();
    if (subpageActive && subpage) SubpageClose(subpage->object);
}

void CanvasLounge::CrossFade(Ref<CanvasGroup> subpageGroup, bool opening, float seconds) {
    // A fade under way is taken over where it stands: its end, coming later, would undo this one.
    Tween::Cancel(std::exchange(crossFadeTween, 0));
    if (subpage != subpageGroup) {
        // One that opens in place of another shows at once where that one stood, with no glimpse of the page between.
        const bool inPlaceOfAnother = opening && subpage && subpageActive;
        if (subpage) Present(*subpage, false);
        subpage = subpageGroup;
        subpageWeight = opening && !inPlaceOfAnother ? 0 : 1;
    }
    subpageActive = opening;
    const auto fade = [this](float weight) {
        subpageWeight = weight;
        ApplyCrossFade();
    };
    crossFadeTween = Tween::Value(this, subpageWeight, opening ? 1.0F : 0.0F, seconds, fade)
                         .OnComplete(this, [this] { EndCrossFade(); })
                         .Id();
    PresentPages();
}

void CanvasLounge::ApplyCrossFade() {
    subpage->alpha = subpageWeight;
    CurrentPage()->alpha = 1 - subpageWeight;
}

void CanvasLounge::EndCrossFade() {
    crossFadeTween = 0;
    subpageWeight = subpageActive ? 1 : 0;
    PresentPages();
    if (!subpageActive) subpage = nullptr;
    // An open sub-page holds the lock whatever ended it meanwhile, or it could not be closed again.
    if (subpageActive) {
        CanvasManager::swipeDirection = SwipeDirection::Locked;
    } else {
        CanvasManager::ReleaseSwipe();
        // Sub-pages put the own-tank carousel away, and whatever closed this one (its Back, the back key, a claimed
        // chest), the page under it gets its own carousel back, even where the sub-page took it away again while it
        // faded out.
        if (IsUp() && MyTankSelector::Instance) {
            MyTankSelector::Instance->Fade(myTankSelector.at(currentIndex) != 0, kBarFadeSeconds);
        }
    }
}

void CanvasLounge::ZoomOpen(Ref<SceneObject> go) {
    if (h.zoomedObject || CanvasManager::swipeDirection != SwipeDirection::Idle) return;
    h.zoomedObject = go;
    CanvasManager::swipeDirection = SwipeDirection::Locked;
    h.scrollRect = CurrentScrollView();
    h.scrollRectContent = h.scrollRect ? h.scrollRect->content : nullptr;
    Vec3 shift(0);
    if (h.scrollRect) {
        h.anchoredPosition = h.scrollRectContent->AnchoredPosition();
        h.maskHalfSizeY = Rect::Of(h.scrollRect->object->Parent())->Size().y / 2;
        const float y = h.scrollRectContent->object->InverseTransformPoint(go->Position()).y;
        const Vec2 to{0, -(y + h.maskHalfSizeY + h.elementHalfSizeY)};
        shift = ContentShift(*h.scrollRectContent, h.anchoredPosition, to);
        Tween::AnchoredPosition(h.scrollRectContent, to, kZoomSeconds);
        // The list holds still under the close view, which a finger on it would otherwise scroll away.
        h.scrollRect->SetEnabled(false);
    }
    // The close view fits the overlay that shows the element up close, or else the element, to the screen between the
    // bars: as large as its width or its height lets it be, whatever the shape of the screen.
    const Ref<SceneObject> shown = h.canvasGroup ? h.canvasGroup->object : go;
    MoveCamera(CameraLocalFitting(CornersInWorld(*shown, shift)), kZoomSeconds, Ease::Linear);
    if (!h.canvasGroup) return;
    h.canvasGroup->object->SetActive(true);
    Tween::Alpha(h.canvasGroup, 1, kZoomSeconds);
    SetTouchable(*h.canvasGroup, true);
}

void CanvasLounge::ZoomClose(Vec3 position, float duration) {
    const bool wasZoomed = std::exchange(h.zoomedObject, nullptr) != nullptr;
    CanvasManager::ReleaseSwipe();
    if (wasZoomed && h.scrollRect) h.scrollRect->SetEnabled(true);
    const Vec3 rest(position.x, cameraDefaultY, position.z);
    if (h.canvasGroup) SetTouchable(*h.canvasGroup, false);
    // The close view goes out of the scene once it has faded, so that what was tapped on it is put away with it and
    // the next opening starts as the first one did.
    if (duration == 0) {
        if (h.canvasGroup) {
            h.canvasGroup->alpha = 0;
            h.canvasGroup->object->SetActive(false);
        }
        return MoveCamera(rest, 0, Ease::Linear);
    }
    if (wasZoomed && h.scrollRectContent) Tween::AnchoredPosition(h.scrollRectContent, h.anchoredPosition, duration);
    if (h.canvasGroup) {
        Tween::Alpha(h.canvasGroup, 0, duration).OnComplete(h.canvasGroup.Get(), [group = h.canvasGroup] {
            if (group) group->object->SetActive(false);
        });
    }
    MoveCamera(rest, duration, Ease::Linear);
}

Vec2 CanvasLounge::CoveredBands() {
    const float notch = CanvasHack::HasNotch() ? CanvasHack::kNotch : 0;
    const float top = WealthBar::Instance ? Rect::Of(WealthBar::Instance->object)->SizeDelta().y + notch : 0;
    const float bottom = CanvasManager::loungeMenu ? Rect::Of(CanvasManager::loungeMenu)->SizeDelta().y : 0;
    return {top, bottom};
}

Vec3 CanvasLounge::CameraLocalFitting(const std::array<Vec3, 4>& box) const {
    // Worked out in the camera's own space, seen from where it rests: it looks along z, and the box faces it.
    const SceneObject& rig = *cameraUI->object->Parent();
    const Vec3 rest = rig.TransformPoint(CameraLocalRest(false));
    const Quat view = cameraUI->object->Rotation();
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : box) {
        const Vec3 seen = Inverse(view) * (corner - rest);
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    const Vec3 middle = (low + high) / 2.0F;
    const Vec2 half = Vec2(high - low) / 2.0F;

    // The window between the bars, in pixels from the bottom left, and how far the screen's middle is from its own.
    const Vec2 screen = Screen::Size();
    const float pixelsPerUnit = screen.x / Canvas::kWidth;
    const Vec2 bands = CoveredBands() * pixelsPerUnit;
    const float margin = kZoomMargin * pixelsPerUnit;
    const Area window{{margin, bands.y + margin}, {screen.x - margin, screen.y - bands.x - margin}};
    if (window.Empty() || half.x <= 0 || half.y <= 0) return CameraLocalRest(false);
    const Vec2 offCentre = (window.Center() - screen / 2.0F) / (screen / 2.0F);

    // At a distance d the screen is 2 d tan(fov / 2) high: the box fits once both of its sides do.
    const float tanHalf = std::tan(glm::radians(cameraUI->fieldOfView / 2));
    const float aspect = screen.x / screen.y;
    const float distance = std::max(half.x * screen.x / (window.Size().x * tanHalf * aspect),
                                    half.y * screen.y / (window.Size().y * tanHalf));
    const Vec3 eye(middle.x - offCentre.x * distance * tanHalf * aspect, middle.y - offCentre.y * distance * tanHalf,
                   middle.z - distance);
    return rig.InverseTransformPoint(rest + view * eye);
}

void CanvasLounge::SetPartyView(bool partyView) {
    if (std::exchange(partyMode, partyView) == partyView) return;
    if (StartSideMenu::Instance) StartSideMenu::Instance->buttonPartyLeave->object->SetActive(partyView);
    if (!partyView) return PlaceStage();
    // A lounge that is still being built, as it is when it comes back from a match with the party, has no home page
    // to fit the stage to: its first update does it.
    if (initialized) return FitAndPlaceStage();
    stageFitDue = true;
}

void CanvasLounge::FitAndPlaceStage() {
    stageFitDue = false;
    if (!partyMode) return;
    // The fit reads where the home page's buttons stand, which only a layout puts in place.
    Canvas::UpdateLayouts();
    partyPlatformPosition = FitPartyStage();
    PlaceStage();
}

void CanvasLounge::ShowStageAlone(bool alone) {
    if (std::exchange(stageAlone, alone) == alone) return;
    PlaceStage();
    // The party's seats show again as the party stands now, which may have changed meanwhile.
    const Ref<PageSocial> social = PageSocial::Instance;
    const Ref<PartyManager> party =
        social ? social->contentParty->GetComponentInChildren<PartyManager>(Inactive::Include) : nullptr;
    if (party) party->UpdateLocalPlayer();
    if (const Ref<SceneObject> plate = myModel->Find("NamePlate")) {
        plate->SetActive(!alone && !UsesFarModelPosition(currentIndex));
    }
}

void CanvasLounge::PlaceStage() {
    const bool party = PartyOnStage();
    Tween::MoveLocal(tankPlato, party ? partyPlatformPosition : tankPlatoPositionMemory, kPartyViewSeconds)
        .SetEase(Ease::InOutSine);
    Tween::Scale(tankPlato, party ? partyScale : loneScale, kPartyViewSeconds).SetEase(Ease::InOutSine);
    if (UsesFarModelPosition(currentIndex)) {
        Tween::MoveLocal(myModel, ModelPositionOf(currentIndex), kPartyViewSeconds).SetEase(Ease::InOutSine);
        Tween::Scale(myModel, ModelScaleOf(currentIndex), kPartyViewSeconds).SetEase(Ease::InOutSine);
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
