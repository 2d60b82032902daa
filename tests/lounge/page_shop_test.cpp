/*
 * Checks which shop sections a player sees and how a chest offer derives its kind. The page holds
 * two lists of objects and Refresh switches them by the flags in the shared Data::user.bit, so a
 * test changes the flags and refreshes. The kind of an offer comes from its picture name alone.
 */
#include "lounge/shop/page_shop.h"

#include <gmock/gmock.h>

#include "core/data/data.h"
#include "lounge/shop/shop_loot_box.h"
#include "platform/application.h"

namespace hb {
namespace {

TEST(ShopPage, EachSectionShowsByItsFlagAndFollowsNewFlags) {
    const Application app{{.offscreen = true}};
    const Ref<SceneObject> object = SceneObject::Create("PageShop");
    // Kept inactive until both lists are filled, so that whatever runs on activation finds them
    // complete.
    object->SetActive(false);
    const Ref<PageShop> page = object->AddComponent<PageShop>();
    const Ref<SceneObject> cards = SceneObject::Create("Cards", object);
    const Ref<SceneObject> gold = SceneObject::Create("Gold", object);
    page->hideForNewUserSemi = {cards};
    page->hideForNewUser = {gold};

    struct Case {
        BitAccount bit;
        bool cards;
        bool gold;
    };
    // The two flags are independent: OpenShop alone shows the gold and not the cards. The last row
    // also hides cards that the row before had shown.
    const Case cases[] = {
        {BitAccount{}, false, false},
        {BitAccount::OpenShopSemi, true, false},
        {BitAccount::OpenShopSemi | BitAccount::OpenShop, true, true},
        {BitAccount::OpenShop, false, true},
    };
    object->SetActive(true);
    for (const Case& each : cases) {
        Data::user.bit = each.bit;
        page->Refresh();
        EXPECT_EQ(cards->IsActive(), each.cards) << Bits(each.bit);
        EXPECT_EQ(gold->IsActive(), each.gold) << Bits(each.bit);
    }
}

// The whole name has to match: Gold01 begins with a kind's name and still gives 0, the value for
// no kind.
TEST(ShopPage, AChestOfferKnowsItsKindByItsPicture) {
    EXPECT_EQ(ShopLootBox::TypeOf("Bronze"), 1);
    EXPECT_EQ(ShopLootBox::TypeOf("Zentanium"), 64);
    EXPECT_EQ(ShopLootBox::TypeOf("Gold01"), 0);
    EXPECT_EQ(ShopLootBox::TypeOf(""), 0);
}

}  // namespace
}  // namespace hb
