/*
 * Checks the offers that the shop shelf builds from the day's lists of abilities and skins. A test
 * fills Data::game and MyCardIO::data, activates the shelf, and reads the finished offers back as
 * the shelf's children. The player's purchases are matched to offers by position in the list, not
 * by card id. Filling the lists has to come before the activation, which is what builds the
 * offers.
 */
#include "lounge/shop/shop_cards.h"

#include <gmock/gmock.h>

#include "core/data/data.h"
#include "lounge/portraits/render_boxes.h"
#include "lounge/shop/shop_card.h"
#include "platform/application.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/tank_catalogue.h"

namespace hb {
namespace {

constexpr uint16_t kPoison = 30;
constexpr uint16_t kStingers = 31;
constexpr uint16_t kRareAndEpicSkin = 9001;

class CardShelf : public testing::Test {
protected:
    // The shelf is added to an inactive object, so its template and frames can be set before it
    // builds anything. Activating it is left to each test.
    CardShelf() {
        app.SetDrawing(false);
        LoadTable(CardIO::data, "cards");
        LoadTable(AbilityIO::data, "abilities");
        // A skin with two rarities at once, to show which of them decides the price and the frame.
        CardIO::data.push_back(
            {.id = kRareAndEpicSkin, .type = TypeCard::Skin | TypeCard::Rare | TypeCard::Epic, .link_id = 102});
        Template::Load("Portraits/RenderBoxes").Instantiate();
        const Ref<SceneObject> object = SceneObject::Create("ShopCards");
        object->SetActive(false);
        shelf = object->AddComponent<ShopCards>();
        shelf->shopCard = Template::Load("Lounge/Shop/ShopCard");
        // The order matters, as frames are picked by index: common 0, rare 1, epic 2, legendary 3.
        for (const char* frame : {"FrameCommon", "FrameRare", "FrameEpic", "FrameLegendary"}) {
            shelf->textureCards.push_back(Texture::Load(std::string("Textures/Cards/") + frame));
        }
    }
    ~CardShelf() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    // Runs a frame first so that the offers exist and have filled in their texts. The children
    // come in the order of the day's lists.
    std::vector<Ref<ShopCard>> Offers() {
        RunFrames(1);
        std::vector<Ref<ShopCard>> offers;
        for (const auto& child : shelf->object->Children()) offers.push_back(child->GetComponent<ShopCard>());
        return offers;
    }
    static bool SoldOut(const ShopCard& offer) { return offer.object->Find("Timer")->IsActive(); }

    TankCatalogue catalogue;
    LogCapture log;
    Application app{{.offscreen = true}};
    Ref<ShopCards> shelf;
};

TEST_F(CardShelf, TodaysPurchasesSetEachAbilityOffersStepOfTheLadder) {
    Data::game.cardInShop = {kPoison, kStingers, kPoison, kStingers};
    Data::game.skinInShop = {};
    // Purchases by position: 2 give a price of 30, 28 end the ladder, 27 leave the last step at
    // 21000, and the fourth offer has no entry and starts at 10. Poison stands at positions 0 and
    // 2 with a separate count for each.
    MyCardIO::data.cardInShop = {2, 28, 27};
    shelf->object->SetActive(true);

    const auto offers = Offers();
    ASSERT_EQ(offers.size(), 4U) << "an empty skin list builds ability offers only";
    EXPECT_EQ(offers[0]->textGold->text, "30") << "bought twice today";
    EXPECT_EQ(offers[0]->textType->text, "ABILITY");
    EXPECT_EQ(offers[0]->textName->text, "Poison");
    EXPECT_NE(offers[0]->image->texture, nullptr);
    EXPECT_TRUE(SoldOut(*offers[1])) << "28 copies end the ladder";
    EXPECT_EQ(offers[2]->goldCost, 21000);
    EXPECT_EQ(offers[3]->goldCost, 10) << "a position beyond the day list counts as not bought";

    // One more purchase takes 27 to 28, the end of the ladder; below, it takes 2 to 3 and the
    // price from 30 to 50.
    offers[2]->Advance();
    EXPECT_TRUE(SoldOut(*offers[2]));
    offers[0]->Advance();
    EXPECT_EQ(offers[0]->textGold->text, "50");
}

TEST_F(CardShelf, SkinOffersArePricedAndFramedByTheFirstRarityAndSellOncePerDay) {
    Data::game.cardInShop = {};
    Data::game.skinInShop = {kRareAndEpicSkin, kRareAndEpicSkin};
    // Only the first position is sold. The same skin at the second stays on sale, even though the
    // player owns it.
    MyCardIO::data.skinInShop = {true};
    MyCardIO::data.cards = {{.id = kRareAndEpicSkin, .count = 1, .type = TypeCard::Skin}};
    shelf->object->SetActive(true);

    const auto offers = Offers();
    ASSERT_EQ(offers.size(), 2U);
    EXPECT_TRUE(SoldOut(*offers[0]));
    EXPECT_FALSE(SoldOut(*offers[1]));
    EXPECT_EQ(offers[1]->goldCost, 500);
    // Index 1 is the rare frame: rare is found before epic, and the price of 500 goes with it.
    EXPECT_EQ(offers[1]->imageFrame->texture, shelf->textureCards[1]);
    EXPECT_EQ(offers[1]->textType->text, "SKIN");
    EXPECT_EQ(offers[1]->textName->text, "Gateway");
    EXPECT_TRUE(offers[1]->owned->IsActive());
}

TEST_F(CardShelf, ASkinOfferKeepsItsOwnPictureWhenItsBoxIsReused) {
    Data::game.cardInShop = {};
    Data::game.skinInShop = {kRareAndEpicSkin};
    shelf->object->SetActive(true);
    const auto offers = Offers();
    // Time for the portrait to be drawn and handed to the offer.
    RunFor(300);
    const TexturePtr shown = offers[0]->imageTank->texture;
    ASSERT_NE(shown, nullptr);
    // Compares with the whole pool, since the box that drew this picture is not known here.
    for (const Ref<RenderBox>& box : RenderBoxes::Instance->renderBoxes) {
        EXPECT_NE(shown, box->Picture()) << "the offer shows a box that the next portrait overwrites";
    }
}

TEST_F(CardShelf, ADayOfMoreOffersThanAByteCountsIsBuiltWhole) {
    // An index kept in a byte would wrap at 256, so a loop over 300 offers would never end and the
    // last one would carry 43 instead of 299.
    Data::game.cardInShop = std::vector<uint16_t>(300, kPoison);
    Data::game.skinInShop = {};
    MyCardIO::data.cardInShop = {};
    shelf->object->SetActive(true);
    const auto offers = Offers();
    ASSERT_EQ(offers.size(), 300U);
    EXPECT_EQ(offers.back()->index, 299U);
}

}  // namespace
}  // namespace hb
