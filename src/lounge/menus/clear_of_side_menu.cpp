#include "lounge/menus/clear_of_side_menu.h"

#include <algorithm>

#include "lounge/menus/start_side_menu.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"
#include "platform/ui/widgets/button.h"

namespace hb {
namespace {

/// Overlay units kept free between the columns and what stands beside them.
constexpr float kGap = 8;

/// How far in from the nearer side of the screen, in pixels, the side menu's buttons reach that stand level with
/// `rows`; 0 where the menu is put away or faded out.
float SideMenuReach(const Area& rows) {
    const Ref<StartSideMenu> menu = StartSideMenu::Instance;
    if (!menu || !menu->object->IsActiveInHierarchy() || !menu->canvasGroup->interactable) return 0;
    const float width = Screen::Size().x;
    float reach = 0;
    for (const Ref<Button>& button : menu->object->GetComponentsInChildren<Button>()) {
        if (!button->object->IsActiveInHierarchy()) continue;
        const std::optional<Area> box = Canvas::ScreenAreaOf(*button->object, Rect::Of(button->object)->LocalArea());
        if (!box || box->max.y < rows.min.y || box->min.y > rows.max.y) continue;
        reach = std::max(reach, box->Center().x < width / 2 ? box->max.x : width - box->min.x);
    }
    return reach > 0 ? reach + kGap * width / Canvas::kWidth : 0;
}

}  // namespace

void ClearOfSideMenu::OnCreate() { ownMargin = -Rect::Of(object)->SizeDelta().x / 2; }

void ClearOfSideMenu::OnLateUpdate() {
    const Ref<Rect> rect = Rect::Of(object);
    const Ref<SceneObject> parent = object->Parent();
    if (!parent) return;
    const Ref<Rect> room = Rect::Of(parent);
    const std::optional<Area> roomOnScreen = Canvas::ScreenAreaOf(*parent, room->LocalArea());
    const std::optional<Area> onScreen = Canvas::ScreenAreaOf(*object, rect->LocalArea());
    if (!roomOnScreen || !onScreen || roomOnScreen->Empty()) return;
    const float unitsPerPixel = room->Size().x / roomOnScreen->Size().x;
    // The room is centred on the screen, so one margin keeps the element clear of both columns.
    const float reach = SideMenuReach(*onScreen);
    const float inset = std::max(reach - roomOnScreen->min.x, reach - (Screen::Size().x - roomOnScreen->max.x));
    const float margin = std::max(ownMargin, inset * unitsPerPixel);
    if (std::abs(-rect->SizeDelta().x / 2 - margin) < 0.5F) return;
    rect->SetSizeDelta({-2 * margin, rect->SizeDelta().y});
    rect->Apply();
}

}  // namespace hb
