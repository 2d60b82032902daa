/*
 * Tests how files and preferences last through full disks, killed processes and damaged content.
 * LocalFiles writes a file whole or not at all, LocalStore keeps its values in preferences.json on
 * top of that, and CacheSerializer turns records into bytes and back. Each test with files works
 * in a TempDataFolder, and DataFolder::SetPath moves the store between folders to make it load
 * again. Whatever would harm the test process, such as a size limit or a kill, happens in a forked
 * child.
 */
#include "platform/io/local_files.h"

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <set>
#include <span>
#include <thread>

#include "platform/io/cache_serializer.h"
#include "platform/io/json.h"
#include "platform/io/local_store.h"
#include "platform/text/text.h"
#include "tests/support/temp_data_folder.h"

namespace hb {
namespace {

struct CachedRow {
    std::string name;
    float value = 0;
    // Tells an absent list from an empty one, a difference that the cache has to keep.
    std::optional<std::vector<uint8_t>> list;

    bool operator==(const CachedRow&) const = default;
};
HB_RECORD(CachedRow, name, value, list)

/// Runs `part` in a process of its own, which ends with the code that `part` returns, and gives that code.
int InChild(const std::function<int()>& part) {
    // A fork copies unwritten output too, which could then be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return -1;
    // _exit runs no destructors or exit handlers, so the child leaves alone what the parent still
    // uses. Only the low eight bits of the code arrive, and a child ended by a signal gives -1.
    if (child == 0) _exit(part());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // Lists only this level, with folders among the names. The order of a directory is
    // unspecified, hence the sort.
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
        int told = 0;
        LocalStore::onSaveFailed = [&] { ++told; };
        // By default the signal for passing the size limit kills the process. Ignored, it lets the
        // write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit is 1 MiB and the text below has 2 MiB, so neither write can fit.
        const rlimit tight{1 << 20, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &tight) != 0) return 9;
        const std::string big(2 << 20, 'x');
        const bool tableWritten = LocalFiles::Write(table, big);
        LocalStore::SetString("MyEmail", big);
        // The store keeps the new value for this run, and says that it could not save it.
        return (tableWritten ? 1 : 0) + (LocalStore::GetString("MyEmail") == big ? 0 : 2) + (told == 1 ? 0 : 4);
    });

    // The child's code adds 1 if the big write claimed success, 2 if the store lost the new value
    // and 4 if onSaveFailed was not called exactly once. So 6 would mean the last two, and 9 that
    // the limit could not be set.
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
    // Write also creates the missing folder Skins.
    ASSERT_TRUE(LocalFiles::Write(path, version('o')));
    // Times the replacing of an existing file, which is what the writer below does over and over.
    const auto before = std::chrono::steady_clock::now();
    ASSERT_TRUE(LocalFiles::Write(path, version('a')));
    const auto oneWrite = std::chrono::steady_clock::now() - before;

    std::mt19937 random(36);
    // Up to three times one write, so that a kill can fall in the first turns after the signal or
    // between them. The fixed seed repeats the delays, though not the exact points of the kills.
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
            // The loop below never ends by itself, so the writer must die with its parent should
            // the test process end early.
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
        // Gives 0 instead of 1 if the writer ended before its first save, as the pipe then has no
        // writing end left.
        ASSERT_EQ(read(ready[0], &signal, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(writer, SIGKILL);
        // Only when the writer is gone can the file no longer change under the read below.
        waitpid(writer, nullptr, 0);
        close(ready[0]);

        const std::string kept = LocalFiles::Read(path).value_or("");
        // 'o' is not allowed: the writer signals after a whole save of 'b', so the first version
        // must be gone by the first kill.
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
        // Moves the store to an empty folder, so that the return to the first has to read the
        // values from disk.
        const TempDataFolder other;
        EXPECT_FALSE(LocalStore::HasKey("tanks"));
    }
    DataFolder::SetPath(folder.path);

    EXPECT_EQ(LocalStore::GetInt("tanks"), -7);
    EXPECT_EQ(LocalStore::GetFloat("MyVol"), 0.35F);
    EXPECT_EQ(LocalStore::GetString("MyEmail"), "a@b");
    EXPECT_FALSE(LocalStore::HasKey("gone"));
    // The key exists but holds text, so the fallback is given.
    EXPECT_EQ(LocalStore::GetInt("MyEmail", 9), 9);
}

/// A file whose name, given to `make`, is turned into something that no file of ours is.
struct Damage {
    // Also serves as a file name in one test, so it must not contain a slash.
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
};

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // A failed ASSERT leaves only this function, and the calling test goes on.
    ASSERT_TRUE(LocalFiles::Write(path, bytes));
}

// The order counts: the first four are ordinary files with bad content, the last three no ordinary
// files at all, and ReadRefusesWhatIsNoFileOrTooBigAndNeverWaits takes the list from index 4 on.
const std::vector<Damage>& Damages() {
    static const std::vector<Damage> damages{
        {"a cut-off object", [](const auto& path) { WriteFile(path, R"({"tanks": 3, "cut)"); }},
        {"an empty file", [](const auto& path) { WriteFile(path, ""); }},
        {"a list", [](const auto& path) { WriteFile(path, "[1]"); }},
        {"deep nesting",
         [](const auto& path) {
             // Well-formed but 200000 levels deep, enough to exhaust the stack of a parser that
             // calls itself for each level.
             WriteFile(path, R"({"tanks": 3, "x": )" + std::string(200000, '[') + std::string(200000, ']') + "}");
         }},
        {"a folder", [](const auto& path) { std::filesystem::create_directories(path / "inside"); }},
        {"a pipe", [](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"an endless device", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); }},
    };
    return damages;
}

TEST(LocalFiles, ReadRefusesWhatIsNoFileOrTooBigAndNeverWaits) {
    const TempDataFolder folder;
    WriteFile(folder.path / "small", "12345");
    // The limit is inclusive: five bytes pass with 5 and are refused with 4.
    EXPECT_EQ(LocalFiles::Read(folder.path / "small", 5), "12345");
    EXPECT_EQ(LocalFiles::Read(folder.path / "small", 4), std::nullopt);
    EXPECT_EQ(LocalFiles::Read(folder.path / "missing"), std::nullopt);
    // Opening a pipe for reading normally waits for a writer, and /dev/zero never ends, so a plain
    // read would hang on either.
    for (const Damage& damage : std::span(Damages()).subspan(4)) {
        const auto path = folder.path / damage.what;
        damage.make(path);
        EXPECT_EQ(LocalFiles::Read(path), std::nullopt) << damage.what;
    }
}

TEST(LocalStore, EveryKindOfDamagedFileIsSetAsideAndTheStoreWorksOn) {
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.what);
        const TempDataFolder folder;
        const auto path = folder.path / "preferences.json";
        // Done before the store is first asked in this folder, so that its loading meets the
        // damage.
        damage.make(path);

        EXPECT_FALSE(LocalStore::HasKey("tanks"));
        LocalStore::SetInt("tanks", 4);
        // Leaving the folder and coming back shows that the 4 was saved to a new file and not just
        // kept in memory.
        DataFolder::SetPath(folder.path / "elsewhere");
        EXPECT_FALSE(LocalStore::HasKey("tanks"));
        DataFolder::SetPath(folder.path);

        EXPECT_EQ(LocalStore::GetInt("tanks"), 4);
        // The second check looks at the link itself and does not follow it, which suits the link
        // to /dev/zero.
        EXPECT_TRUE(LocalFiles::Exists(folder.path / "preferences.json.damaged") ||
                    std::filesystem::is_symlink(folder.path / "preferences.json.damaged"));
    }
}

TEST(LocalFiles, LeftoversOfKilledWritesGoAndThoseOfARunningClientStay) {
    const TempDataFolder folder;
    std::fflush(nullptr);
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    // Once reaped, the child's id belongs to no process.
    waitpid(gone, nullptr, 0);
    // Another client is this same program; the parent process runs another, which has the id of a killed client.
    const pid_t client = fork();
    if (client == 0) {
        pause();
        _exit(0);
    }
    // A client killed a moment ago and not yet reaped.
    const pid_t unreaped = fork();
    if (unreaped == 0) _exit(0);
    siginfo_t exited{};
    // WNOWAIT waits for the end but leaves the child unreaped, so its id is still taken although
    // its program no longer runs.
    waitid(P_PID, static_cast<id_t>(unreaped), &exited, WEXITED | WNOWAIT);
    const std::string dead = ToText(gone);
    const std::string alive = ToText(client);
    // The number in a name is the id of the process that wrote it. Five must go: two of the dead
    // client and those of the unreaped child, this process and its parent. The running client's
    // file stays, as do names without a number and the real table.
    for (const std::string& name :
         std::vector<std::string>{"tanks.dat." + dead + ".tmp", "Skins/T1M1P1M1.png." + dead + ".tmp",
                                  "arenas.dat." + ToText(unreaped) + ".tmp", "tanks.dat." + ToText(getpid()) + ".tmp",
                                  "skins.dat." + alive + ".tmp", "cards.dat." + ToText(getppid()) + ".tmp", "notes.tmp",
                                  "notes.x.tmp", "tanks.dat"}) {
        WriteFile(folder.path / name, "x");
    }

    LocalFiles::RemoveLeftovers(folder.path);
    // Only now, as the client had to be running while the leftovers were sorted.
    kill(client, SIGKILL);
    waitpid(client, nullptr, 0);
    waitpid(unreaped, nullptr, 0);

    EXPECT_THAT(FilesIn(folder.path),
                testing::ElementsAre("Skins", "notes.tmp", "notes.x.tmp", "skins.dat." + alive + ".tmp", "tanks.dat"));
    // The search goes into subfolders, and a folder it empties stays.
    EXPECT_THAT(FilesIn(folder.path / "Skins"), testing::IsEmpty());
}

TEST(LocalStore, ADamagedFileIsSetAsideAndTheStoreWorksOn) {
    const TempDataFolder folder;
    ASSERT_TRUE(LocalFiles::Write(folder.path / "preferences.json", R"({"tanks": 3, "cut)"));
    ASSERT_TRUE(LocalFiles::Write(folder.path / "preferences.json.damaged", "earlier"));

    EXPECT_FALSE(LocalStore::HasKey("tanks"));
    LocalStore::SetInt("tanks", 4);

    EXPECT_EQ(LocalStore::GetInt("tanks"), 4);
    // The earlier damaged file is not overwritten, and the new one takes the next free name.
    EXPECT_EQ(LocalFiles::Read(folder.path / "preferences.json.damaged"), "earlier");
    EXPECT_EQ(LocalFiles::Read(folder.path / "preferences.json.damaged2"), R"({"tanks": 3, "cut)");
}

TEST(CacheSerializer, ReadsBackExactlyAndRefusesEveryTruncationAndOtherTypes) {
    using Rows = std::vector<CachedRow>;
    // Covers text beyond ASCII, a fraction that binary cannot hold exactly, a very large number,
    // an absent, an empty and a filled list, and the lowest and highest byte.
    const Rows rows{{"Zoë", 0.1F, std::nullopt}, {"", -3e30F, std::vector<uint8_t>{}}, {"x", 1, {{0, 255}}}};
    const std::string bytes = ToCacheBytes(rows);

    EXPECT_EQ(FromCacheBytes<Rows>(bytes), rows);
    // The bytes hold a list of rows, which must not pass for a single row.
    EXPECT_THROW(FromCacheBytes<CachedRow>(bytes), JsonError);
    // Tries each shorter beginning, from no bytes up to all but the last.
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(FromCacheBytes<Rows>(bytes.substr(0, length)), JsonError) << length;
    }
}

}  // namespace
}  // namespace hb
