#include "platform/text/text.h"

#include <gtest/gtest.h>

#include "platform/text/enums.h"
#include "platform/text/utf8.h"

namespace hb {
namespace {

enum class Side : std::uint8_t { None = 0, Left = 2, Right = 4, Both = 6, Up = 8 };
HB_FLAGS(Side, None, Left, Right, Both, Up)

TEST(Text, ValuesAreWrittenTheSameEverywhere) {
    const std::pair<std::string, std::string_view> cases[] = {
        {ToText(true), "True"},
        {ToText(std::uint8_t{65}), "65"},
        {ToText(0.1F), "0.1"},
        {ToText(-0.0F), "0"},
        {ToFixed(2.5F, 0), "3"},
        {ToFixed(-2.5F, 0), "-3"},
        {ToFixed(0.285F, 2), "0.29"},
        {ToFixed(99.96, 1), "100.0"},
        {ToFixed(-0.04F, 1), "0.0"},
        {ToFixed(7.0F, 0, 2), "07"},
        {ToTrimmed(10.0F, 2), "10"},
        {ToPadded(-5, 2), "-05"},
        {ToGrouped(-123456), "-123,456"},
        {ToText(Side::Left | Side::Up), "Left, Up"},
        {ToText(Side::Both | Side::Up), "Both, Up"},
        {ToText(Side{3}), "3"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Text, ParsingRefusesWhatDoesNotFit) {
    EXPECT_EQ(ParseNumber<int>(" 42 "), 42);
    EXPECT_EQ(ParseNumber<int>("42x"), std::nullopt);
    EXPECT_EQ(ParseNumber<std::uint8_t>("256"), std::nullopt);
    EXPECT_EQ(ParseEnum<Side>("left, UP"), Side::Left | Side::Up);
    EXPECT_EQ(ParseEnum<Side>("Down"), std::nullopt);
    EXPECT_EQ(ParseEnum<Side>("258"), std::nullopt);
}

TEST(Text, Base64RoundTripsEveryPadding) {
    for (const auto& [plain, coded] : {std::pair{"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFF", "Zm9v/w=="}, {"", ""}}) {
        EXPECT_EQ(ToBase64(plain), coded);
        const auto bytes = FromBase64(coded).value();
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), plain);
    }
    EXPECT_EQ(FromBase64("Z!=="), std::nullopt);
}

TEST(Text, Utf8IsCountedInCharactersAndBadBytesAreSurvived) {
    EXPECT_EQ(ToAscii("né€😀!"), R"(n???!)");
    EXPECT_EQ(FirstCharacters("né€😀!", 3), "né€");
    EXPECT_EQ(ToAscii("a\xC0\x80z\xE2\x82"), "a??z??");
    std::string rebuilt;
    for (const char32_t character : {U'n', U'é', U'€', U'😀'}) AppendCharacter(rebuilt, character);
    EXPECT_EQ(rebuilt, "né€😀");
}

}  // namespace
}  // namespace hb
