/*
 * Tests the mapping between JSON and records declared with HB_RECORD, and two guards on outside
 * input. Wallet is the sample record: its plain fields keep their defaults when a key is absent,
 * while its optional ones stay empty. Errors are checked by message, because that is what names
 * the field at fault. Content and ByteReader are then given names and lengths that reach beyond
 * their bounds.
 */
#include "platform/io/records.h"

#include <gmock/gmock.h>

#include "platform/io/byte_reader.h"
#include "platform/io/content.h"

namespace hb {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Wallet {
    std::uint32_t gold = 0;
    std::uint8_t level = 0;
    float boost = 0;
    std::optional<std::string> notes;
    std::optional<std::vector<std::uint8_t>> tanks;
};
HB_RECORD(Wallet, gold, level, boost, notes, tanks)

Wallet Read(std::string_view text) { return ReadJson<Wallet>(Json::Parse(text)); }

TEST(Records, KeysIgnoreCaseAndAbsentIsNotEmpty) {
    const Wallet wallet = Read(R"({"GOLD": 7, "unknown": 1, "tanks": []})");
    EXPECT_EQ(wallet.gold, 7U);
    EXPECT_EQ(wallet.notes, std::nullopt);
    EXPECT_EQ(wallet.tanks, std::vector<std::uint8_t>());
    // A byte list may also come as Base64 text, where four characters give three bytes.
    EXPECT_EQ(Read(R"({"tanks": "AQL/"})").tanks, (std::vector<std::uint8_t>{1, 2, 255}));
}

TEST(Records, AValueThatDoesNotFitIsRefusedWithItsField) {
    // The values lie just outside their types: 256 is one more than a uint8_t holds, and 1e60 is
    // beyond the largest float, about 3.4e38. A wrong list element is named with its index.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"level": 256})", "field \"level\""},
        {R"({"gold": -1})", "field \"gold\""},
        {R"({"gold": 1.5})", "field \"gold\""},
        {R"({"boost": 1e60})", "field \"boost\""},
        {R"({"tanks": [1, "2"]})", "field \"tanks[1]\""},
        {"[]", "expected an object"},
        {R"({"gold": )", "parse error"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Read(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
    // A parse error must not quote the input, which may contain a password.
    EXPECT_THAT([] { Read(R"({"pwg": "secret)"); }, ThrowsMessage<JsonError>(testing::Not(HasSubstr("secret"))));
}

TEST(Records, MergingTakesThePresentFieldsOrNothing) {
    Wallet wallet{.gold = 5, .level = 2};
    MergeJson(Json::Parse(R"({"gold": 0})"), wallet);
    // The gold of 9 would fit, but the level does not, so neither is taken and gold stays 0.
    EXPECT_THROW(MergeJson(Json::Parse(R"({"gold": 9, "level": 999})"), wallet), JsonError);
    EXPECT_EQ(wallet.gold, 0U);
    EXPECT_EQ(wallet.level, 2);
}

TEST(Records, WritingKeepsTheKeysAndSurvivesBadText) {
    // The number is above the int32 range, 0.1F must come out as 0.1 without the float's extra
    // digits, and the stray byte becomes the replacement character. The absent tanks are left out.
    const Json json = ToJson(Wallet{.gold = 4000000000, .boost = 0.1F, .notes = "a\xFF"});
    EXPECT_EQ(json.Dump(), "{\"gold\":4000000000,\"level\":0,\"boost\":0.1,\"notes\":\"a\xEF\xBF\xBD\"}");
    EXPECT_EQ(Json::FromCbor(json.ToCbor()), json);
}

TEST(OutsideInput, AResourceNameCannotLeaveTheContentFolder) {
    // Shows that the refusals below are not simply a refusal of everything.
    EXPECT_TRUE(Content::Exists("Test/Lamp", ".object.json"));
    EXPECT_FALSE(Content::Exists("../CMakePresets", ".json"));
    EXPECT_FALSE(Content::Exists("Test/../../../CMakePresets", ".json"));
    EXPECT_FALSE(Content::Exists("/etc/passwd", ""));
}

TEST(OutsideInput, ReadingPastTheEndThrowsAndConsumesNothing) {
    const std::uint8_t bytes[] = {0x34, 0x12, 0x07};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.Read<std::uint16_t>(), 0x1234);
    EXPECT_THROW(reader.Read<std::uint16_t>(), EndOfDataError);
    // Two bytes are consumed by now, and 2 + SIZE_MAX wraps round to 1, so a check that adds the
    // two would let this pass.
    EXPECT_THROW(reader.ReadBytes(SIZE_MAX), EndOfDataError);
    EXPECT_EQ(reader.Read<std::uint8_t>(), 7);
}

}  // namespace
}  // namespace hb
