/*
 * Checks enum conversion in both directions and the array comparisons, each on plain values
 * without any frame loop or shared state.
 */
#include <gmock/gmock.h>

#include "core/tools/game_protocol_translation.h"
#include "core/tools/tool_box.h"
#include "core/tools/util.h"

namespace hb {
namespace {

using GameProtocolTranslation::TankName;

TEST(Util, ToEnumTakesANameInAnyCaseOrANumberAndRefusesTheRest) {
    EXPECT_EQ(Util::ToEnum<TankName>("gateway"), TankName::GATEWAY);
    EXPECT_EQ(Util::ToEnum<TankName>("Moss_Turbine"), TankName::MOSS_TURBINE);
    // Text made of digits is taken as the enumerator's number, not its name.
    EXPECT_EQ(Util::ToEnum<TankName>("2"), TankName::JAVALIN);
    EXPECT_THROW(Util::ToEnum<TankName>("Z"), std::invalid_argument);
    EXPECT_THROW(Util::ToEnum<TankName>(""), std::invalid_argument);
}

TEST(GameProtocolTranslation, ATankWithoutANameIsItsNumber) {
    EXPECT_EQ(ToText(TankName::SAVIOR), "SAVIOR");
    EXPECT_EQ(ToText(TankName{9}), "9");
}

TEST(ToolBox, EmptyArraysEqualNothing) {
    const std::vector<std::uint8_t> long1(300, 7);
    std::vector<std::uint8_t> long2 = long1;
    EXPECT_TRUE(ToolBox::ArrayByteEquals(long1, long2));
    // Only the last of 300 elements differs, so the comparison has to reach the end.
    long2.back() = 8;
    EXPECT_FALSE(ToolBox::ArrayByteEquals(long1, long2));
    // Two empty arrays count as unequal, so callers cannot use this as a plain equality test.
    EXPECT_FALSE(ToolBox::ArrayByteEquals({}, {}));
    EXPECT_FALSE(
        ToolBox::ArrayShortEquals(std::vector<std::uint16_t>{1, 2, 3}, std::vector<std::uint16_t>{1, 2, 3, 4}));
    EXPECT_FALSE(ToolBox::ArrayShortEquals({}, std::vector<std::uint16_t>{1}));
}

}  // namespace
}  // namespace hb
