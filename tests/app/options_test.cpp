#include "app/options.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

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

TEST(Options, ASettingsFileThatIsNoFileHugeOrDeeplyNestedIsRefusedAtOnce) {
    const TempDataFolder folder;
    ASSERT_EQ(mkfifo((folder.path / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.path / "folder");
    ASSERT_TRUE(LocalFiles::Write(folder.path / "huge", "web-port = 9000\n" + std::string(1 << 20, '#')));
    ASSERT_TRUE(LocalFiles::Write(folder.path / "deep",
                                  "web-host = " + std::string(200000, '[') + std::string(200000, ']') + "\n"));
    for (const char* name : {"pipe", "folder", "huge", "deep"}) {
        std::ostringstream out;
        std::ostringstream errors;
        EXPECT_NE(ReadOptions({"--settings", (folder.path / name).string()}, out, errors).value_or(0), 0) << name;
        EXPECT_THAT(errors.str(), HasSubstr("--settings")) << name;
        EXPECT_LT(errors.str().size(), 1000U) << name;
    }
}

TEST(Options, HelpListsASettingWithItsDefault) {
    std::ostringstream out;
    EXPECT_EQ(ReadOptions({"--help"}, out, out), 0);
    EXPECT_THAT(out.str(), testing::ContainsRegex("--web-port PORT.*2214"));
}

}  // namespace
}  // namespace hb
