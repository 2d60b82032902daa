#include "lounge/menus/page_rotate.h"

#include "core/shell/canvas_hack.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/window_fit.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/bindings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets/scroll_view.h"

namespace hb {
namespace {

/// On a squat screen pages shrink so that this many of their units fit its height. The pages of the ring also widen
/// to fill it from side to side: they keep the room and the text size that they have on a phone, with no empty bands
/// beside them. Sub-pages keep a phone's width, which leaves the side menu's columns the room beside them that it
/// has on a phone.
constexpr float kLeastViewHeight = 1290;

}  // namespace

void PageRotate::Describe(Bindings& bind) { HB_FIELDS(bind, angle, offset, subpage); }

void PageRotate::OnStart() {
    offset = CanvasHack::PageRotate(offset);
    viewRotation = CanvasLounge::Instance->cameraUI->object->Rotation();
    FitToView();
    object->SetLocalPosition({0, 0, offset});
    object->SetLocalRotation(viewRotation);
    object->RotateAround({}, kUp, angle);
}

// A sub-page shows with the bars that it leaves, whichever of them it put away when it opened, and whatever order its
// components and the bars' came up in.
void PageRotate::OnLateUpdate() {
    if (subpage && CanvasLounge::Instance && ShownBands() != fittedBands) FitToView();
}

void PageRotate::FitToView() {
    const CanvasLounge& lounge = *CanvasLounge::Instance;
    // The page's origin as the camera sees it when the page is in front.
    const Vec3 origin = Inverse(viewRotation) * (Vec3(0, 0, offset) - lounge.CameraRestPosition(subpage));
    const float overlayHeight = Canvas::kWidth * Screen::Size().y / Screen::Size().x;
    const float viewHeight = std::max(overlayHeight, kLeastViewHeight);
    const float scale = 2 * origin.z * std::tan(glm::radians(lounge.cameraUI->fieldOfView / 2)) / viewHeight;

    // The pages of the ring take the bars' room whether or not they show, as they turn under them.
    fittedBands = subpage ? ShownBands() : CanvasLounge::CoveredBands();
    const Vec2 bands = fittedBands * (viewHeight / overlayHeight);
    const float top = bands.x;
    const float bottom = bands.y;
    const float height = viewHeight - top - bottom;

    const float width = viewHeight * Screen::Size().x / Screen::Size().y;
    const Ref<Rect> rect = Rect::Of(object);
    rect->SetSizeDelta({subpage ? Canvas::kWidth : std::max(Canvas::kWidth, width), height});
    rect->SetPivot({0.5F, (origin.y / scale + viewHeight / 2 - bottom) / height});
    rect->Apply();
    object->SetLocalScale(Vec3(scale));
}

void PageAtTop::OnStart() {
    const Ref<ScrollView> view = object->GetComponent<ScrollView>();
    view->content->SetAnchoredPosition({});
    view->SetVerticalNormalizedPosition(1);
}

}  // namespace hb
