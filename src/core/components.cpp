/*
 * Hands the core component types to the platform's ComponentRegistry, in four Add calls within one
 * function. Only types are passed, as template arguments, so this code builds no component itself.
 * Nothing here is registered until the function is called.
 */
#include "core/components.h"

#include "core/login/login.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/countdown.h"
#include "core/shell/device_fitting.h"
#include "core/shell/message_manager.h"
#include "core/shell/page_message_box.h"
#include "core/shell/page_pre_game.h"
#include "core/shell/page_reconnecting.h"
#include "core/shell/page_system_status.h"
#include "core/shell/prompt_window_elements.h"
#include "core/singletons/smb_controller.h"
#include "core/tables/tables.h"
#include "core/web/async.h"
#include "platform/scene/component_registry.h"

namespace hb {

void RegisterCoreComponents() {
    ComponentRegistry::Add<Async, Login, SMBController>();
    // Each name must be declared by one of the includes above, so a new component needs its header
    // as well as a place in a list.
    ComponentRegistry::Add<AbilityIO, ArenaIO, CardIO, LevelCardIO, LevelPlayerIO, LevelTankIO, LootIO, MyCardIO,
                           MyLootIO, MyTankIO, PaletteIO, PrefabIO, ShopIO, SkinIO, SubAbilityIO, TankIO>();
    ComponentRegistry::Add<CanvasLounge, CanvasManager, Countdown, MessageManager, PageMessageBox, PagePreGame,
                           PageReconnecting, PageSystemStatus, PromptWindowElements, TimeCountdown>();
    ComponentRegistry::Add<DestroyOnGfxSettings, DisableOnGfxSettings, DragThreshold, RatioUI>();
}

}  // namespace hb
