/*
 * Compares the flag combinations with fixed numbers, and the text forms of three flag values with
 * fixed strings.
 */
#include <gtest/gtest.h>

#include "core/data/ability_flags.h"
#include "core/data/account_flags.h"
#include "core/data/catalogue_flags.h"
#include "core/data/match_flags.h"

namespace hb {
namespace {

// The combinations are declared from their members; these are the numbers that the servers use for them.
TEST(DataFlags, CombinationsHaveTheServersValues) {
    const std::pair<int64_t, int64_t> cases[] = {
        {Bits(BitRenderBox::GenericIcon), 69},
        {Bits(BitRenderBox::ShopCardSkin), 109},
        {Bits(BitRenderBox::MyTankSelector), 197},
        {Bits(BitRenderBox::GarageSkin), 357},
        {Bits(BitRenderBox::ToolCardSkin), 365},
        {Bits(TypeInteractable::Targetable), 0x1703},
        {Bits(TypeInteractable::Structure), 0x3700},
        {Bits(TypeAbility::HideInShop), 0x18001},
        {Bits(BitGame::IsReady), 0x1D8},
        {Bits(BitGame::IsPreparing), 0x3C},
        {Bits(BitGame::IsOvertime), 0x800400},
        {Bits(BitGame::AliveTeamABCD), 0x3C000},
    };
    // As an example, 0x3C000 is the four neighbouring bits 14 to 17, so a member moved to another
    // bit changes the sum and fails here.
    for (const auto& [declared, onTheWire] : cases) EXPECT_EQ(declared, onTheWire);
    // 264241152 is 0xFC00000, six bits that read as one name.
    EXPECT_EQ(ToText(BitContinent{264241152}), "Default");
    // A value without a name is written as its decimal number.
    EXPECT_EQ(ToText(BitTankUnlock{16384}), "16384");
    // Separate flags are joined by a comma.
    EXPECT_EQ(ToText(TypeCard{1024 + 8}), "Epic, Ability");
}

}  // namespace
}  // namespace hb
