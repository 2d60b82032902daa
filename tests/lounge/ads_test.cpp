/*
 * Covers the two halves of a rewarded ad: building the id that identifies the reward, and holding
 * the award that comes back. Ready parses a reply and leaves an award pending only when it can be
 * read; Reset drops it again. The id needs no application, so that part calls static functions
 * directly.
 */
#include <gmock/gmock.h>

#include "lounge/ads/ads_manager.h"
#include "platform/application.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace hb {
namespace {

TEST(Ads, TheRewardIdNamesTheCoordinatorThePlayerAndTheItem) {
    EXPECT_EQ(AdsManager::RewardId("10.0.0.1", 4660, "u1", 200), "0a00000100001234u100c8");
    // The first octet is the highest byte. Three parts, an octet above 255 or letters give 0.
    const std::vector<std::pair<std::string, uint32_t>> addresses = {{"127.0.0.1", 0x7f000001},
                                                                     {"255.255.255.255", 0xffffffff},
                                                                     {"1.2.3", 0},
                                                                     {"1.2.3.256", 0},
                                                                     {"a.b.c.d", 0},
                                                                     {"", 0}};
    for (const auto& [ip, number] : addresses) EXPECT_EQ(AdsManager::ToInt(ip), number) << ip;
}

TEST(Ads, OnlyAnAwardThatCanBeReadWaitsToBeClaimed) {
    LogCapture log;
    Application app{{.offscreen = true}};
    app.SetDrawing(false);
    const Ref<SceneObject> root = SceneObject::Create("Ads");
    const Ref<AdsManager> ads = root->AddComponent<AdsManager>();
    RunFrames(1);

    // Valid JSON isn't enough: an array and an object without an oid are turned down too.
    for (const std::string broken : {"", "not json", "[]", "{\"used\": 1}"}) {
        ads->Ready(broken);
        EXPECT_FALSE(ads->IsPending()) << broken;
    }
    // 4294967301 is 2^32 + 5, so an oid squeezed into 32 bits would come back as 5.
    ads->Ready(R"({"oid": 4294967301, "used": 0})");
    ASSERT_TRUE(ads->IsPending());
    EXPECT_EQ(ads->PendingAward()->oid, 4294967301ULL);

    ads->Reset();
    EXPECT_FALSE(ads->IsPending());
    EXPECT_FALSE(ads->PendingAward().has_value());
    // Nothing pending: the reconnecting page's hide claims nothing.
    ads->OnPageReconnectingDisableDelay.Raise();
    EXPECT_FALSE(ads->IsPending());
}

}  // namespace
}  // namespace hb
