#include <fstream>

#include "core/data/data.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/tables/tables.h"
#include "lounge/garage/page_garage_skin.h"
#include "lounge/garage/page_garage_skins.h"
#include "lounge/shop/page_shop.h"
#include "lounge/shop/shop_card.h"
#include "lounge/shop/shop_cards.h"
#include "lounge/shop/shop_gold.h"
#include "lounge/shop/shop_tank.h"
#include "lounge/tanks/ability_upgrade_frame.h"
#include "lounge/tanks/button_ability_progression.h"
#include "lounge/tanks/my_tank_selector.h"
#include "lounge/tanks/page_ability.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "presentation/appearance/appearance.h"
#include "tests/journeys/processes.h"

namespace hb {
namespace {

using testing::IsEmpty;

/// Brimtok: on sale, and not owned by a veteran.
constexpr uint8_t kTankForSale = 5;
// Serves both as the head of the paths that are tapped and as the name looked up under the overlay
// canvas, so it must stay a bare object name without slashes.
constexpr const char* kFrame = "AbilityUpgrade_Frame";

// Needs the shop's card list to be filled already: front() of an empty list is undefined, and
// nothing here checks for it.
Ref<ShopCard> FirstCardOffer() { return ShopCards::Instance->object->Children().front()->GetComponent<ShopCard>(); }
// Points into the client's live data rather than at a copy, so read what you need before an action
// can change the cards.
const DataMyCards* CardOf(uint16_t id) { return FindRow(MyCardIO::data.cards, &DataMyCards::id, id); }
// A row for the tank is not enough: it also has to be marked as purchased.
bool Owns(uint8_t tank) {
    const DataMyTank* own = FindRow(MyTankIO::data, &DataMyTank::tank_id, tank);
    return own && own->purchased;
}

/// The tanks on sale whose buy button disagrees with the wallet: it is green exactly while the gold covers the price.
std::vector<std::string> MistintedTankOffers() {
    std::vector<std::string> wrong;
    // Offers that are not active count too, so a stale colour is found without scrolling to it.
    for (const Ref<ShopTank>& offer : Scenes::FindComponents<ShopTank>(Inactive::Include)) {
        const bool green = offer->imageButtonBuy->color == ShopTank::kAffordable;
        // Gold equal to the price is enough: with 500 gold an offer at 500 must be green and one
        // at 501 must not. A mismatch in either direction is listed, by title, so that a failed
        // check names the tanks.
        if (green != (Data::user.gold >= offer->cost)) wrong.push_back(offer->textTitle->text);
    }
    return wrong;
}

/// Every page of the garage and the shop, as a player sees it.
void LookAtPages(const JourneyOptions& screen, const std::string& name) {
    // No folder is given, so each screen size begins with a new one and the default veteran
    // account, untouched by the other tests.
    GameJourney journey({.screen = screen});
    journey.ToLounge();
    journey.GoToPage(CanvasLounge::kAbilityPage);
    journey.Wait(1);
    journey.Screenshot(name + "-abilities");
    EXPECT_THAT(journey.TruncatedTexts(), IsEmpty());
    journey.Tap("Ability0");
    journey.Wait(0.5F);
    journey.Screenshot(name + "-upgrade");
    EXPECT_THAT(journey.TruncatedTexts(), IsEmpty());
    journey.Tap(std::string(kFrame) + "/Panel/Close");

    journey.GoToPage(CanvasLounge::kShopPage);
    journey.Wait(1);
    journey.Screenshot(name + "-shop");
    EXPECT_THAT(journey.TruncatedTexts(), IsEmpty());
    journey.ScrollTo("ShopTanks/" + std::to_string(kTankForSale));
    journey.Tap("ShopTanks/" + std::to_string(kTankForSale));
    journey.Wait(0.5F);
    journey.Screenshot(name + "-shop-tank");
    journey.Tap("ShopTanks/" + std::to_string(kTankForSale));
    journey.ScrollTo("ShopGolds");
    journey.Wait(0.5F);
    journey.Screenshot(name + "-shop-gold");
    EXPECT_THAT(journey.TruncatedTexts(), IsEmpty());

    journey.GoToPage(CanvasLounge::kStartPage);
    journey.TapText("Garage");
    journey.Wait(1);
    journey.Screenshot(name + "-garage");
    EXPECT_THAT(journey.TruncatedTexts(), IsEmpty());
    journey.Tap("PageGarage/Back");
    journey.WaitUntil("the garage to close", [] { return !CanvasLounge::subpageActive; });
}

TEST(Journey, GarageAndShopOnAPhone) { LookAtPages(kPhone, "garage-phone"); }
TEST(Journey, GarageAndShopOnATallPhone) { LookAtPages(kTallPhone, "garage-tall"); }
TEST(Journey, GarageAndShopOnATablet) { LookAtPages(kTablet, "garage-tablet"); }

/// What the player did, to be found again after a restart. The part that plays runs in a process of its own, so it
/// leaves this in a file.
struct Progress {
    // Zero means that nothing was recorded. Loading a file that is missing leaves it at zero,
    // which the restart test checks before it trusts the rest.
    uint16_t upgradedCard = 0;
    uint32_t usedCopies = 0;
    uint8_t skinTank = 0;
    uint16_t skinId = 0;
    uint32_t gold = 0;
    std::string cardPrice;

    void Save(const std::filesystem::path& file) const {
        // The order here must match the one in Load. The tank goes out as an int, because a
        // uint8_t would be written as a character. The price is read back with >>, which stops at
        // white space, so it has to be a single word. The stream is a temporary, so the file is
        // complete when the statement ends.
        std::ofstream(file) << upgradedCard << ' ' << usedCopies << ' ' << int{skinTank} << ' ' << skinId << ' ' << gold
                            << ' ' << cardPrice;
    }
    static Progress Load(const std::filesystem::path& file) {
        Progress progress;
        // Read as a number first: extracting "5" straight into a uint8_t would store the
        // character's code, 53.
        int tank = 0;
        std::ifstream(file) >> progress.upgradedCard >> progress.usedCopies >> tank >> progress.skinId >>
            progress.gold >> progress.cardPrice;
        progress.skinTank = static_cast<uint8_t>(tank);
        return progress;
    }
};

// Fills in the progress as it goes. A failed ASSERT in here leaves only this function, and the
// caller still saves what was recorded up to then.
void Play(GameJourney& journey, Progress& progress) {
    journey.ToLounge();

    // An upgrade with cards and gold.
    journey.GoToPage(CanvasLounge::kAbilityPage);
    journey.Tap("Ability0");
    const Ref<ButtonAbilityProgression> ability = PageAbility::Instance->buttonAbilityProgression[0];
    progress.upgradedCard = ability->myCard.id;
    // The tier and the gold are copied before the tap, since both are compared with live values
    // once the reply has come.
    const uint8_t tier = ability->Tier();
    const uint32_t goldBefore = Data::user.gold;
    journey.Tap(std::string(kFrame) + "/Panel/Content/Upgrade");
    journey.WaitUntil("the upgrade", [&] { return ability->Tier() == tier + 1; });
    EXPECT_LT(Data::user.gold, goldBefore);
    EXPECT_EQ(journey.WaitForObject(std::string(kFrame) + "/Panel/Content/Top/Side/TierRow/TierBadge/Text")
                  ->GetComponent<Text>()
                  ->text,
              std::to_string(tier + 1));
    progress.usedCopies = CardOf(progress.upgradedCard)->used;
    journey.Tap(std::string(kFrame) + "/Panel/Close");
    // Closing the dialog must give the swipe back to the lounge, or the pages could no longer be
    // swiped.
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Idle);

    // A skin of the lounge tank, picked in the garage.
    journey.GoToPage(CanvasLounge::kStartPage);
    journey.TapText("Garage");
    // The third tile is picked next, so at least three have to be there.
    journey.WaitUntil("the skins", [] { return PageGarageSkins::Instance->object->Children().size() >= 3; });
    const Ref<PageGarageSkin> tile = PageGarageSkins::Instance->object->Children()[2]->GetComponent<PageGarageSkin>();
    journey.Tap(tile->object);
    EXPECT_EQ(Appearance::mySkin.id, tile->skin.id);
    const Ref<SceneObject> loungeTank = CanvasLounge::Instance->myModel;
    // A copy, taken before the drag, to compare with the tank's live rotation afterwards.
    const Quat facing = loungeTank->LocalRotation();
    journey.Drag(JourneyDriver::ScreenPoint(0.7F, 0.55F), JourneyDriver::ScreenPoint(0.3F, 0.55F), 0.6F);
    EXPECT_NE(loungeTank->LocalRotation(), facing) << "a sideways drag turns the tank in the garage";
    // The skin is kept together with its tank, because buying a tank below changes which skin is
    // the current one. After the restart it is looked up by this tank.
    progress.skinTank = tile->skin.tank_id;
    progress.skinId = tile->skin.id;
    journey.Screenshot("garage-shop-skin");
    journey.Tap("PageGarage/Back");
    journey.WaitUntil("the garage to close", [] { return !CanvasLounge::subpageActive; });

    // A daily card: the next copy costs more, and the day remembers it.
    journey.GoToPage(CanvasLounge::kShopPage);
    const Ref<ShopCard> offer = FirstCardOffer();
    // This has to be a copy: a reference would follow the label, and the wait for a different
    // price would never end.
    const std::string price = offer->textGold->text;
    journey.Tap(offer->object);
    journey.WaitUntil("the card", [&] { return offer->textGold->text != price; });
    ASSERT_FALSE(MyCardIO::data.cardInShop.empty());
    // The first slot counts one copy bought today.
    EXPECT_EQ(MyCardIO::data.cardInShop[0], 1);
    progress.cardPrice = offer->textGold->text;

    // A tank, turned by a swipe before it is bought.
    const std::string tankOffer = "ShopTanks/" + std::to_string(kTankForSale);
    journey.ScrollTo(tankOffer);
    journey.Tap(tankOffer);
    const Ref<ShopTank> shopTank = journey.WaitForObject(tankOffer)->GetComponent<ShopTank>();
    // The drag starts from the stage inside the zoomed panel, so the zoom comes first.
    journey.WaitUntil("the zoom", [&] { return shopTank->IsZoomed(); });
    const Quat shopFacing = shopTank->modelTransform->LocalRotation();
    const Vec2 stage = journey.PositionOf(tankOffer + "/Zoomed/Panel/Stage");
    journey.Drag(stage, stage - Vec2(150, 0), 0.6F);
    EXPECT_NE(shopTank->modelTransform->LocalRotation(), shopFacing) << "the live portrait turns with the finger";
    journey.Screenshot("garage-shop-turned");
    journey.Tap(tankOffer + "/Zoomed/Panel/Buy");
    // Ownership comes from the data and the offer's disappearance from the screen, so each has its
    // own wait.
    journey.WaitUntil("the tank", [] { return Owns(kTankForSale); });
    journey.WaitUntil("the offer to go", [&] { return !journey.SeesObject(tankOffer); });
    // Spending on one tank leaves others out of reach, and their buttons say so without being looked at first.
    EXPECT_LT(Data::user.gold, RowById(TankIO::data, 8).gold) << "Savior is no longer affordable";
    // Covers the offers that remain, after the gold has dropped.
    EXPECT_THAT(MistintedTankOffers(), IsEmpty());
    EXPECT_TRUE(MyTankSelector::Instance->myTankSelectors.contains(kTankForSale));
    EXPECT_EQ(Appearance::mySkin.tank_id, kTankForSale);
    EXPECT_EQ(PageAbility::Instance->SelectedTankID, kTankForSale) << "the ability page follows the purchase";
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Idle);
    journey.ScrollTo("ShopTanks/8");
    journey.Screenshot("garage-shop-after-the-tank");
    // Taken last, after the upgrade, the card and the tank are all paid for, so that it is the sum
    // the restarted client must show.
    progress.gold = Data::user.gold;
}

TEST(Journey, GarageAndShop) {
    TempDataFolder folder;
    const std::filesystem::path record = folder.path / "progress.txt";
    // The client keeps its state in globals. Playing in another process leaves this one without
    // any of it, so what the second journey shows must come from the shared folder. The progress
    // file is the only way back for the values.
    InFreshProcess([&] {
        GameJourney journey({.folder = folder.path});
        Progress progress;
        Play(journey, progress);
        progress.Save(record);
    });
    const Progress progress = Progress::Load(record);
    ASSERT_NE(progress.upgradedCard, 0);

    // Both the client and the stand-in start again.
    GameJourney journey({.folder = folder.path});
    journey.ToLounge();
    EXPECT_EQ(Data::user.gold, progress.gold);
    // An ASSERT, because the next line reads through the pointer.
    ASSERT_TRUE(CardOf(progress.upgradedCard));
    EXPECT_EQ(CardOf(progress.upgradedCard)->used, progress.usedCopies);
    EXPECT_TRUE(Owns(kTankForSale));
    EXPECT_TRUE(MyTankSelector::Instance->myTankSelectors.contains(kTankForSale));
    EXPECT_EQ(Appearance::GetMySelectedSkin(progress.skinTank).id, progress.skinId);

    journey.GoToPage(CanvasLounge::kShopPage);
    journey.Wait(0.5F);
    EXPECT_EQ(FirstCardOffer()->textGold->text, progress.cardPrice) << "the day's purchase is remembered";
    EXPECT_FALSE(journey.SeesObject("ShopTanks/" + std::to_string(kTankForSale))) << "a bought tank is not offered";
    journey.Screenshot("garage-shop-after-restart");
}

/// What a purchase or an upgrade must leave as it was when its reply is refused, empty or cut off.
struct Holdings {
    uint32_t gold = 0;
    uint32_t gems = 0;
    std::vector<DataMyCards> cards;
    bool ownsTank = false;
    std::string cardPrice;

    static Holdings Now() {
        // The values follow the order of the members. The cards are copied whole, so later changes
        // to the live list do not reach this snapshot.
        return {Data::user.gold, Data::user.gems, MyCardIO::data.cards, Owns(kTankForSale),
                FirstCardOffer()->textGold->text};
    }
    bool operator==(const Holdings& other) const {
        const auto same = [](const DataMyCards& a, const DataMyCards& b) {
            return a.id == b.id && a.count == b.count && a.used == b.used;
        };
        // The card lists must agree in length and order as well: the same cards in another order
        // count as a change.
        return gold == other.gold && gems == other.gems && ownsTank == other.ownsTank && cardPrice == other.cardPrice &&
               std::ranges::equal(cards, other.cards, same);
    }
};

TEST(Journey, RefusedEmptyAndCutOffRepliesChangeNothing) {
    GameJourney journey;
    journey.AllowError("too many attempts");
    journey.ToLounge();
    journey.GoToPage(CanvasLounge::kShopPage);
    journey.Wait(0.5F);
    const Ref<AbilityUpgrade_Frame> frame =
        CanvasManager::canvasOverlay->Find(kFrame)->GetComponent<AbilityUpgrade_Frame>();
    const Ref<ShopGold> bundle =
        PageShop::Instance->object->FindDescendant("ShopGolds")->GetComponentInChildren<ShopGold>();

    struct Action {
        const char* what;
        std::string path;
        std::function<void()> start;
    };
    const Action actions[] = {
        {"an upgrade", "/myCard",
         [&] {
             PageAbility::Instance->buttonAbilityProgression[0]->Click();
             frame->Submit();
         }},
        {"a tank", "/tankBuy", [] { PageShop::Instance->BuyTankWithGold(kTankForSale); }},
        {"a daily card", "/shopCard", [] { PageShop::Instance->BuyCardWithGold(FirstCardOffer()); }},
        {"a gold bundle", "/shop", [&] { bundle->Buy(); }},
    };
    // `posts` is how many requests the client sends before it is done with the fault: one where it
    // accepts the reply as final, 17 where it keeps trying after cut-off replies.
    struct Fault {
        const char* what;
        standin::WebFault fault;
        size_t posts;
    };
    const Fault faults[] = {
        {"an empty body", standin::WebFault::Replace(""), 1},
        {"an empty object", standin::WebFault::Replace("{}"), 1},
        {"a refusal", standin::WebFault::Replace(R"({"msg": "Not today."})"), 1},
        {"no JSON", standin::WebFault::Replace("<html>"), 1},
        {"a value that does not fit", standin::WebFault::Replace(R"({"gold": -5, "card": {"id": 1}, "cards": {}})"), 1},
        {"a server error", standin::WebFault::Refuse(500), 1},
        {"a reply cut off every time", standin::WebFault::CutShort(), 17},
    };
    // All pairs run in one journey, four actions by seven faults. The snapshot is therefore taken
    // anew for each, and each must leave the dialog closed and the web API behaving for the next.
    for (const Action& action : actions) {
        for (const Fault& fault : faults) {
            const std::string what = std::string(action.what) + " with " + fault.what;
            const Holdings before = Holdings::Now();
            // Requests add up over the whole journey, so the wait counts from here: with 3 already
            // made and a fault of 17 posts, it ends at 20.
            const size_t posts = journey.StandIn().Web().Requests(action.path).size();
            journey.StandIn().Web().Misbehave(action.path, fault.fault);
            action.start();
            journey.WaitUntil(
                what, [&] { return journey.StandIn().Web().Requests(action.path).size() >= posts + fault.posts; }, 60);
            // The count shows only that the last request has arrived. The client still needs a
            // moment to handle the reply before its holdings are compared.
            journey.Wait(0.5F);
            journey.StandIn().Web().Behave();

            EXPECT_TRUE(Holdings::Now() == before) << what;
            if (frame->object->IsActive()) {
                // After the last cut-off reply the button stays away until the dialog is opened again.
                const bool gaveUp = fault.posts > 1;
                // With one post the button must be back and usable. With 17 `gaveUp` is true, so
                // the button must be hidden or disabled.
                EXPECT_EQ(frame->button->object->IsActive() && frame->button->interactable, !gaveUp) << what;
                frame->Close();
            }
            EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Idle) << what;
        }
    }
    // An upgrade whose dialog was closed before its reply came leaves the lounge free to swipe.
    const size_t upgrades = journey.StandIn().Web().Requests("/myCard").size();
    PageAbility::Instance->buttonAbilityProgression[0]->Click();
    frame->Submit();
    frame->Close();
    journey.WaitUntil("the upgrade", [&] { return journey.StandIn().Web().Requests("/myCard").size() > upgrades; });
    journey.Wait(0.5F);
    // Closing the dialog does not cancel the upgrade: the tier still rises.
    EXPECT_EQ(PageAbility::Instance->buttonAbilityProgression[0]->Tier(), 2);
    EXPECT_FALSE(frame->object->IsActive());
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Idle);

    // And the lounge still works: the same purchase goes through once the web API behaves.
    const uint32_t gold = Data::user.gold;
    PageShop::Instance->BuyTankWithGold(kTankForSale);
    journey.WaitUntil("the tank", [] { return Owns(kTankForSale); });
    EXPECT_LT(Data::user.gold, gold);
}

}  // namespace
}  // namespace hb
