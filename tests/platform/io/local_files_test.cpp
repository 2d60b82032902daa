#include "platform/io/local_files.h"

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <set>
#include <thread>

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

/// Runs `part` in a process of its own, which ends with the code that `part` returns, and gives that code.
int InChild(const std::function<int()>& part) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) _exit(part());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

TEST(LocalFiles, AFullDiskLeavesEveryEarlierFileWholeAndNothingBesideThem) {
    const TempDataFolder folder;
    const auto table = folder.path / "tanks.dat";
    ASSERT_TRUE(LocalFiles::Write(table, "old table"));
    LocalStore::SetString("MyEmail", "a@b");
    const std::optional<std::string> preferences = LocalFiles::Read(folder.path / "preferences.json");

    // A file-size limit fails writes as a full disk does, and only in the child.
    const int written = InChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit tight{1 << 20, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &tight) != 0) return 9;
        const std::string big(2 << 20, 'x');
        const bool tableWritten = LocalFiles::Write(table, big);
        LocalStore::SetString("MyEmail", big);
        // The store keeps the new value for this run.
        return (tableWritten ? 1 : 0) + (LocalStore::GetString("MyEmail") == big ? 0 : 2);
    });

    EXPECT_EQ(written, 0);
    EXPECT_EQ(LocalFiles::Read(table), "old table");
    EXPECT_EQ(LocalFiles::Read(folder.path / "preferences.json"), preferences);
    EXPECT_THAT(FilesIn(folder.path), testing::ElementsAre("preferences.json", "tanks.dat"));
}

TEST(LocalFiles, AProcessKilledWhileSavingLeavesAWholeOldOrNewFile) {
    const TempDataFolder folder;
    const auto path = folder.path / "Skins/skins.dat";
    // Each version fills the file with one letter, so a torn file mixes letters or is short.
    const auto version = [](char letter) { return std::string(1 << 19, letter); };
    ASSERT_TRUE(LocalFiles::Write(path, version('o')));
    const auto before = std::chrono::steady_clock::now();
    ASSERT_TRUE(LocalFiles::Write(path, version('a')));
    const auto oneWrite = std::chrono::steady_clock::now() - before;

    std::mt19937 random(36);
    std::uniform_int_distribution<int64_t> delay(
        0, 3 * std::chrono::duration_cast<std::chrono::microseconds>(oneWrite).count());
    std::set<char> seen;
    for (int round = 0; round < 30; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        std::fflush(nullptr);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // Says when the first save is whole, then saves the two versions by turns until it is killed.
            for (int count = 0;; ++count) {
                std::ignore = LocalFiles::Write(path, version(count % 2 == 0 ? 'b' : 'a'));
                if (count == 0) std::ignore = write(ready[1], "!", 1);
            }
        }
        // Closed here, so that a writer that dies early ends the wait.
        close(ready[1]);
        char signal = 0;
        ASSERT_EQ(read(ready[0], &signal, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        close(ready[0]);

        const std::string kept = LocalFiles::Read(path).value_or("");
        ASSERT_TRUE(kept == version('a') || kept == version('b'))
            << "round " << round << ": " << kept.size() << " bytes";
        seen.insert(kept.front());
    }
    // The kills fell at different points of the turns.
    EXPECT_EQ(seen, (std::set<char>{'a', 'b'}));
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
