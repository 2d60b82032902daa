#include "lounge/components.h"

#include "lounge/ads/ads_manager.h"
#include "lounge/ads/shop_advert_combo.h"
#include "lounge/audio/audio_2d.h"
#include "lounge/audio/audio_base_under_attack.h"
#include "lounge/audio/music_manager.h"
#include "lounge/chests/my_loot_slot.h"
#include "lounge/chests/my_loot_slots.h"
#include "lounge/chests/page_loot_box.h"
#include "lounge/menus/mainmenu.h"
#include "lounge/menus/page_rotate.h"
#include "lounge/menus/start_side_menu.h"
#include "lounge/models/high_score_load_model.h"
#include "lounge/models/model_face_camera.h"
#include "lounge/models/my_loot_box.h"
#include "lounge/notices/page_feedback.h"
#include "lounge/notices/page_no_connection.h"
#include "lounge/notices/page_notify.h"
#include "lounge/portraits/is_loaded.h"
#include "lounge/portraits/render_boxes.h"
#include "lounge/score/page_score.h"
#include "lounge/score/page_score_progress.h"
#include "lounge/settings/page_credits.h"
#include "lounge/settings/page_my_settings.h"
#include "lounge/start/button_battle_ground.h"
#include "lounge/start/page_start.h"
#include "lounge/subpages/page_arena.h"
#include "lounge/subpages/page_bounty.h"
#include "lounge/subpages/page_eternal.h"
#include "lounge/wealth/text_time_ago.h"
#include "lounge/wealth/wealth_bar.h"
#include "platform/scene/component_registry.h"

namespace hb {

void RegisterLoungeComponents() {
    ComponentRegistry::Add<RenderBoxes, RenderBox, IsLoaded>();
    ComponentRegistry::Add<HighScoreLoadModel, ModelFaceCamera, MyLootBox>();
    ComponentRegistry::Add<Audio2D, AudioBaseUnderAttack, MusicManager, MusicResume>();
    ComponentRegistry::Add<Id, Mainmenu, PageAtTop, PageIntermission, PageRotate, PlayAnimationHack, StartSideMenu>();
    ComponentRegistry::Add<PageFeedback, PageNoInternet, PageNoServer, PageNotes, PageNotify>();
    ComponentRegistry::Add<ButtonBattleGround, PageStart>();
    ComponentRegistry::Add<MyLootSlot, MyLootSlots, PageLootBox>();
    ComponentRegistry::Add<TextTimeAgo, WealthBar>();
    ComponentRegistry::Add<PageScore, PageScoreProgress>();
    ComponentRegistry::Add<AdsManager, ShopAdvertCombo>();
    ComponentRegistry::Add<PageCredits, PageMySettings>();
    ComponentRegistry::Add<PageArena, PageBounty, PageEternal>();
}

}  // namespace hb
