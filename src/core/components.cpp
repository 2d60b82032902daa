#include "core/components.h"

#include "core/login/login.h"
#include "core/shell/prompt_window_elements.h"
#include "core/singletons/smb_controller.h"
#include "core/tables/tables.h"
#include "core/web/async.h"
#include "platform/scene/component_registry.h"

namespace hb {

void RegisterCoreComponents() {
    ComponentRegistry::Add<Async, Login, SMBController>();
    ComponentRegistry::Add<AbilityIO, ArenaIO, CardIO, LevelCardIO, LevelPlayerIO, LevelTankIO, LootIO, MyCardIO,
                           MyLootIO, MyTankIO, PaletteIO, PrefabIO, ShopIO, SkinIO, SubAbilityIO, TankIO>();
    ComponentRegistry::Add<PromptWindowElements>();
}

}  // namespace hb
