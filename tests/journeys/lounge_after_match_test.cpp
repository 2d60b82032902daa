#include "core/data/data.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/countdown.h"
#include "core/shell/page_message_box.h"
#include "game/match/game_manager.h"
#include "lounge/shop/page_shop.h"
#include "lounge/shop/shop_card.h"
#include "lounge/shop/shop_cards.h"
#include "lounge/shop/shop_tank.h"
#include "platform/async/clock.h"
#include "platform/render/render_texture.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"
#include "tests/journeys/match_journey.h"
#include "tests/journeys/processes.h"
#include "tests/support/screen_search.h"

namespace hb {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::MatchesRegex;

/// Brimtok: on sale, and not owned by a veteran.
constexpr uint8_t kTankForSale = 5;

void Look(ClientJourney& journey, const std::string& name) {
    journey.Screenshot(name);
    EXPECT_THAT(journey.TruncatedTexts(), IsEmpty()) << name;
}

/// Whether the picture shows anything: a portrait that never arrived is an empty frame.
bool ShowsAPicture(const RawImage& image) {
    if (!image.texture) return false;
    // A copy is made only of a portrait that was drawn.
    auto* const box = dynamic_cast<RenderTexture*>(image.texture.get());
    if (!box) return true;
    const Bitmap pixels = box->ReadPixels();
    return std::ranges::any_of(pixels.pixels, [](const Pixel& pixel) { return pixel.a > 0; });
}

/// The tank pictures of the shop that are still empty, by the offer's name.
std::vector<std::string> BlankShopPictures() {
    std::vector<std::string> blank;
    for (const Ref<ShopCard>& offer : Scenes::FindComponents<ShopCard>()) {
        if (offer->imageTank->object->IsActiveInHierarchy() && !ShowsAPicture(*offer->imageTank))
            blank.push_back(offer->textName->text);
    }
    for (const Ref<ShopTank>& offer : Scenes::FindComponents<ShopTank>()) {
        if (!ShowsAPicture(*offer->imageTank)) blank.push_back(offer->textTitle->text);
    }
    return blank;
}

/// The time to the shop's next day, as the shop shows it over the daily cards.
std::string ShownTimeLeft(const ClientJourney& journey) {
    const std::string path = "ShopReset/Time";
    if (!journey.SeesObject(path)) return "";
    return FindByPathEnd(path).front()->GetComponent<Text>()->text;
}

void PlayAMatch(GameJourney& journey) {
    journey.GoToPage(CanvasLounge::kStartPage);
    journey.WaitUntil("the Battle button", [&] { return InLoungeWithBattle(journey); }, 30);
    BattleIntoMatch(journey);
    journey.WaitUntil("the game over", [] { return InPhase(BitGame::GameOver); }, 60);
    BackToBattle(journey);
}

/// The shop as a player finds it after a match: every picture there, and the time to the next day's offers.
void ShopAfterAMatch(const JourneyOptions& screen, const std::string& name) {
    GameJourney journey({.screen = screen});
    ShortenMatches(journey);
    journey.ToLounge();
    journey.GoToPage(CanvasLounge::kShopPage);
    PlayAMatch(journey);

    journey.GoToPage(CanvasLounge::kShopPage);
    journey.Wait(1.5F);
    EXPECT_THAT(BlankShopPictures(), IsEmpty());
    const std::string timeLeft = ShownTimeLeft(journey);
    EXPECT_THAT(timeLeft, MatchesRegex("11h [0-9]+m [0-9]+s"));
    Look(journey, name + "-shop");
    journey.Wait(2);
    EXPECT_NE(ShownTimeLeft(journey), timeLeft) << "the time left counts down";

    // A skin card is sold for the day once it is bought, and then says when the next ones come.
    journey.TapText("Savior");
    journey.WaitForText("SOLD OUT");
    journey.Wait(1.5F);
    EXPECT_THAT(journey.VisibleTexts(), Contains(MatchesRegex("11h [0-9]+m [0-9]+s")).Times(2));
    Look(journey, name + "-sold-out");

    // A tank for sale, looked at closely and turned round with a finger.
    const std::string tankOffer = "ShopTanks/" + std::to_string(kTankForSale);
    journey.ScrollTo(tankOffer);
    journey.Tap(tankOffer);
    const Ref<ShopTank> shopTank = journey.WaitForObject(tankOffer)->GetComponent<ShopTank>();
    journey.WaitUntil("the close view", [&] { return shopTank->IsZoomed(); });
    const Vec2 stage = journey.PositionOf(tankOffer + "/Zoomed/Panel/Stage");
    journey.Drag(stage + Vec2(80, 0), stage - Vec2(80, 0), 0.6F);
    journey.Wait(0.5F);
    EXPECT_TRUE(shopTank->IsZoomed()) << "letting go of the drag that turns the tank keeps the close view";
    Look(journey, name + "-tank-turned");
}

/// A new player's first battle after the tutorial brings the rank that opens the multiplayer pages and part of the
/// shop: the lounge that stands shows them at once, with no restart.
void RankUpOpensTheMultiplayerPages(const JourneyOptions& screen, const std::string& name) {
    GameJourney journey({.account = "new", .screen = screen});
    ShortenMatches(journey);
    GameManager::onBoardingCompleted = true;
    journey.ToLounge();
    ASSERT_FALSE(HasAny(Data::user.bit, BitAccount::OpenShopSemi));
    EXPECT_FALSE(journey.SeesText("Arenas"));
    // The result comes late, as from a busy server: the lounge is up behind its page before the rank is known.
    journey.StandIn().Web().Misbehave("/score", standin::WebFault::Stall(), 1);
    BattleIntoMatch(journey);
    journey.WaitUntil("the game over", [] { return InPhase(BitGame::GameOver); }, 60);
    journey.WaitUntil("the results", [] { return ScorePageShown(); }, 30);
    journey.webPatienceMs = 100;
    journey.Wait(2);
    ASSERT_TRUE(CanvasLounge::IsUp());
    journey.StandIn().Web().Behave();
    journey.webPatienceMs = 10'000;
    journey.WaitUntil("the battle's rank", [] { return HasAny(Data::user.bit, BitAccount::OpenShopSemi); }, 30);
    BackToBattle(journey);
    journey.Wait(1);
    for (const char* button : {"Arenas", "Eternal", "Bounty"}) EXPECT_TRUE(journey.SeesText(button)) << button;
    Look(journey, name + "-home");
    for (const Ref<SceneObject>& section : PageShop::Instance->hideForNewUserSemi) {
        EXPECT_TRUE(section->IsActive()) << section->name;
    }
    journey.TapText("Arenas");
    journey.WaitForText("Glacier Rift");
}

TEST(Journey, ARankFromAMatchOpensTheMultiplayerPages) { RankUpOpensTheMultiplayerPages(kPhone, "rank-up"); }
TEST(Journey, ARankFromAMatchOpensTheMultiplayerPagesOnATallPhone) {
    RankUpOpensTheMultiplayerPages(kTallPhone, "rank-up-tall");
}
TEST(Journey, ARankFromAMatchOpensTheMultiplayerPagesOnATablet) {
    RankUpOpensTheMultiplayerPages(kTablet, "rank-up-tablet");
}

TEST(Journey, TheShopAfterAMatch) { ShopAfterAMatch(kPhone, "after-match"); }
TEST(Journey, TheShopAfterAMatchOnATallPhone) { ShopAfterAMatch(kTallPhone, "after-match-tall"); }
TEST(Journey, TheShopAfterAMatchOnATablet) { ShopAfterAMatch(kTablet, "after-match-tablet"); }

}  // namespace
}  // namespace hb

namespace hb {
namespace {

/// The shown labels that the frame-rate counter lies over.
std::vector<std::string> LabelsUnderTheCounter() {
    const Ref<SceneObject> counter = CanvasManager::canvasOverlay->Find("DebugFPS");
    if (!counter || !counter->IsActiveInHierarchy()) throw JourneyFailure("the frame-rate counter is not shown");
    // Of a label, where its letters are.
    const auto corners = [](SceneObject& element, Vec2 from, Vec2 to) {
        const std::optional<Vec2> low = ScreenPositionOf(element, from);
        const std::optional<Vec2> high = ScreenPositionOf(element, to);
        return std::pair(glm::min(*low, *high), glm::max(*low, *high));
    };
    const auto [counterLow, counterHigh] = corners(*counter, {0, 0}, {1, 1});
    std::vector<std::string> covered;
    for (const Ref<Text>& label : ShownLabels()) {
        if (label->text.empty() || label->object->IsWithin(counter.Get())) continue;
        const Vec2 size = glm::max(Rect::Of(label->object)->Size(), Vec2(1));
        const Vec2 letters = glm::min(label->Lines().Size() / size, Vec2(1));
        const Vec2 from = (1.0F - letters) * label->align.fraction;
        const auto [low, high] = corners(*label->object, from, from + letters);
        if (low.x < counterHigh.x && counterLow.x < high.x && low.y < counterHigh.y && counterLow.y < high.y)
            covered.push_back(label->text);
    }
    return covered;
}

/// What a developer sees: the frame-rate counter, over the lounge, the arena's title and a match.
void DeveloperCounter(const JourneyOptions& screen, const std::string& name) {
    GameJourney journey({.account = "developer", .screen = screen});
    ShortenMatches(journey, 30);
    journey.ToLounge();
    const auto look = [&](const std::string& what) {
        Look(journey, name + "-" + what);
        EXPECT_THAT(LabelsUnderTheCounter(), IsEmpty()) << what;
    };
    journey.Wait(1.5F);
    look("lounge");
    journey.GoToPage(CanvasLounge::kShopPage);
    look("shop");
    journey.GoToPage(CanvasLounge::kChatPage);
    journey.Wait(1);
    look("chat");
    journey.GoToPage(CanvasLounge::kStartPage);
    journey.TapText("Battle");
    journey.WaitUntil("the arena to load", LoadingPageUp, kLoadingSeconds);
    journey.Wait(0.3F);
    look("loading");
    journey.WaitUntil("the match to run", [] { return InPhase(BitGame::Running); }, kLoadingSeconds);
    journey.Wait(1.5F);
    look("match");
}

TEST(Journey, TheDeveloperCounter) { DeveloperCounter(kPhone, "developer"); }
TEST(Journey, TheDeveloperCounterOnATallPhone) { DeveloperCounter(kTallPhone, "developer-tall"); }
TEST(Journey, TheDeveloperCounterOnATablet) { DeveloperCounter(kTablet, "developer-tablet"); }

}  // namespace
}  // namespace hb

namespace hb {
namespace {

/// A match that ends while its player is asked whether to leave it: the question goes with the match, and the
/// results that the end brings take the taps.
void EndWhileAskedToLeave(const JourneyOptions& screen, const std::string& name) {
    GameJourney journey({.screen = screen});
    ShortenMatches(journey);
    journey.ToLounge();
    BattleIntoMatch(journey);
    journey.WaitUntil("the game over", [] { return InPhase(BitGame::GameOver); }, 60);
    journey.Tap("TopBar/Quit");
    journey.WaitUntil("the question", [] { return PageMessageBox::Instance->IsShown(); });
    journey.WaitUntil("the lounge", [] { return CanvasLounge::Instance && !GameManager::Instance; }, 30);
    journey.Wait(2);
    EXPECT_FALSE(PageMessageBox::Instance->IsShown()) << "the question of a match that is over";
    ASSERT_TRUE(ScorePageShown());
    Look(journey, name + "-results");
    journey.TapText("Continue");
    journey.WaitUntil("the results to close", [] { return !ScorePageShown(); });
    journey.WaitUntil("the Battle button", [&] { return InLoungeWithBattle(journey); }, 30);
    Look(journey, name + "-lounge");
}

TEST(Journey, AMatchEndsWhileThePlayerIsAskedToLeave) { EndWhileAskedToLeave(kPhone, "asked-to-leave"); }
TEST(Journey, AMatchEndsWhileThePlayerIsAskedToLeaveOnATallPhone) {
    EndWhileAskedToLeave(kTallPhone, "asked-to-leave-tall");
}
TEST(Journey, AMatchEndsWhileThePlayerIsAskedToLeaveOnATablet) {
    EndWhileAskedToLeave(kTablet, "asked-to-leave-tablet");
}

}  // namespace
}  // namespace hb

namespace hb {
namespace {

/// The age that the chat page shows on a line.
std::string AgeOfTheLine(const std::string& line) {
    for (const Ref<Text>& label : ShownLabels()) {
        if (label->object->name != "Text" || label->text != line) continue;
        return label->object->Parent()->FindDescendant("TextTimeAgo")->GetComponent<Text>()->text;
    }
    throw JourneyFailure("the chat shows no line \"" + line + '"');
}

/// Two players read the host's own line: the host, who says it and looks at another page for a while, and a guest who
/// opens the chat later still. Each gets the line's age from the server at a different moment, and both must read
/// "1min ago" as soon as it is a minute old.
void ChatAges(const JourneyOptions& screen, const std::string& name) {
    const std::string line = "Who is up for a match?";
    SecondPlayer guest(
        [name, line](ClientJourney& player) {
            player.ToLounge();
            player.WaitForCue("the line is said", 300);
            player.Wait(25);
            player.GoToPage(CanvasLounge::kChatPage);
            player.WaitForText(line);
            player.WaitForCue("a minute later", 60);
            player.Cue("the guest sees " + AgeOfTheLine(line));
            player.Screenshot(name + "-guest");
            SecondPlayer::StayOnline(player);
        },
        screen);
    GameJourney journey({.screen = screen});
    journey.ToLounge();
    guest.Join(journey);
    journey.GoToPage(CanvasLounge::kChatPage);
    journey.WaitForText("Bot Ada");
    journey.TapText("Say");
    journey.WaitUntil("the typing bar", [] { return InputField::Focused(); });
    journey.Type(line);
    journey.PressKey(Key::Enter);
    journey.WaitForText(line);
    const double said = Clock::Seconds();
    journey.Cue("the line is said");
    EXPECT_EQ(AgeOfTheLine(line), "A moment ago");
    Look(journey, name + "-fresh");

    // Back on the page, the line comes again with the server's age of it.
    journey.GoToPage(CanvasLounge::kStartPage);
    journey.Wait(20);
    journey.GoToPage(CanvasLounge::kChatPage);
    journey.WaitForText(line);
    journey.Wait(static_cast<float>(said + 60.5 - Clock::Seconds()));
    EXPECT_EQ(AgeOfTheLine(line), "1min ago") << "the age of the player's own line, a minute after it was said";
    Look(journey, name + "-later");
    journey.Cue("a minute later");
    journey.WaitForCue("the guest sees 1min ago", 5);
}

TEST(Journey, ChatAges) { ChatAges(kPhone, "chat-ages"); }
TEST(Journey, ChatAgesOnATallPhone) { ChatAges(kTallPhone, "chat-ages-tall"); }
TEST(Journey, ChatAgesOnATablet) { ChatAges(kTablet, "chat-ages-tablet"); }

}  // namespace
}  // namespace hb
