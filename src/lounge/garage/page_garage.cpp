#include "lounge/garage/page_garage.h"

#include "core/shell/canvas_hack.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "lounge/audio/audio_2d.h"
#include "lounge/menus/start_side_menu.h"
#include "lounge/tanks/lounge_tank_dance.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/bindings.h"
#include "platform/scene/frame_loop.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"

namespace hb {
namespace {

constexpr float kReturnSeconds = 0.5F;
/// Canvas units kept free between the tank and the title or the skin menu.
constexpr float kTankMargin = 16;
constexpr int kRimSteps = 16;
/// Canvas units of the screen kept free under the skin menu.
constexpr float kMenuBottomMargin = 24;
/// Canvas units kept free between the tank carousel and the title or the back button under it.
constexpr float kHeadingMargin = 12;

void ShowLoungeMenus(bool shown) {
    if (StartSideMenu::Instance) StartSideMenu::Instance->SetActive(shown);
    if (CanvasManager::loungeMenu) CanvasManager::loungeMenu->SetActive(shown);
    if (CanvasLounge::Instance) CanvasLounge::Instance->BypassFloatingBar(!shown);
}

}  // namespace

void PageGarage::Describe(Bindings& bind) {
    HB_FIELDS(bind, menuTankSkins, myModel, offsetBottomY);
    HB_ACTIONS(bind, Close);
}

void PageGarage::OnCreate() {
    offsetBottomY = CanvasHack::PageGarage(menuTankSkins);
    // The tank stands outside the page, on the lounge's platform.
    if (!myModel && CanvasLounge::Instance) myModel = CanvasLounge::Instance->myModel;
    if (const Ref<SceneObject> model = myModel ? myModel->Find("Model") : nullptr) modelScale = model->LocalScale();
}

void PageGarage::OnEnable() {
    if (!initialized) {
        const float overlayHeight = CanvasManager::canvasOverlay ? Rect::Of(CanvasManager::canvasOverlay)->Size().y : 0;
        if (overlayHeight > 0) {
            ignoreMouseScreenBottomY =
                static_cast<float>(offsetBottomY) / overlayHeight * static_cast<float>(Screen::Height());
        }
        partBottomY = ignoreMouseScreenBottomY;
        initialized = true;
    }
    turn.Reset();
    if (myModel) restRotation = myModel->LocalRotation();
    CanvasLounge::Untouched();
    CanvasManager::swipeDirection = SwipeDirection::Locked;
    ShowLoungeMenus(false);
    if (CanvasLounge::Instance) {
        CanvasLounge::Instance->SetAnimation(false);
        // The garage dresses the player's tank: it stands alone, as large as ever, whoever is in the party.
        CanvasLounge::Instance->ShowStageAlone(true);
    }
}

void PageGarage::OnDisable() {
    if (!initialized) return;
    if (CanvasLounge::Instance) CanvasLounge::Instance->ShowStageAlone(false);
    if (CanvasLounge::IsUp()) ShowLoungeMenus(true);
    if (myModel) Tween::RotateLocal(myModel, restRotation, kReturnSeconds);
    if (const Ref<SceneObject> model = myModel ? myModel->Find("Model") : nullptr) {
        Tween::Scale(model, modelScale, kReturnSeconds);
    }
}

// The page stands in the lounge's scene, so where its lower edge shows depends on how the camera frames it on this
// screen: the aspect band's lift can leave a band of nothing under the menu on a squat screen, or push the menu off a
// tall one. So the band that holds the menu moves until the menu keeps to the screen's lower edge, and drags over any
// of it are ignored.
void PageGarage::PlaceMenu() {
    const Ref<CanvasLounge> lounge = CanvasLounge::Instance;
    if (!lounge || !menuTankSkins) return;
    const Ref<Rect> band = Rect::Of(menuTankSkins->object->Parent());
    const Area seen = lounge->ScreenAreaAtHome(*menuTankSkins->object, true);
    if (!band || seen.Size().y <= 0) return;
    const float unitsPerPixel = menuTankSkins->Size().y / seen.Size().y;
    const float wanted = kMenuBottomMargin * Screen::Size().x / Canvas::kWidth;
    if (std::abs(seen.min.y - wanted) > 1) {
        band->SetAnchoredY(band->AnchoredPosition().y - (seen.min.y - wanted) * unitsPerPixel);
    }
    ignoreMouseScreenBottomY = std::max(partBottomY, wanted + seen.Size().y);
}

// The carousel stays over the garage, and takes more of a wide screen's height, where the page's top edge can reach
// under it.
void PageGarage::PlaceHeading() {
    const Ref<CanvasLounge> lounge = CanvasLounge::Instance;
    const Ref<SceneObject> title = object->Find("Heading");
    const Ref<SceneObject> back = object->Find("Back");
    if (!lounge || !title || !back) return;
    const Ref<Rect> titleRect = Rect::Of(title);
    const Ref<Rect> backRect = Rect::Of(back);
    if (!headingDesignY) headingDesignY = Vec2(titleRect->AnchoredPosition().y, backRect->AnchoredPosition().y);
    const Area seenBack = lounge->ScreenAreaAtHome(*back, true);
    if (seenBack.Size().y <= 0) return;
    const float unitsPerPixel = backRect->Size().y / seenBack.Size().y;
    // Where their top would show in the scene's own place, and how far under the carousel it must keep.
    const float lowered = headingDesignY->y - backRect->AnchoredPosition().y;
    const float top = std::max(seenBack.max.y, lounge->ScreenAreaAtHome(*title, true).max.y) + lowered / unitsPerPixel;
    const float wanted =
        Screen::Size().y - CanvasLounge::ignoreMouseScreenTopY - kHeadingMargin * Screen::Size().x / Canvas::kWidth;
    const float lower = std::max(0.0F, top - wanted) * unitsPerPixel;
    if (std::abs(lower - lowered) < 0.5F) return;
    titleRect->SetAnchoredY(headingDesignY->x - lower);
    backRect->SetAnchoredY(headingDesignY->y - lower);
}

void PageGarage::FitTank() {
    const Ref<CanvasLounge> lounge = CanvasLounge::Instance;
    const Ref<SceneObject> model = myModel->Find("Model");
    const Ref<SceneObject> title = object->Find("Heading");
    if (!lounge || !model || !title) return;

    // The tank as a drum about the axis it turns on, in its own units, so that no turn can take it further.
    float radius = 0;
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const Ref<MeshRenderer>& mesh : model->GetComponentsInChildren<MeshRenderer>()) {
        if (!mesh->mesh) continue;
        const Bounds bounds = mesh->mesh->LocalBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                             corner & 4 ? bounds.max.z : bounds.min.z);
            const Vec3 own = model->InverseTransformPoint(mesh->object->TransformPoint(point));
            radius = std::max(radius, glm::length(Vec2(own.x, own.z)));
            low = std::min(low, own.y);
            high = std::max(high, own.y);
        }
    }
    if (radius <= 0) return;

    // Where it shows at the scene's own scale, and where it stands.
    const Vec3 toDesign = modelScale / model->LocalScale();
    Area box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int step = 0; step < kRimSteps; ++step) {
        const float angle = glm::two_pi<float>() * static_cast<float>(step) / kRimSteps;
        for (const float y : {low, high}) {
            const Vec3 rim(radius * std::cos(angle), y, radius * std::sin(angle));
            const Vec2 seen = lounge->ScreenPointAtHome(model->TransformPoint(rim * toDesign), true);
            box.min = glm::min(box.min, seen);
            box.max = glm::max(box.max, seen);
        }
    }
    const Vec2 foot = lounge->ScreenPointAtHome(model->Position(), true);

    // The room between the title and the skin menu, across the whole screen.
    const float margin = kTankMargin * Screen::Size().x / Canvas::kWidth;
    const float top = lounge->ScreenAreaAtHome(*title, true).min.y - margin;
    const float bottom = lounge->ScreenAreaAtHome(*menuTankSkins->object, true).max.y + margin;
    float share = 1;
    if (box.max.y > top && top > foot.y) share = std::min(share, (top - foot.y) / (box.max.y - foot.y));
    if (box.min.y < bottom && foot.y > bottom) share = std::min(share, (foot.y - bottom) / (foot.y - box.min.y));
    const float halfWidth = std::max(foot.x - box.min.x, box.max.x - foot.x);
    const float room = std::min(foot.x, Screen::Size().x - foot.x) - margin;
    if (halfWidth > room && room > 0) share = std::min(share, room / halfWidth);
    model->SetLocalScale(modelScale * share);
}

void PageGarage::OnUpdate() {
    if (!myModel) return;
    const float pointerY = Input::PointerPosition().y;
    const bool ignored = pointerY > static_cast<float>(Screen::Height()) - CanvasLounge::ignoreMouseScreenTopY ||
                         pointerY < ignoreMouseScreenBottomY;
    turn.Follow(Input::Touches(), *myModel, Time::Delta(), ignored);
    PlaceMenu();
    PlaceHeading();
    FitTank();
}

void PageGarage::Close() {
    if (turn.swipeDirection == SwipeDirection::Sideway) return;
    Audio2D::PlayOneShot(Audio2D::kBack);
    LoungeTankDance();
    if (CanvasLounge::Instance) CanvasLounge::Instance->SubpageClose(object);
}

}  // namespace hb
