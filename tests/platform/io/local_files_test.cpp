#include "platform/io/local_files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/io/cache_serializer.h"
#include "platform/io/local_store.h"
#include "tests/support/temp_data_folder.h"

namespace hb {
namespace {

struct CachedRow {
    std::string name;
    float value = 0;
    std::optional<std::vector<uint8_t>> list;

    bool operator==(const CachedRow&) const = default;
};
HB_RECORD(CachedRow, name, value, list)

TEST(LocalFiles, AFullDiskLeavesTheOldFileWholeAndNothingBesideIt) {
    const TempDataFolder folder;
    const auto path = folder.path / "Skins/table.dat";
    ASSERT_TRUE(LocalFiles::Write(path, "old"));

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{1 << 20, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = LocalFiles::Write(path, std::string(2 << 20, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(LocalFiles::Read(path), "old");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(path.parent_path())), 1);
}

TEST(LocalStore, ValuesSurviveAReloadAndAWrongTypeGivesTheFallback) {
    const TempDataFolder folder;
    LocalStore::SetInt("tanks", -7);
    LocalStore::SetFloat("MyVol", 0.35F);
    LocalStore::SetString("MyEmail", "a@b");
    LocalStore::SetInt("gone", 1);
    LocalStore::DeleteKey("gone");
    {
        const TempDataFolder other;
        EXPECT_FALSE(LocalStore::HasKey("tanks"));
    }
    DataFolder::SetPath(folder.path);

    EXPECT_EQ(LocalStore::GetInt("tanks"), -7);
    EXPECT_EQ(LocalStore::GetFloat("MyVol"), 0.35F);
    EXPECT_EQ(LocalStore::GetString("MyEmail"), "a@b");
    EXPECT_FALSE(LocalStore::HasKey("gone"));
    EXPECT_EQ(LocalStore::GetInt("MyEmail", 9), 9);
}

TEST(LocalStore, ADamagedFileIsSetAsideAndTheStoreWorksOn) {
    const TempDataFolder folder;
    ASSERT_TRUE(LocalFiles::Write(folder.path / "preferences.json", R"({"tanks": 3, "cut)"));
    ASSERT_TRUE(LocalFiles::Write(folder.path / "preferences.json.damaged", "earlier"));

    EXPECT_FALSE(LocalStore::HasKey("tanks"));
    LocalStore::SetInt("tanks", 4);

    EXPECT_EQ(LocalStore::GetInt("tanks"), 4);
    EXPECT_EQ(LocalFiles::Read(folder.path / "preferences.json.damaged"), "earlier");
    EXPECT_EQ(LocalFiles::Read(folder.path / "preferences.json.damaged2"), R"({"tanks": 3, "cut)");
}

TEST(CacheSerializer, ReadsBackExactlyAndRefusesEveryTruncationAndOtherTypes) {
    using Rows = std::vector<CachedRow>;
    const Rows rows{{"Zoë", 0.1F, std::nullopt}, {"", -3e30F, std::vector<uint8_t>{}}, {"x", 1, {{0, 255}}}};
    const std::string bytes = ToCacheBytes(rows);

    EXPECT_EQ(FromCacheBytes<Rows>(bytes), rows);
    EXPECT_THROW(FromCacheBytes<CachedRow>(bytes), JsonError);
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(FromCacheBytes<Rows>(bytes.substr(0, length)), JsonError) << length;
    }
}

}  // namespace
}  // namespace hb
