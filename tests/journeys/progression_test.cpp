#include <fmt/format.h>

#include <fstream>

#include "core/data/data.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/page_reconnecting.h"
#include "core/tables/tables.h"
#include "game/match/game_manager.h"
#include "lounge/ads/ads_manager.h"
#include "lounge/chests/my_loot_slot.h"
#include "lounge/chests/my_loot_slots.h"
#include "lounge/chests/page_loot_box.h"
#include "lounge/menus/start_side_menu.h"
#include "lounge/score/page_score.h"
#include "lounge/score/page_score_progress.h"
#include "lounge/settings/page_my_settings.h"
#include "lounge/start/button_battle_ground.h"
#include "lounge/tanks/my_tank_selector.h"
#include "lounge/tanks/page_ability.h"
#include "lounge/wealth/wealth_bar.h"
#include "net/daemon/network_daemon.h"
#include "platform/async/clock.h"
#include "platform/render/camera.h"
#include "platform/render/camera_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scenes.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/slider.h"
#include "tests/journeys/game_journey.h"
#include "tests/journeys/layout_checks.h"
#include "tests/journeys/processes.h"
#include "tests/support/screen_search.h"

namespace hb {
namespace {

bool ChestPageShown() { return PageLootBox::Instance && PageLootBox::Instance->object->IsActive(); }
bool ScorePageShown() { return CanvasManager::pageScore && CanvasManager::pageScore->object->IsActive(); }

/// A short match in the two-team arena, up to the score page.
void PlayShortMatch(GameJourney& journey) {
    standin::GameServer& games = journey.StandIn().Games();
    games.options.gametime = 12;
    games.options.scriptedTanksPlay = false;
    games.rules.phases.overtime = 3;
    games.rules.phases.gameOver = 3;
    journey.StandIn().Coordinator().Matches().anyArena = 1;
    journey.WaitUntil("the Battle button", [] {
        return ButtonBattleGround::Instance &&
               ButtonBattleGround::Instance->ButtonState() == ButtonBattleGround::kBattle;
    });
    journey.TapText("Battle");
    journey.WaitUntil("the match to run", [] { return GameManager::Instance && NetworkDaemon::gameRunning; }, 60);
    journey.WaitUntil("the score page", ScorePageShown, 90);
}

/// Deals every card of the chest on show, and waits for the lounge to come back.
void DealChest(GameJourney& journey, const std::string& name) {
    journey.WaitUntil("the chest page", ChestPageShown);
    journey.Wait(1);
    journey.Screenshot(name + "-first-card");
    int taps = 0;
    while (PageLootBox::Instance->ItemIndex() < PageLootBox::loot.cards.size()) {
        journey.TapAt(journey.ScreenPoint(0.5F, 0.5F));
        journey.Wait(1.2F);
        if (++taps == 1) journey.Screenshot(name + "-second-card");
        ASSERT_LT(taps, 20);
    }
    journey.TapAt(journey.ScreenPoint(0.5F, 0.5F));
    journey.WaitUntil("the lounge again", [] { return !ChestPageShown(); });
    journey.Wait(0.6F);
    // The page that the chest was opened from is back, and usable.
    const Ref<CanvasGroup> page = CanvasLounge::Instance->canvasGroups.at(CanvasLounge::currentIndex);
    EXPECT_EQ(page->alpha, 1);
    EXPECT_TRUE(page->interactable && page->object->IsActive());
}

TEST(Journey, AChestOpenedOnTheStartPageKeepsTheLoungeControlsAwayUntilItsLastCard) {
    GameJourney journey;
    journey.ToLounge();
    journey.Tap(MyLootSlots::Instance->myLootSlots.at(0)->object);
    journey.WaitForText("to open now");
    journey.TapText("to open now");
    journey.WaitUntil("the chest page", ChestPageShown);
    journey.Wait(1);

    // The settings among them, whose pages bring the lounge's menus back over the cards when they close.
    const auto controls = [] {
        return std::vector<Ref<SceneObject>>{CanvasManager::loungeMenu, CanvasManager::settings,
                                             StartSideMenu::Instance->object, MyTankSelector::Instance->object};
    };
    for (const Ref<SceneObject>& control : controls()) EXPECT_FALSE(IsShown(*control)) << control->name;
    DealChest(journey, "start-page-chest");
    for (const Ref<SceneObject>& control : controls()) EXPECT_TRUE(IsShown(*control)) << control->name;
}

void DealAChestInAHurry(const JourneyOptions& screen, const std::string& shot) {
    GameJourney journey({.screen = screen});
    journey.ToLounge();
    journey.WaitUntil("the Battle button", [] {
        return ButtonBattleGround::Instance &&
               ButtonBattleGround::Instance->ButtonState() == ButtonBattleGround::kBattle;
    });
    const std::optional<Vec2> battle = ReachablePosition(*FindShownText("Battle").at(0));
    ASSERT_TRUE(battle);
    journey.Tap(MyLootSlots::Instance->myLootSlots.at(0)->object);
    journey.WaitForText("to open now");
    journey.TapText("to open now");
    journey.WaitUntil("the chest page", ChestPageShown);
    journey.Wait(1);

    // A player in a hurry taps on, where the Battle button lies, through the cards, the chest's closing and the
    // moment the lounge comes back.
    int taps = 0;
    while (ChestPageShown()) {
        journey.TapAt(*battle);
        journey.Wait(0.1F);
        ASSERT_LT(++taps, 100);
    }
    for (int tap = 0; tap < 4; ++tap) {
        journey.TapAt(*battle);
        journey.Wait(0.05F);
    }
    journey.Wait(1);
    journey.Screenshot(shot);
    EXPECT_FALSE(journey.SeesText("Looking for game")) << shot;
    EXPECT_EQ(ButtonBattleGround::Instance->ButtonState(), ButtonBattleGround::kBattle);

    // A tap of its own, once the lounge has come back, is one for the Battle button.
    journey.TapText("Battle");
    journey.WaitForText("Looking for game");
}

// Taps that come faster than a player could look deal no card unseen: the first card is up as the tap that claimed
// it lands, each card stays up for a moment whatever the finger does, and a finger that taps on goes through them all.
TEST(Journey, FastTapsDealNoCardUnseen) {
    GameJourney journey({.screen = kTablet});
    journey.ToLounge();
    journey.TapText("Bounty");
    journey.WaitForText("Claim");
    journey.Wait(0.6F);
    const Vec2 middle = journey.ScreenPoint(0.5F, 0.5F);
    journey.TapText("Claim");
    journey.WaitUntil("the chest page", ChestPageShown);
    const size_t cards = PageLootBox::loot.cards.size();
    ASSERT_GE(cards, 3U);

    uint16_t shown = PageLootBox::Instance->ItemIndex();
    EXPECT_EQ(shown, 1) << "the first card comes with the chest";
    double shownAt = Clock::Seconds();
    for (int taps = 0; shown < cards && taps < 100; ++taps) {
        journey.TapAt(middle);
        journey.Wait(0.1F);
        const uint16_t now = PageLootBox::Instance->ItemIndex();
        if (now == shown) continue;
        EXPECT_EQ(now, shown + 1) << "one card at a time";
        // Both moments are read a tap's pause after the taps that dealt them.
        EXPECT_GT(Clock::Seconds() - shownAt, PageLootBox::kCardSeenSeconds - 0.12)
            << "card " << shown << " went by unseen";
        shown = now;
        shownAt = Clock::Seconds();
        if (shown == 3) journey.Screenshot("chest-fast-taps-third-card");
    }
    EXPECT_EQ(shown, cards) << "the burst deals every card in the end";
    EXPECT_FALSE(PageLootBox::Instance->IsClosing()) << "the last card is up";
}

TEST(Journey, TheTapsThatDealAChestNeverReachTheBattleButtonUnderIt) {
    DealAChestInAHurry(kPhone, "chest-dealt-in-a-hurry");
}
TEST(Journey, TheTapsThatDealAChestNeverReachTheBattleButtonOnATallPhone) {
    DealAChestInAHurry(kTallPhone, "chest-dealt-in-a-hurry-tall");
}
TEST(Journey, TheTapsThatDealAChestNeverReachTheBattleButtonOnATablet) {
    DealAChestInAHurry(kTablet, "chest-dealt-in-a-hurry-tablet");
}

/// What the player has, as the lounge shows it: a restart must find all of it again.
struct Holdings {
    int tank_id = 0;
    uint32_t xp = 0, gold = 0, gems = 0, tankXp = 0;
    size_t chests = 0, cards = 0;

    static Holdings Now(uint8_t tank_id) {
        Holdings now{tank_id, Data::user.xp, Data::user.gold, Data::user.gems, 0, MyLootIO::data.size(), 0};
        if (const DataMyTank* tank = FindRow(MyTankIO::data, &DataMyTank::tank_id, tank_id)) now.tankXp = tank->xp;
        for (const DataMyCards& card : MyCardIO::data.cards) now.cards += card.count;
        return now;
    }
    void Save(const std::filesystem::path& file) const {
        std::ofstream(file) << tank_id << ' ' << xp << ' ' << gold << ' ' << gems << ' ' << tankXp << ' ' << chests
                            << ' ' << cards;
    }
    static Holdings Load(const std::filesystem::path& file) {
        Holdings kept;
        std::ifstream(file) >> kept.tank_id >> kept.xp >> kept.gold >> kept.gems >> kept.tankXp >> kept.chests >>
            kept.cards;
        return kept;
    }
    bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& h, std::ostream* out) {
    *out << "tank " << h.tank_id << ", xp " << h.xp << ", gold " << h.gold << ", gems " << h.gems << ", tank xp "
         << h.tankXp << ", chests " << h.chests << ", cards " << h.cards;
}

/// Plays a match, watches its results count up, and opens the chest it brought, card by card.
void PlayTheLoop(GameJourney& journey, const std::filesystem::path& keptFile) {
    journey.ToLounge();
    journey.Screenshot("progression-chest-row");

    const uint32_t xpBefore = Data::user.xp;
    const uint32_t goldBefore = Data::user.gold;
    const size_t chestsBefore = MyLootIO::data.size();
    PlayShortMatch(journey);
    journey.WaitUntil("the results", [] { return CanvasManager::pageScore->pageScoreSummery->IsActive(); }, 30);
    journey.Wait(0.3F);
    journey.Screenshot("progression-score-counting");
    const Ref<PageScoreProgress> progress = CanvasManager::pageScore->pageScoreProgress;
    journey.WaitUntil("the count to end", [&] { return !progress->IsCounting(); }, 20);
    journey.WaitForText("Continue");
    journey.Screenshot("progression-score");
    const uint32_t battleXp = progress->new_xp;
    const uint8_t tank_id = CanvasManager::pageScore->myTank_id;
    EXPECT_GT(battleXp, 0U);
    EXPECT_GT(Data::user.gold, goldBefore);
    EXPECT_EQ(Data::user.xp, xpBefore) << "XP is credited on closing";
    journey.TapText("Continue");
    journey.WaitUntil("the lounge", [] { return !ScorePageShown(); });
    EXPECT_EQ(Data::user.xp, xpBefore + battleXp);
    EXPECT_FLOAT_EQ(PageAbility::Instance->imagePlayerRankXP->fillAmount, LevelPlayerIO::FillrateFromXp(Data::user.xp))
        << "the ability page shows the rank with the battle's XP";
    ASSERT_GT(MyLootIO::data.size(), chestsBefore) << "the match brought a chest";

    const size_t chests = MyLootIO::data.size();
    const uint32_t gemsBefore = Data::user.gems;
    journey.Tap(MyLootSlots::Instance->myLootSlots[0]->object);
    journey.WaitForText("Open Space Chest");
    journey.Screenshot("progression-chest-dialog");
    const DataLoot* kind = FindRow(LootIO::data, &DataLoot::type, MyLootSlots::Instance->myLootSlots[0]->type);
    ASSERT_TRUE(kind);
    const uint32_t price = kind->openGems;
    journey.WaitForText(fmt::format("pay {} to open now", price));
    journey.TapText("to open now");
    DealChest(journey, "progression-chest");
    journey.Screenshot("progression-after-chest");

    EXPECT_EQ(MyLootIO::data.size(), chests - 1);
    EXPECT_EQ(Data::user.gems, gemsBefore - price) << "the chest costs what its button says";
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Idle);
    Holdings::Now(tank_id).Save(keptFile);
}

TEST(Journey, Progression) {
    TempDataFolder folder;
    const std::filesystem::path keptFile = folder.path / "kept.txt";
    InFreshProcess([&] {
        GameJourney journey({.folder = folder.path});
        PlayTheLoop(journey, keptFile);
    });

    // Client and stand-in start again, from their folders.
    const Holdings kept = Holdings::Load(keptFile);
    ASSERT_GT(kept.xp, 0U);
    GameJourney journey({.folder = folder.path, .secondsLater = 600});
    journey.ToLounge();
    journey.Screenshot("progression-restarted");
    EXPECT_EQ(Holdings::Now(static_cast<uint8_t>(kept.tank_id)), kept);
}

/// The balances that a bad reply must leave alone.
struct Wallet {
    uint32_t gold = 0, gems = 0, energy = 0, xp = 0;
    size_t chests = 0;

    static Wallet Now() {
        return {Data::user.gold, Data::user.gems, Data::user.energy, Data::user.xp, MyLootIO::data.size()};
    }
    bool operator==(const Wallet&) const = default;
};

void PrintTo(const Wallet& w, std::ostream* out) {
    *out << "gold " << w.gold << ", gems " << w.gems << ", energy " << w.energy << ", xp " << w.xp << ", chests "
         << w.chests;
}

bool SettingsShown() {
    const Ref<PageMySettings> settings = Scenes::FindComponent<PageMySettings>(Inactive::Include);
    return settings && settings->object->IsActive();
}

TEST(Journey, BadRepliesChangeNothing) {
    using standin::WebFault;
    GameJourney journey;
    journey.AllowError("too many attempts");
    journey.ToLounge();
    standin::HttpService& web = journey.StandIn().Web();

    struct Request {
        std::string path;
        /// How many sends an always incomplete reply gets.
        size_t sends;
        std::function<void()> make;
        /// Closes whatever the request left open, once its reply is in.
        std::function<void()> finish;
    };
    const std::vector<Request> requests = {
        {"/score", 17,
         [] {
             GameManager::battle_id = "a battle of another player";
             CanvasManager::pageScore->SetActive(true);
         },
         [&] {
             if (!ScorePageShown()) return;
             journey.WaitForText("Continue");
             journey.TapText("Continue");
             journey.WaitUntil("the results to close", [] { return !ScorePageShown(); });
         }},
        {"/award", 7,
         [] {
             AdsManager::Instance->Ready(R"({"oid": 4, "used": 0})");
             AdsManager::Instance->OnPageReconnectingDisableDelay.Raise();
         },
         [] {}},
        {"/myLoot", 17,
         [] {
             CanvasManager::LockSwipe();
             PageLootBox::Instance->OpenLootBox(MyLootIO::data.at(0)._id, 0);
         },
         [] {}},
        {"/settings", 17,
         [&] {
             journey.Tap("CanvasOverlay/Settings");
             journey.WaitUntil("the settings", SettingsShown);
             // Something to send each time.
             const Ref<Slider> volume = Scenes::FindComponent<PageMySettings>()->sliderVolume;
             volume->SetValue(volume->Value() > 0.5F ? 0.4F : 0.6F);
             journey.TapText("Save");
         },
         [&] {
             // Told again once the server behaves, it goes through and the window closes.
             journey.StandIn().Web().Behave();
             if (!SettingsShown()) return;
             journey.Tap("PageMySettings/Panel/Close");
             journey.WaitUntil("the settings to close", [] { return !SettingsShown(); });
         }},
    };
    struct Fault {
        std::string name;
        WebFault fault;
        bool cut;
    };
    const std::vector<Fault> faults = {{"refused", WebFault::Refuse(500), false},
                                       {"empty", WebFault::Replace(""), false},
                                       {"no chest", WebFault::Replace("{}"), false},
                                       {"no JSON", WebFault::Replace("<html>Busy</html>"), false},
                                       {"a message", WebFault::Replace(R"({"msg": "Not now."})"), false},
                                       {"cut off", WebFault::CutShort(), true}};

    for (const Request& request : requests) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(request.path + ", " + fault.name);
            const Wallet before = Wallet::Now();
            const size_t sent = web.Requests(request.path).size();
            web.Misbehave(request.path, fault.fault);
            request.make();
            const size_t sends = fault.cut ? request.sends : 1;
            journey.WaitUntil("the replies", [&] { return web.Requests(request.path).size() >= sent + sends; }, 60);
            journey.Wait(1.5F);
            EXPECT_EQ(Wallet::Now(), before);
            EXPECT_FALSE(ChestPageShown());
            request.finish();
            web.Behave();
            journey.Wait(0.5F);
            EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Idle);
        }
    }
}

TEST(Journey, AWealthReplyWithAMessageStillFillsTheWalletButNotItsTexts) {
    GameJourney journey;
    journey.ToLounge();
    standin::HttpService& web = journey.StandIn().Web();
    const std::string shownGold = WealthBar::Instance->textGold->text;
    const uint32_t gold = Data::user.gold + 7;
    web.Misbehave("/wealthbar", standin::WebFault::Replace(fmt::format(R"({{"msg": "Not now.", "gold": {}}})", gold)),
                  1);
    const size_t sent = web.Requests("/wealthbar").size();
    WealthBar::Instance->Reload();
    journey.WaitUntil("the reply", [&] { return web.Requests("/wealthbar").size() > sent; });
    journey.Wait(0.5F);
    EXPECT_EQ(Data::user.gold, gold);
    EXPECT_EQ(WealthBar::Instance->textGold->text, shownGold);
    EXPECT_TRUE(Data::user.msg.empty());

    web.Misbehave("/wealthbar", standin::WebFault::Replace(fmt::format(R"({{"gold": {}}})", gold + 1)), 1);
    WealthBar::Instance->Reload();
    journey.WaitUntil("the wallet texts", [&] { return WealthBar::Instance->textGold->text == ToText(gold + 1); });
}

bool AdShown() { return static_cast<bool>(Scenes::Find("RewardedAd")); }

TEST(Journey, ARewardedAdGivesAChest) {
    GameJourney journey;
    journey.ToLounge();
    journey.WaitForText("Free");
    journey.Screenshot("ads-offer");
    const size_t cardsBefore = MyCardIO::data.cards.size();
    const Ref<Text> friendsOnline = WealthBar::Instance->textFriends;
    journey.WaitUntil("the friends online counted", [&] { return friendsOnline->text != "-"; });
    const std::string friendsBefore = friendsOnline->text;
    ASSERT_NE(friendsBefore, "0") << "the stand-in has friends online";

    // An ad skipped with time left, by its button or by the back key, earns nothing and offers itself again.
    const std::vector<std::pair<std::string, std::function<void()>>> skips = {
        {"its Skip button", [&] { journey.TapText("Skip"); }},
        {"the back key", [&] { journey.PressKey(Key::Back); }},
    };
    for (const auto& [name, skip] : skips) {
        SCOPED_TRACE(name);
        journey.TapText("Free");
        journey.WaitUntil("the ad", AdShown);
        EXPECT_TRUE(FrameLoop::IsPaused());
        journey.Wait(2);
        ASSERT_FALSE(FindShownText("Watch to the end to earn a reward").empty());
        skip();
        journey.WaitUntil("the lounge", [] { return !AdShown() && !FrameLoop::IsPaused(); });
        journey.WaitForText("Free", 10);
        journey.Wait(25);
        EXPECT_TRUE(journey.StandIn().Web().Requests("/award").empty());
        EXPECT_FALSE(ChestPageShown());
    }

    journey.TapText("Free");
    journey.WaitUntil("the ad", AdShown);
    journey.Wait(1);
    journey.Screenshot("ads-playing");
    EXPECT_FALSE(FindShownText("Watch to the end to earn a reward").empty());
    journey.WaitForText("Collect", 10);
    journey.Screenshot("ads-watched");
    EXPECT_TRUE(FindShownText("Watch to the end to earn a reward").empty()) << "the ad still asks to be watched";
    EXPECT_FALSE(FindShownText("Reward earned: tap Collect").empty());
    // The last chest opened was the bounty's gold one; the award's own chest shows regardless.
    PageLootBox::Instance->materialIndex = PageLootBox::kGoldChest;
    // Once the ad has run its time, the back key collects, as the Collect button does.
    journey.TapText("Collect");
    // The award is claimed as the reconnecting page goes, once the session is back after the pause.
    journey.WaitUntil("the chest page", ChestPageShown);
    // Nothing that comes back under the chest page brings the lounge's controls over the cards: not as the page
    // opens, nor once the lounge has shown itself again under it, as the sign-in after the ad's pause or a match's
    // end has it do.
    const auto controls = [] {
        return std::vector<Ref<SceneObject>>{CanvasManager::loungeMenu, StartSideMenu::Instance->object,
                                             MyTankSelector::Instance->object};
    };
    journey.Wait(0.1F);
    journey.Screenshot("ads-chest-at-once");
    for (const Ref<SceneObject>& control : controls()) EXPECT_FALSE(IsShown(*control)) << control->name << ", at once";
    CanvasLounge::Instance->object->SetActive(false);
    CanvasLounge::Instance->object->SetActive(true);
    CanvasManager::LoungeActive(true);
    journey.Wait(1);
    journey.Screenshot("ads-chest-a-second-on");
    for (const Ref<SceneObject>& control : controls()) {
        EXPECT_FALSE(IsShown(*control)) << control->name << ", after the lounge came back under the chest";
    }
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Locked) << "the lounge swipes under the chest";
    EXPECT_TRUE(IsShown(*WealthBar::Instance->object)) << "the chest page shows the wealth it adds to";
    for (const Ref<MeshRenderer>& renderer : PageLootBox::Instance->ChestRenderers()) {
        EXPECT_EQ(renderer->SharedMaterial(), PageLootBox::Instance->materials.at(PageLootBox::kPlainChest));
    }
    DealChest(journey, "ads-chest");
    EXPECT_EQ(journey.StandIn().Web().Requests("/award").size(), 1U);
    EXPECT_GE(MyCardIO::data.cards.size(), cardsBefore);
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Idle);
    EXPECT_EQ(friendsOnline->text, friendsBefore) << "the sign-in after the pause still counts the friends online";
    journey.Screenshot("ads-claimed");

    // The check after 20 s finds nothing pending and asks once more, without an order id; the server has none left.
    // That is the game's own check: the player, who has the chest, is not told that no award waits.
    for (int second = 0; second < 22; ++second) {
        journey.Wait(1);
        EXPECT_TRUE(FindShownText("No award is waiting.").empty()) << "the toast tells of the game's own check";
    }
    EXPECT_EQ(journey.StandIn().Web().Requests("/award").size(), 2U);
}

TEST(Journey, LeavingTheAppDuringAnAdKeepsTheGamePausedUntilTheAdEnds) {
    GameJourney journey;
    journey.ToLounge();
    journey.WaitForText("Free");
    journey.TapText("Free");
    journey.WaitUntil("the ad", AdShown);

    FrameLoop::SetPaused(true);
    journey.Wait(5);
    FrameLoop::SetPaused(false);
    journey.Wait(1);
    EXPECT_TRUE(FrameLoop::IsPaused()) << "the game runs on under the ad";
    EXPECT_FALSE(CanvasManager::pageReconnecting->object->IsActive()) << "the session is restored under the ad";

    // The ad's own end is the return to the game, which claims the award as the session comes back.
    journey.WaitForText("Collect", 10);
    journey.TapText("Collect");
    EXPECT_FALSE(FrameLoop::IsPaused());
    DealChest(journey, "ads-after-leaving");
    EXPECT_EQ(journey.StandIn().Web().Requests("/award").size(), 1U);
}

/// The first card of the table that carries `flag`.
DataMyCards FirstCardWith(TypeCard flag) {
    const auto card = std::ranges::find_if(CardIO::data, [&](const DataCard& row) { return HasAny(row.type, flag); });
    if (card == CardIO::data.end()) throw std::logic_error("the cards table has no such card");
    return {.id = card->id, .count = 3, .type = card->type};
}

/// Opens a chest of a skin and an ability card on the chest model of `materialIndex`, and deals it; the interface
/// camera and its filter are given back as they were.
void OpenAChestOn(const JourneyOptions& screen, uint8_t materialIndex, const std::string& name) {
    GameJourney journey({.screen = screen});
    journey.ToLounge();
    const Ref<Camera> camera = CanvasLounge::Instance->cameraUI;
    const Ref<HexagonFilter> filter = camera->object->GetComponent<HexagonFilter>();
    const Vec3 cameraBefore = camera->object->Position();
    const Ref<PageLootBox> page = PageLootBox::Instance;
    DataMyLoot loot{.cards = {FirstCardWith(TypeCard::Skin), FirstCardWith(TypeCard::Ability)},
                    .gold = Data::user.gold,
                    .gems = Data::user.gems,
                    .energy = Data::user.energy};

    page->OpenLootBox(loot, materialIndex);
    ASSERT_EQ(page->ChestRenderers().size(), 2U) << "the chest's body and lid";
    for (const Ref<MeshRenderer>& renderer : page->ChestRenderers()) {
        EXPECT_EQ(renderer->SharedMaterial(), page->materials.at(materialIndex));
    }
    EXPECT_TRUE(filter->IsEnabled());
    EXPECT_GT(glm::distance(camera->object->Position(), cameraBefore), 1);
    // The first card shows as the chest opens: its lid is up while the card is new, not after it.
    journey.Wait(0.4F);
    journey.Screenshot(name + "-lid");
    const Ref<SceneObject> lid = page->lootBox3D->FindDescendant("Lid");
    ASSERT_TRUE(lid);
    EXPECT_GT(glm::degrees(glm::angle(lid->LocalRotation())), 60) << "the lid is still shut under the first card";
    journey.Wait(1.2F);
    journey.Screenshot(name + "-opened");
    journey.TapAt(journey.ScreenPoint(0.5F, 0.5F));
    journey.Wait(0.12F);
    journey.Screenshot(name + "-hop");
    DealChest(journey, name);
    EXPECT_FALSE(filter->IsEnabled());
    EXPECT_LT(glm::distance(camera->object->Position(), cameraBefore), 0.01);
}

/// The first card of the table that carries every one of `flags`.
DataMyCards FirstCardWithAll(TypeCard flags) {
    const auto card =
        std::ranges::find_if(CardIO::data, [&](const DataCard& row) { return (row.type & flags) == flags; });
    if (card == CardIO::data.end()) throw std::logic_error("the cards table has no such card");
    return {.id = card->id, .count = 4, .type = card->type};
}

/// Where an element's rectangle lies on the screen.
Area ScreenBoxOf(SceneObject& element) {
    const std::optional<Area> box = Canvas::ScreenAreaOf(element, Rect::Of(&element)->LocalArea());
    if (!box) throw std::logic_error(element.Path() + " is not on the screen");
    return *box;
}

/// The tree under `root` in the order in which it draws: each element before its children, and those in turn.
void InDrawingOrder(SceneObject& root, std::vector<SceneObject*>& order) {
    order.push_back(&root);
    for (const Ref<SceneObject>& child : root.Children()) InDrawingOrder(*child, order);
}

/// A card of each rarity, gold and a skin: each card's title and the line of its flags stand clear of the card, of its
/// copies and of its rarity's glow, which lies under them, and read.
void DealEveryRarityOn(const JourneyOptions& screen, const std::string& name) {
    GameJourney journey({.screen = screen});
    journey.ToLounge();
    const Ref<PageLootBox> page = PageLootBox::Instance;
    const std::vector<std::pair<std::string, TypeCard>> rarities = {
        {"common", TypeCard::Common | TypeCard::Ability},
        {"rare", TypeCard::Rare | TypeCard::Ability},
        {"epic", TypeCard::Epic | TypeCard::Ability},
        {"legendary", TypeCard::Legendary | TypeCard::Ability},
        {"gold", TypeCard::Gold},
        {"skin", TypeCard::Skin}};
    DataMyLoot loot{.gold = Data::user.gold + 100, .gems = Data::user.gems, .energy = Data::user.energy};
    for (const auto& [rarity, flags] : rarities) loot.cards.push_back(FirstCardWithAll(flags));
    page->OpenLootBox(loot, PageLootBox::kPlainChest);
    std::vector<SceneObject*> order;
    InDrawingOrder(*page->item, order);
    const auto place = [&](const Ref<SceneObject>& element) {
        return std::ranges::find(order, element.Get()) - order.begin();
    };
    const Ref<SceneObject> frame = page->cardFrame->object;
    for (const auto& [rarity, flags] : rarities) {
        const std::string where = rarity + " at " + name;
        journey.Wait(1.6F);
        journey.Screenshot("chest-card-" + name + "-" + rarity);
        const std::optional<Area> flagLine = LettersBox(*page->textType);
        const std::optional<Area> title = LettersBox(*page->textTitle);
        ASSERT_TRUE(flagLine && title) << where;
        EXPECT_GE(title->min.y, flagLine->max.y) << "the title lies on its flags, " << where;
        constexpr float kGap = 4;
        EXPECT_GE(flagLine->min.y, ScreenBoxOf(*frame).max.y + kGap) << "the card touches its flags, " << where;
        if (page->stack->IsActive()) {
            EXPECT_GE(flagLine->min.y, ScreenBoxOf(*page->stack).max.y + kGap)
                << "the copies touch the flags, " << where;
        }
        for (const Ref<SceneObject>& glow : {page->rareFX, page->epicFX, page->legendaryFX}) {
            EXPECT_LT(place(glow), place(page->textTitle->object)) << glow->name << " draws over the title";
            EXPECT_LT(place(glow), place(page->textType->object)) << glow->name << " draws over the flags";
        }
        ExpectLabelsLegible(journey, "chest-card-" + name + "-" + rarity,
                            [&](SceneObject& element) { return element.IsWithin(page->object.Get()); });
        journey.TapAt(journey.ScreenPoint(0.5F, 0.5F));
    }
}

/// A skin card of every tank: the tank stands inside the face of the card's frame with room around it, and clear of
/// the kind above it and the name below it.
void DealASkinOfEveryTankOn(const JourneyOptions& screen, const std::string& name) {
    GameJourney journey({.screen = screen});
    journey.ToLounge();
    const Ref<PageLootBox> page = PageLootBox::Instance;
    DataMyLoot loot{.gold = Data::user.gold, .gems = Data::user.gems, .energy = Data::user.energy};
    std::vector<uint8_t> tanks;
    for (const DataCard& card : CardIO::data) {
        if (!HasAny(card.type, TypeCard::Skin)) continue;
        const uint8_t tank = RowById(SkinIO::data, card.link_id).tank_id;
        if (std::ranges::count(tanks, tank) > 0) continue;
        tanks.push_back(tank);
        loot.cards.push_back({.id = card.id, .count = 1, .type = card.type});
    }
    ASSERT_EQ(tanks.size(), TankIO::data.size()) << "every tank has a skin card";
    page->OpenLootBox(loot, PageLootBox::kPlainChest);
    // The face of the frame's picture, inside its rim, as shares of the picture.
    constexpr Vec2 kRim{22.0F / 256, 22.0F / 352};
    for (const uint8_t tank : tanks) {
        const std::string where = RowById(TankIO::data, tank).name + " at " + name;
        journey.Wait(1.6F);
        journey.Screenshot("chest-skin-" + name + "-" + std::to_string(tank));
        const std::optional<Area> drawn = DrawnPartOnScreen(*page->imageTank);
        ASSERT_TRUE(drawn) << "no tank is drawn, " << where;
        const Area card = ScreenBoxOf(*page->cardFrame->object);
        const float room = 0.03F * card.Size().y;
        const Area face{card.min + kRim * card.Size() + room, card.max - kRim * card.Size() - room};
        EXPECT_FALSE(RunsOut(*drawn, face, {true, true})) << "the tank touches its frame, " << where;
        const std::optional<Area> kind = LettersBox(*page->cardType);
        const std::optional<Area> title = LettersBox(*page->cardName);
        ASSERT_TRUE(kind && title) << where;
        EXPECT_LT(drawn->max.y + room, kind->min.y) << "the tank reaches \"" << page->cardType->text << "\", " << where;
        EXPECT_GT(drawn->min.y - room, title->max.y) << "the tank reaches its name, " << where;
        journey.TapAt(journey.ScreenPoint(0.5F, 0.5F));
    }
}

TEST(Journey, ChestSkinCardsOfEveryTankOnAPhone) { DealASkinOfEveryTankOn(kPhone, "phone"); }
TEST(Journey, ChestSkinCardsOfEveryTankOnATallPhone) { DealASkinOfEveryTankOn(kTallPhone, "tall"); }
TEST(Journey, ChestSkinCardsOfEveryTankOnATablet) { DealASkinOfEveryTankOn(kTablet, "tablet"); }

TEST(Journey, ChestCardsOfEveryRarityOnAPhone) { DealEveryRarityOn(kPhone, "phone"); }
TEST(Journey, ChestCardsOfEveryRarityOnATallPhone) { DealEveryRarityOn(kTallPhone, "tall"); }
TEST(Journey, ChestCardsOfEveryRarityOnATablet) { DealEveryRarityOn(kTablet, "tablet"); }

TEST(Journey, AChestOpensOnAPhone) { OpenAChestOn(kPhone, 0, "chest-phone"); }
TEST(Journey, AGoldChestOpensOnATallPhone) { OpenAChestOn(kTallPhone, 1, "chest-tall"); }
TEST(Journey, AChestOpensOnATablet) { OpenAChestOn(kTablet, 0, "chest-tablet"); }

}  // namespace
}  // namespace hb
