/*
 * Checks that the identifier stays the same within a data folder and differs between folders, and
 * that OpenUrl hands on web addresses only.
 */
#include "platform/services/device.h"

#include <gmock/gmock.h>

#include "tests/support/temp_data_folder.h"

namespace hb {
namespace {

TEST(Device, EachDataFolderKeepsAnIdentifierOfItsOwn) {
    const TempDataFolder first;
    const std::string identifier = Device::UniqueIdentifier();
    EXPECT_EQ(Device::UniqueIdentifier(), identifier);
    const TempDataFolder second;
    EXPECT_NE(Device::UniqueIdentifier(), identifier);
}

TEST(Device, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    Device::urlOpener = [&](const std::string& url) { opened.push_back(url); };
    for (const char* url : {"file:///etc/passwd", "--help", "http://127.0.0.1/?a=$(b)"}) Device::OpenUrl(url);
    // Taken out before the list goes out of scope, because the opener holds a reference to it.
    Device::urlOpener = nullptr;
    EXPECT_THAT(opened, testing::ElementsAre("http://127.0.0.1/?a=$(b)"));
}

}  // namespace
}  // namespace hb
