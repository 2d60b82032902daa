#include <gtest/gtest.h>

#include "core/data/data.h"
#include "core/web/lounge_reply.h"
#include "platform/io/json.h"

namespace hb {
namespace {

// Whatever reply brings new account flags, those who show what the flags open hear of it once, and only then.
TEST(UserRecord, NewFlagsFromAnyReplyAreTold) {
    const struct {
        const char* reply;
        bool merged;
        bool told;
        uint32_t bit;
    } cases[] = {
        {R"({"bit": 513})", true, true, 513},
        {R"({"bit": 1, "gold": 70})", true, false, 1},
        {R"({"gold": 80})", true, false, 1},
        // A value that does not fit changes nothing, the flags beside it included.
        {R"({"bit": 513, "gold": -5})", false, false, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.reply);
        Data::SetUser({._id = "u1", .gold = 10, .bit = BitAccount{1}});
        int told = 0;
        const ListenerId listener = Data::flagsChanged.Add([&] { ++told; });
        EXPECT_EQ(MergeUserReply(Json::Parse(each.reply), "test"), each.merged);
        EXPECT_EQ(told, each.told ? 1 : 0);
        EXPECT_EQ(Bits(Data::user.bit), each.bit);
        EXPECT_EQ(Data::user._id, "u1") << "a merge keeps what the reply does not name";
        Data::flagsChanged.Remove(listener);
    }
}

}  // namespace
}  // namespace hb
