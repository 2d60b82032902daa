/*
 * Hands the lounge's component types to the platform's ComponentRegistry, in one function made up
 * of a run of variadic template calls. The types travel as template arguments alone, so this code
 * makes no instance itself and keeps no state. Nothing here registers itself as the program loads:
 * the calls take effect when RegisterLoungeComponents runs. A type added to one of the lists needs
 * its header among the includes, or the call does not compile.
 */
#include "lounge/components.h"

#include "lounge/ads/ads_manager.h"
#include "lounge/ads/shop_advert_combo.h"
#include "lounge/audio/audio_2d.h"
#include "lounge/audio/audio_base_under_attack.h"
#include "lounge/audio/music_manager.h"
#include "lounge/chests/my_loot_slot.h"
#include "lounge/chests/my_loot_slots.h"
#include "lounge/chests/page_loot_box.h"
#include "lounge/garage/page_garage.h"
#include "lounge/garage/page_garage_skin.h"
#include "lounge/garage/page_garage_skins.h"
#include "lounge/menus/clear_of_side_menu.h"
#include "lounge/menus/mainmenu.h"
#include "lounge/menus/page_rotate.h"
#include "lounge/menus/start_side_menu.h"
#include "lounge/models/high_score_load_model.h"
#include "lounge/models/model_face_camera.h"
#include "lounge/models/my_loot_box.h"
#include "lounge/models/screen_sized.h"
#include "lounge/notices/page_feedback.h"
#include "lounge/notices/page_no_connection.h"
#include "lounge/notices/page_notify.h"
#include "lounge/portraits/is_loaded.h"
#include "lounge/portraits/render_boxes.h"
#include "lounge/score/page_score.h"
#include "lounge/score/page_score_progress.h"
#include "lounge/settings/page_credits.h"
#include "lounge/settings/page_my_settings.h"
#include "lounge/shop/page_shop.h"
#include "lounge/shop/shop_card.h"
#include "lounge/shop/shop_cards.h"
#include "lounge/shop/shop_combos.h"
#include "lounge/shop/shop_gems.h"
#include "lounge/shop/shop_gold.h"
#include "lounge/shop/shop_golds.h"
#include "lounge/shop/shop_loot_box.h"
#include "lounge/shop/shop_loot_boxes.h"
#include "lounge/shop/shop_tank.h"
#include "lounge/shop/shop_tanks.h"
#include "lounge/shop/swipe_to_rotate_model.h"
#include "lounge/start/button_battle_ground.h"
#include "lounge/start/page_start.h"
#include "lounge/subpages/page_arena.h"
#include "lounge/subpages/page_bounty.h"
#include "lounge/subpages/page_eternal.h"
#include "lounge/tanks/ability_upgrade_frame.h"
#include "lounge/tanks/button_ability_progression.h"
#include "lounge/tanks/card.h"
#include "lounge/tanks/data_ability_id.h"
#include "lounge/tanks/my_tank_select_menu.h"
#include "lounge/tanks/my_tank_selector.h"
#include "lounge/tanks/page_ability.h"
#include "lounge/wealth/text_time_ago.h"
#include "lounge/wealth/wealth_bar.h"
#include "platform/scene/component_registry.h"

namespace hb {

void RegisterLoungeComponents() {
    // PageGarageSkin::ShowPortrait asks RenderBoxes for a RenderBox when the cache holds no
    // portrait, so the garage's tiles depend on this group too.
    ComponentRegistry::Add<RenderBoxes, RenderBox, IsLoaded>();
    // MyLootBox has its header among the models and is listed with them, apart from the chest
    // slots and PageLootBox further down.
    ComponentRegistry::Add<HighScoreLoadModel, ModelFaceCamera, MyLootBox, ScreenSized>();
    ComponentRegistry::Add<Audio2D, AudioBaseUnderAttack, MusicManager, MusicResume>();
    // ClearOfSideMenu looks up StartSideMenu::Instance on its late updates and counts a missing
    // menu as a reach of 0, so it can stand in a scene without one.
    ComponentRegistry::Add<ClearOfSideMenu, Id, Mainmenu, PageAtTop, PageIntermission, PageRotate, PlayAnimationHack,
                           StartSideMenu>();
    ComponentRegistry::Add<PageFeedback, PageNoInternet, PageNoServer, PageNotes, PageNotify>();
    ComponentRegistry::Add<ButtonBattleGround, PageStart>();
    ComponentRegistry::Add<MyLootSlot, MyLootSlots, PageLootBox>();
    ComponentRegistry::Add<TextTimeAgo, WealthBar>();
    ComponentRegistry::Add<MyTankSelector, MyTankSelectMenu, PageAbility, ButtonAbilityProgression,
                           AbilityUpgrade_Frame, Card, DataAbilityID>();
    // PageGarageSkins copies its template for a tile and asks the copy for its PageGarageSkin, so
    // the tile's type is listed as well as the page's. SwipeTurn is left out because it is a plain
    // class that PageGarage holds by value, not a Component.
    ComponentRegistry::Add<PageGarage, PageGarageSkins, PageGarageSkin>();
    // The shop's types are split between this call and the next, while ShopAdvertCombo goes with
    // AdsManager.
    ComponentRegistry::Add<PageShop, ShopCards, ShopCard, ShopCombos, ShopTanks, ShopTank, SwipeToRotateModel>();
    ComponentRegistry::Add<ShopGolds, ShopGold, ShopGems, ShopLootBoxes, ShopLootBox>();
    ComponentRegistry::Add<PageScore, PageScoreProgress>();
    ComponentRegistry::Add<AdsManager, ShopAdvertCombo>();
    ComponentRegistry::Add<PageCredits, PageMySettings>();
    ComponentRegistry::Add<PageArena, PageBounty, PageEternal>();
}

}  // namespace hb
