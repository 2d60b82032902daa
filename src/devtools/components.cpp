/*
 * Registers the sign-in, the admin tables, the editors, the model viewer and the debug components
 * with ComponentRegistry in a single call.
 */
#include "devtools/components.h"

#include "devtools/admin/admin_login.h"
#include "devtools/admin/admin_tables.h"
#include "devtools/debug/debug_fps.h"
#include "devtools/debug/developer_tools.h"
#include "devtools/editors/admin_card.h"
#include "devtools/editors/admin_tank_select_menu.h"
#include "devtools/editors/admin_tank_selector.h"
#include "devtools/editors/tool_button_palette.h"
#include "devtools/editors/tool_card.h"
#include "devtools/editors/tool_palette.h"
#include "devtools/editors/tool_skin.h"
#include "devtools/viewer/camera_frame.h"
#include "devtools/viewer/camera_orbit.h"
#include "devtools/viewer/model_viewer.h"
#include "platform/scene/component_registry.h"

namespace hb {

// A component of these tools that content refers to has to be named in one of the lists below.
void RegisterDevtoolsComponents() {
    ComponentRegistry::Add<AdminLogin, AdminAbilityIO, AdminArenaIO, AdminCardIO, AdminLevelCardIO, AdminLevelPlayerIO,
                           AdminLevelTankIO, AdminPaletteIO, AdminPrefabIO, AdminShopIO, AdminSkinIO, AdminSubAbilityIO,
                           AdminTankIO>();
    ComponentRegistry::Add<AdminTankSelector, AdminTankSelectMenu, AdminCard, ToolCard, ToolPalette, ToolButtonPalette,
                           ToolSkin>();
    ComponentRegistry::Add<ModelViewerList, ModelViewerButtonModels, ModelViewerButtonModelSelect,
                           ModelViewerButtonPalettes, CameraOrbit, CameraFrame>();
    // The last two are opposites and content may need both: DeveloperTools keeps its object for
    // developer accounts, DeveloperToolsDestroy for everyone else.
    ComponentRegistry::Add<DebugFPS, DeveloperTools, DeveloperToolsDestroy>();
}

}  // namespace hb
