// Four teams of five in full combat, with the match's HUD, at 540x960 on the software renderer. The same match with
// one tank a team gives the measure of how the logic scales.
#include "bench/match_bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "backend/coordinator/game_coordinator.h"
#include "bench/bench_player.h"
#include "bench/child_process.h"
#include "game/match/game_manager.h"
#include "lounge/start/button_battle_ground.h"
#include "platform/io/build_info.h"
#include "platform/io/local_files.h"
#include "platform/render/quality.h"
#include "platform/render/rendering.h"
#include "platform/scene/scenes.h"

namespace hb::bench {
namespace {

using Steady = std::chrono::steady_clock;

/// "Nebula Cross", the arena of four teams.
constexpr int kArena = 3;
constexpr int kTanksEachTeam = 5;
/// In the first match. Later ones are short, as only the memory that they leave behind counts.
constexpr int16_t kMeasuredMatchSeconds = 75;
constexpr int16_t kShortMatchSeconds = 5;
/// The tanks need this long from their platforms into the fight.
constexpr double kWarmUpSeconds = 12;
constexpr int kLogicFrames = 1000;
constexpr int kDrawnFrames = 200;
constexpr int kWarmUpDrawnFrames = 10;
/// The frame rates that the settings' choices aim for: the lowest quality at 60, and the default at 30.
constexpr int kLowestSettingFrameRate = 60;
constexpr int kDefaultFrameRate = 30;
/// Memory is compared between the end of the second match and the end of this one.
constexpr int kLastMatch = 20;
constexpr double kMebibyte = 1024.0 * 1024.0;
/// How often the objects of the client's scenes are counted during the measured match, in seconds.
constexpr double kCountEverySeconds = 5;

double SecondsSince(Steady::time_point start) { return std::chrono::duration<double>(Steady::now() - start).count(); }

/// A whole run takes a minute or two, so it says how far it has come.
void Progress(std::string_view step) {
    static const Steady::time_point start = Steady::now();
    std::fprintf(stderr, "hullbreak-bench: %5.1f s  %.*s\n", SecondsSince(start), static_cast<int>(step.size()),
                 step.data());
}

/// A line of /proc/self/status, such as "VmHWM" for the peak resident memory, in MiB.
double StatusMebibytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) * 1024 / kMebibyte;
    }
    throw std::runtime_error("No " + key + " in /proc/self/status");
}

double Percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() * 99 / 100);
}

/// The stand-in's tables, with as many tanks in each team of the four-team arena as asked.
void WriteData(const std::filesystem::path& folder, int tanksEachTeam) {
    const std::filesystem::path source = std::filesystem::path(BuildInfo::kSourceFolder) / "standin/data";
    std::filesystem::create_directories(folder);
    std::filesystem::copy(source, folder, std::filesystem::copy_options::recursive);
    const std::filesystem::path file = folder / "arenas.json";
    Json arenas = Json::Parse(LocalFiles::Read(file).value());
    for (Json& arena : arenas.AsArray()) {
        if (arena["id"].AsInteger() != kArena) continue;
        arena.Set("players", tanksEachTeam);
        arena.Set("totalPlayers", arena["teams"].AsInteger() * tanksEachTeam);
    }
    if (!LocalFiles::Write(file, arenas.Dump())) throw std::runtime_error("Cannot write " + file.string());
}

/// Where both runs keep their data, in the system's temporary folder, and deleted with this object.
struct Folders {
    Folders() {
        std::string pattern = std::filesystem::temp_directory_path() / "hullbreak-bench-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Cannot create " + pattern);
        root = pattern;
        WriteData(FullData(), kTanksEachTeam);
        WriteData(SmallData(), 1);
    }
    ~Folders() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    Folders(const Folders&) = delete;
    Folders& operator=(const Folders&) = delete;

    std::filesystem::path Player() const { return root / "player"; }
    std::filesystem::path FullData() const { return root / "data-full"; }
    std::filesystem::path SmallData() const { return root / "data-small"; }

    std::filesystem::path root;
};

/// Every object of the client's scenes, shown or waiting in a pool.
int CountObjects(const SceneObject& object) {
    int count = 1;
    for (const auto& child : object.ChildrenInPlace()) count += CountObjects(*child);
    return count;
}

int CountObjects() {
    int count = 0;
    for (const Ref<SceneObject>& root : Scenes::Roots()) count += CountObjects(*root);
    return count;
}

/// Watches the measured match from the stand-in's side, after each of its steps. It keeps every base standing, so
/// that no team falls and the match stays in full combat while the figures are taken, and counts the uses of
/// abilities by each tank.
class CombatWatch {
public:
    void Step(standin::World& world) {
        for (standin::Structure& structure : world.structures) {
            if (structure.kind == standin::Kind::Base && structure.IsInPlay() &&
                structure.health < structure.healthMax / 2) {
                world.Heal(structure, structure.healthMax);
            }
        }
        for (const standin::Tank& tank : world.tanks) CountUses(tank);
        tanks = world.tanks.size();
    }

    Json Figures() const {
        int fewest = uses.empty() ? 0 : INT_MAX;
        for (const auto& [nid, count] : uses) fewest = std::min(fewest, count);
        if (uses.size() < tanks) fewest = 0;
        int total = 0;
        for (const auto& [nid, count] : uses) total += count;
        return Json::Object({
            {"tanks", static_cast<int64_t>(tanks)},
            {"tanks_that_cast", static_cast<int64_t>(uses.size())},
            {"casts", total},
            {"fewest_casts_of_a_tank", fewest},
        });
    }

private:
    using Stage = standin::AbilitySlot::Stage;

    void CountUses(const standin::Tank& tank) {
        std::vector<Stage>& before = stages[tank.nid];
        before.resize(tank.abilities.size(), Stage::Ready);
        for (size_t index = 0; index < tank.abilities.size(); ++index) {
            const standin::AbilitySlot& slot = tank.abilities[index];
            const bool isShot = (slot.stats.type & standin::AbilityStats::kTypeShot) != 0;
            if (!isShot && before[index] == Stage::Ready && slot.stage != Stage::Ready) ++uses[tank.nid];
            before[index] = slot.stage;
        }
    }

    std::map<uint8_t, std::vector<Stage>> stages;
    std::map<uint8_t, int> uses;
    size_t tanks = 0;
};

/// The benchmark's part in the stand-in's process. After each step it answers with `match`, which changes when a
/// match has been prepared, and `now`, the running match's time or -1. It takes these requests: `prepare` (a match
/// of so many seconds in the four-team arena, every scripted tank using an ability whenever it has a use for one),
/// `shorten` (the endings of matches), `watch` (start a `CombatWatch`) and `figures` (end it, with its figures).
class ServicesSide {
public:
    static StandInProcess::Hooks Hooks() {
        auto side = std::make_shared<ServicesSide>();
        return {.afterStep = [side](standin::StandIn& standIn) { return side->AfterStep(standIn); },
                .answer = [side](standin::StandIn& standIn,
                                 const Json& request) { return side->Answer(standIn, request); }};
    }

private:
    Json AfterStep(standin::StandIn& standIn) {
        standin::Match* match = standIn.Games().Latest();
        const std::pair<const void*, uint16_t> key{match, match ? match->Port() : 0};
        if (key != latest) latest = key, ++prepared;
        const bool running = match != nullptr && match->world.running;
        if (running && watch) watch->Step(match->world);
        return Json::Object({{"match", prepared}, {"now", running ? match->world.now : -1.0}});
    }

    Json Answer(standin::StandIn& standIn, const Json& request) {
        if (const Json* seconds = request.Find("prepare")) {
            standIn.Coordinator().Matches().anyArena = kArena;
            standIn.Games().options.gametime = static_cast<int16_t>(seconds->AsInteger());
            standIn.Games().options.scriptedEagerness = 1;
        } else if (request.Find("shorten")) {
            standIn.Games().rules.phases.overtime = 2;
            standIn.Games().rules.phases.gameOver = 3;
        } else if (request.Find("watch")) {
            watch.emplace();
        } else if (request.Find("figures")) {
            if (!watch) throw std::runtime_error("No match was watched");
            const Json figures = watch->Figures();
            watch.reset();
            return figures;
        } else {
            throw std::runtime_error("Unknown request " + request.Dump());
        }
        return Json::Object();
    }

    std::pair<const void*, uint16_t> latest{nullptr, 0};
    int64_t prepared = 0;
    std::optional<CombatWatch> watch;
};

/// Counts the client's objects as the measured match goes on, by its time.
class ObjectCounts {
public:
    void Sample(const Json& services) {
        const double now = services["now"].AsDouble();
        if (now < 0 || (countedAt && Clock::Seconds() - *countedAt < kCountEverySeconds)) return;
        countedAt = Clock::Seconds();
        Json sample = Json::Array();
        sample.Add(std::lround(now));
        sample.Add(CountObjects());
        samples.Add(std::move(sample));
    }

    const Json& Samples() const { return samples; }

private:
    std::optional<double> countedAt;
    Json samples = Json::Array();
};

void ToLounge(BenchPlayer& player) {
    player.RunUntil("the lounge", BenchPlayer::InLounge, 60, Pace::RealTime);
    player.RunUntil(
        "the battle button",
        [] {
            return GameCoordinator::Instance && GameCoordinator::Instance->IsAuthorized() &&
                   ButtonBattleGround::Instance &&
                   ButtonBattleGround::Instance->ButtonState() == ButtonBattleGround::kBattle;
        },
        60);
}

/// Presses Battle and waits for the match to run. Returns the seconds from the preparation notice to the arena.
double PlayMatch(BenchPlayer& player, int16_t seconds) {
    player.StandIn().Ask(Json::Object({{"prepare", seconds}}));
    const int64_t before = player.Services()["match"].AsInteger();
    std::optional<Steady::time_point> noticeAt;
    player.afterServices = [&] {
        if (!noticeAt && player.Services()["match"].AsInteger() != before) noticeAt = Steady::now();
    };
    ButtonBattleGround::Instance->StartBattle();
    player.RunUntil("the preparation notice", [&] { return noticeAt.has_value(); }, 30);
    player.RunUntil("the arena", BenchPlayer::ArenaShown, 30, Pace::RealTime);
    const double loadSeconds = SecondsSince(*noticeAt);
    player.afterServices = nullptr;
    player.RunUntil("the match to run", [] { return GameManager::isGameRunning; }, 60);
    return loadSeconds;
}

void BackToLounge(BenchPlayer& player) {
    player.RunUntil("the lounge after the match", BenchPlayer::InLounge, 120);
    player.Run(1);
}

/// Frames in full combat, without drawing: logic, physics, navigation and the HUD.
double LogicP99(BenchPlayer& player) {
    std::vector<double> frames;
    for (int frame = 0; frame < kLogicFrames; ++frame) frames.push_back(player.Step());
    return Percentile99(frames);
}

/// The processor time of every thread of this process, the stand-in's aside, in milliseconds.
double ProcessCpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

struct Drawn {
    double fps = 0;
    /// Of all threads, the renderer's and the sound's too.
    double cpuMsPerFrame = 0;
    int drawCalls = 0;
};

/// Draws frames at a quality level and a target frame rate, which decides whether a software renderer smooths.
Drawn DrawFrames(BenchPlayer& player, int level, int targetFrameRate) {
    Quality::SetLevel(level);
    Quality::SetTargetFrameRate(targetFrameRate);
    for (int frame = 0; frame < kWarmUpDrawnFrames; ++frame) player.Step();
    Drawn drawn;
    double totalMs = 0;
    double cpuMs = 0;
    for (int frame = 0; frame < kDrawnFrames; ++frame) {
        const double cpuBefore = ProcessCpuMilliseconds();
        totalMs += player.Step();
        cpuMs += ProcessCpuMilliseconds() - cpuBefore;
        drawn.drawCalls = std::max(drawn.drawCalls, Rendering::Stats().drawCalls);
    }
    drawn.fps = kDrawnFrames * 1000 / totalMs;
    drawn.cpuMsPerFrame = cpuMs / kDrawnFrames;
    return drawn;
}

void SaveScreenshot(BenchPlayer& player) {
    player.App().SaveScreenshot(std::filesystem::path(BuildInfo::kSourceFolder) / "build/screenshots/bench-match.png");
}

Json ColdStart(const Folders& folders) {
    BenchPlayer player(folders.Player(), folders.FullData(), ServicesSide::Hooks());
    player.Start();
    ToLounge(player);
    return Json::Object();
}

Json FullMatch(const Folders& folders) {
    BenchPlayer player(folders.Player(), folders.FullData(), ServicesSide::Hooks());
    const Steady::time_point start = Steady::now();
    player.Start();
    player.RunUntil("the lounge", BenchPlayer::LoungeShown, 60, Pace::RealTime);
    const double startSeconds = SecondsSince(start);
    // The start logo stays over the lounge for a fixed time after that.
    player.RunUntil("the start logo to go", BenchPlayer::InLounge, 60, Pace::RealTime);
    const double logoSeconds = SecondsSince(start);
    const double startPeakMebibytes = StatusMebibytes("VmHWM");
    ToLounge(player);
    player.StandIn().Ask(Json::Object({{"shorten", true}}));

    Progress("in the lounge");
    const double loadSeconds = PlayMatch(player, kMeasuredMatchSeconds);
    Progress("in the match of 20 tanks");
    player.StandIn().Ask(Json::Object({{"watch", true}}));
    ObjectCounts objects;
    player.afterServices = [&] { objects.Sample(player.Services()); };
    player.Pilot();
    player.Run(kWarmUpSeconds);
    Progress("measuring the logic");
    const double logicMs = LogicP99(player);
    Progress("drawing");
    player.App().SetDrawing(true);
    // The memory in the match is that of a player at the default settings, which smooth edges only at their own
    // target of 30 frames a second; the player's lowest setting aims for 60. Frames never wait here, so the frame
    // rates are what the renderer can do, and a target only decides the smoothing.
    const Drawn byDefault = DrawFrames(player, Quality::kHighest, kDefaultFrameRate);
    const double matchMebibytes = StatusMebibytes("VmRSS");
    const Drawn low = DrawFrames(player, 0, 0);
    const Drawn high = DrawFrames(player, Quality::kHighest, 0);
    const Drawn lowCapped = DrawFrames(player, 0, kLowestSettingFrameRate);
    Quality::SetLevel(Quality::kHighest);
    Quality::SetTargetFrameRate(kDefaultFrameRate);
    SaveScreenshot(player);
    player.App().SetDrawing(false);
    // The peak is counted a little behind the resident memory.
    const double peakMebibytes = std::max(StatusMebibytes("VmHWM"), matchMebibytes);
    if (!GameManager::isGameRunning) throw std::runtime_error("The match ended before its figures were taken");
    player.afterServices = nullptr;
    Json combat = player.StandIn().Ask(Json::Object({{"figures", true}}));
    combat.Set("objects_over_time", objects.Samples());
    BackToLounge(player);
    Progress("back in the lounge");

    double secondMatchMebibytes = 0;
    for (int match = 2; match <= kLastMatch; ++match) {
        PlayMatch(player, kShortMatchSeconds);
        BackToLounge(player);
        if (match == 2) secondMatchMebibytes = StatusMebibytes("VmRSS");
        Progress(fmt::format("match {} of {} played", match, kLastMatch));
    }
    return Json::Object({
        {"start_to_lounge_s", startSeconds},
        {"start_to_logo_gone_s", logoSeconds},
        {"match_load_s", loadSeconds},
        {"logic_ms_p99", logicMs},
        {"draw_calls", std::max(low.drawCalls, high.drawCalls)},
        {"fps_low", low.fps},
        {"fps_high", high.fps},
        {"cpu_ms_per_frame_low", lowCapped.cpuMsPerFrame},
        {"cpu_ms_per_frame_default", byDefault.cpuMsPerFrame},
        {"peak_rss_start_mib", startPeakMebibytes},
        {"rss_match_mib", matchMebibytes},
        {"peak_rss_mib", peakMebibytes},
        {"rss_growth_mib", StatusMebibytes("VmRSS") - secondMatchMebibytes},
        {"rss_growth_last_match", kLastMatch},
        {"combat", combat},
    });
}

Json SmallMatch(const Folders& folders) {
    BenchPlayer player(folders.Player(), folders.SmallData(), ServicesSide::Hooks());
    player.Start();
    ToLounge(player);
    PlayMatch(player, kMeasuredMatchSeconds);
    Progress("in the match of 4 tanks");
    player.StandIn().Ask(Json::Object({{"watch", true}}));
    player.Pilot();
    player.Run(kWarmUpSeconds);
    const double logicMs = LogicP99(player);
    if (!GameManager::isGameRunning) throw std::runtime_error("The match ended before its figures were taken");
    return Json::Object({{"logic_ms_p99", logicMs}});
}

}  // namespace

Json MeasureMatches() {
    const Folders folders;
    Progress("starting the client for the first time");
    InChildProcess([&] { return ColdStart(folders); });
    Json figures = InChildProcess([&] { return FullMatch(folders); });
    const double fewTanksMs = InChildProcess([&] { return SmallMatch(folders); })["logic_ms_p99"].AsDouble();
    figures.Set("logic_ms_p99_4_tanks", fewTanksMs);
    figures.Set("logic_scaling", figures["logic_ms_p99"].AsDouble() / fewTanksMs);
    return figures;
}

}  // namespace hb::bench
