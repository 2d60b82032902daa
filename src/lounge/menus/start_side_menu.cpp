#include "lounge/menus/start_side_menu.h"

#include "backend/coordinator/game_coordinator.h"
#include "core/shell/canvas_lounge.h"
#include "lounge/start/page_start.h"
#include "platform/scene/bindings.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/button.h"

namespace hb {
namespace {

constexpr float kFadeInSeconds = 0.33F;
constexpr float kFadeOutSeconds = 0.09F;
/// Overlay units kept free above the chest row and under the carousel.
constexpr float kMargin = 12;

/// The height of a column with every button it may show, shown or not: the columns keep their place and size as the
/// party's and the advert's buttons come and go.
float FullHeight(SceneObject& column) {
    const Ref<Column> layout = column.GetComponent<Column>();
    const float width = Rect::Of(&column)->Size().x - layout->padding.Total().x;
    float height = layout->padding.Total().y;
    int count = 0;
    for (const Ref<SceneObject>& child : column.Children()) {
        const Ref<Rect> rect = child->GetComponent<Rect>();
        if (!rect || rect->ignoreLayout) continue;
        height += rect->PreferredHeight(width) + (count++ > 0 ? layout->gap.y : 0);
    }
    return height;
}

}  // namespace

void StartSideMenu::Describe(Bindings& bind) {
    HB_FIELDS(bind, buttonGarage, buttonPartyJoin, buttonPartyLeave, buttonsMultiplayer, canvasGroup);
    HB_ACTIONS(bind, PartyLeave);
}

void StartSideMenu::SetActive(bool value) {
    canvasGroup->interactable = canvasGroup->blocksRaycasts = value;
    object->SetActive(value);
}

void StartSideMenu::Fade(bool value) {
    canvasGroup->interactable = canvasGroup->blocksRaycasts = value;
    Tween::Alpha(canvasGroup, value ? 1 : 0, value ? kFadeInSeconds : kFadeOutSeconds);
}

void StartSideMenu::OnLateUpdate() {
    const Ref<CanvasLounge> lounge = CanvasLounge::Instance;
    const Ref<PageStart> start = PageStart::Instance;
    if (!lounge || !start) return;
    const Ref<SceneObject> chests = start->battleButtonLootBoxArea->object->Find("ChestRow");
    if (!chests) return;

    // In the units of the menu's canvas, from its bottom.
    const Ref<Rect> rect = Rect::Of(object);
    const Ref<Rect> parent = Rect::Of(object->Parent());
    const std::optional<Area> screen = Canvas::ScreenAreaOf(*object->Parent(), parent->LocalArea());
    if (!screen || screen->Empty()) return;
    const float unitsPerPixel = parent->Size().y / screen->Size().y;
    const auto units = [&](float pixels) { return (pixels - screen->min.y) * unitsPerPixel; };
    float chestTop = lounge->ScreenAreaAtHome(*chests).max.y;
    for (const Ref<SceneObject>& slot : chests->Children()) {
        chestTop = std::max(chestTop, lounge->ScreenAreaAtHome(*slot).max.y);
    }
    chestTop = units(chestTop) + kMargin;
    const float carousel = units(screen->max.y - CanvasLounge::ignoreMouseScreenTopY) - kMargin;
    std::vector<Ref<SceneObject>> columns = {buttonGarage->object->Parent()};
    if (buttonsMultiplayer->IsActive()) columns.push_back(buttonsMultiplayer);
    float needed = 0;
    for (const Ref<SceneObject>& column : columns) needed = std::max(needed, FullHeight(*column));

    // Where the scene puts the columns' top, raised as far as the carousel when they would reach the chests, and
    // then shrunk to the room between.
    const float designTop = parent->Size().y * rect->AnchorMin().y + (1 - rect->Pivot().y) * rect->Size().y;
    // A page still being laid out has not yet placed its chests.
    if (chestTop >= carousel) return;
    const float top = std::min(carousel, std::max(designTop, chestTop + needed));
    const float scale = needed > 0 ? std::clamp((top - chestTop) / needed, 0.0F, 1.0F) : 1;
    rect->SetAnchoredY(top - designTop);
    for (const Ref<SceneObject>& column : columns) {
        const Ref<Rect> columnRect = Rect::Of(column);
        columnRect->SetPivot({columnRect->AnchorMin().x, 1});
        column->SetLocalScale(Vec3(scale, scale, 1));
    }
}

void StartSideMenu::PartyLeave() {
    buttonPartyLeave->object->SetActive(false);
    GameCoordinator::Instance->LeaveParty();
}

}  // namespace hb
