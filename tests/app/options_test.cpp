#include "app/options.h"

#include <gmock/gmock.h>

#include <sstream>

#include "core/settings.h"
#include "tests/support/temp_data_folder.h"

namespace hb {
namespace {

using testing::HasSubstr;

TEST(Options, TheCommandLineWinsOverTheSettingsFile) {
    const TempDataFolder folder;
    const std::string file = folder.path / "client.toml";
    ASSERT_TRUE(
        LocalFiles::Write(file, "web-port = 9000\nsize = \"720x960\"\nweb-host = [\"http://a\", \"https://b\"]\n"));
    std::ostringstream out;

    EXPECT_EQ(ReadOptions({"--settings", file, "--web-port", "9001", "--debug-url", ""}, out, out), std::nullopt);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(settings::webPort.value, 9001);
    EXPECT_EQ(settings::size.value, "720x960");
    EXPECT_EQ(settings::debugUrl.value, "");
    EXPECT_THAT(settings::webHosts.value, testing::ElementsAre("http://a", "https://b"));
}

TEST(Options, AMistakeGetsAUsageLineAndAFailingExitCode) {
    const std::vector<std::string> mistakes[] = {
        {"--frobnicate"},
        {"--size", "big"},
        {"--size", "0x960"},
        {"--web-port", "70000"},
        {"--web-host", "127.0.0.1"},
        {"--settings", "/no/such/file"},
        {"--web-host", "http://a", "http://b", "http://c", "http://d"},
    };
    for (const auto& arguments : mistakes) {
        std::ostringstream out;
        std::ostringstream errors;
        EXPECT_NE(ReadOptions(arguments, out, errors).value_or(0), 0) << arguments[0];
        EXPECT_THAT(errors.str(), HasSubstr("Usage: hullbreak")) << arguments[0];
    }
}

TEST(Options, HelpListsASettingWithItsDefault) {
    std::ostringstream out;
    EXPECT_EQ(ReadOptions({"--help"}, out, out), 0);
    EXPECT_THAT(out.str(), testing::ContainsRegex("--web-port PORT.*2214"));
}

}  // namespace
}  // namespace hb
