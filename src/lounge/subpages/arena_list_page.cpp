/*
 * Builds a list of playable arenas and clears the lounge around it while the page shows. The
 * entries are made once on creation, filtered by the subclass through Lists. Enabling the page
 * hides the tank and the carousel, and the two menus as well if HidesMenus says so. Disabling it
 * brings back the tank and menus, but not the carousel.
 */
#include "lounge/subpages/arena_list_page.h"

#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/tables/tables.h"
#include "lounge/menus/start_side_menu.h"
#include "lounge/start/button_battle_ground.h"
#include "lounge/tanks/my_tank_selector.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

constexpr float kCarouselFadeSeconds = 0.17F;
constexpr Vec3 kZoomRest{0, 270, 0};

}  // namespace

void ArenaListPage::Describe(Bindings& bind) { HB_FIELDS(bind, model, entryTemplate, buttonArenas, imageButton); }

void ArenaListPage::OnCreate() {
    // A model bound in the scene wins; the lounge's own is only the fallback.
    if (!model && CanvasLounge::Instance) model = CanvasLounge::Instance->myModel;
    BuildEntries();
}

void ArenaListPage::BuildEntries() {
    for (const DataArena& arena : ArenaIO::data) {
        if (!Lists(arena)) continue;
        const Ref<SceneObject> entry = entryTemplate.Instantiate(buttonArenas.Get());
        const Ref<ButtonBattleGround> button = entry->GetComponent<ButtonBattleGround>();
        button->id = arena.id;
        if (imageButton) button->imageButton = imageButton;
        button->textName->text = arena.name;
        button->textDesc->text = arena.scene;
        ++entries;
    }
}

void ArenaListPage::OnEnable() {
    if (model) model->SetActive(false);
    if (MyTankSelector::Instance) MyTankSelector::Instance->Fade(false, kCarouselFadeSeconds);
    if (HidesMenus()) {
        if (StartSideMenu::Instance) StartSideMenu::Instance->SetActive(false);
        if (CanvasManager::loungeMenu) CanvasManager::loungeMenu->SetActive(false);
    }
    if (CanvasLounge::Instance) CanvasLounge::Instance->SetAnimation(false);
}

void ArenaListPage::OnDisable() {
    if (CanvasLounge::Instance) CanvasLounge::Instance->ZoomClose(kZoomRest, 0);
    // The menus return only if the lounge still reports itself up, whereas the model below is
    // shown again either way.
    if (HidesMenus() && CanvasLounge::IsUp()) {
        if (StartSideMenu::Instance) StartSideMenu::Instance->SetActive(true);
        if (CanvasManager::loungeMenu) CanvasManager::loungeMenu->SetActive(true);
    }
    if (model) model->SetActive(true);
}

}  // namespace hb
