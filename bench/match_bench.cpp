// Four teams of five in full combat, with the match's HUD, at 540x960 on the software renderer. The same match with
// one tank a team gives the measure of how the logic scales.
#include "bench/match_bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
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

/// Watches the measured match from the stand-in's side, between the client's frames. It keeps every base standing, so
/// that no team falls and the match stays in full combat while the figures are taken; counts the uses of abilities
/// by each tank; and counts the client's objects as time goes on.
class CombatWatch {
public:
    explicit CombatWatch(standin::StandIn& standIn) : standIn(standIn) {}

    void Step() {
        standin::Match* match = standIn.Games().Latest();
        if (match == nullptr || !match->world.running) return;
        standin::World& world = match->world;
        for (standin::Structure& structure : world.structures) {
            if (structure.kind == standin::Kind::Base && structure.IsInPlay() &&
                structure.health < structure.healthMax / 2) {
                world.Heal(structure, structure.healthMax);
            }
        }
        for (const standin::Tank& tank : world.tanks) CountUses(tank);
        if (!countedAt || Clock::Seconds() - *countedAt >= kCountEverySeconds) {
            countedAt = Clock::Seconds();
            Json sample = Json::Array();
            sample.Add(std::lround(world.now));
            sample.Add(CountObjects());
            objects.Add(std::move(sample));
        }
    }

    Json Figures() const {
        const standin::Match* match = standIn.Games().Latest();
        const size_t tanks = match != nullptr ? match->world.tanks.size() : 0;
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
            {"objects_over_time", objects},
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

    standin::StandIn& standIn;
    std::map<uint8_t, std::vector<Stage>> stages;
    std::map<uint8_t, int> uses;
    std::optional<double> countedAt;
    Json objects = Json::Array();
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
    standin::StandIn& standIn = player.StandIn();
    standIn.Coordinator().Matches().anyArena = kArena;
    standIn.Games().options.gametime = seconds;
    // Every scripted tank uses an ability whenever it has a use for one.
    standIn.Games().options.scriptedEagerness = 1;
    const standin::Match* before = standIn.Games().Latest();
    const uint16_t portBefore = before ? before->Port() : 0;
    std::optional<Steady::time_point> noticeAt;
    player.afterServices = [&] {
        const standin::Match* latest = standIn.Games().Latest();
        if (!noticeAt && latest && (latest != before || latest->Port() != portBefore)) noticeAt = Steady::now();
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

void ShortenEndings(standin::StandIn& standIn) {
    standIn.Games().rules.phases.overtime = 2;
    standIn.Games().rules.phases.gameOver = 3;
}

/// Frames in full combat, without drawing: logic, physics, navigation and the HUD.
double LogicP99(BenchPlayer& player) {
    std::vector<double> frames;
    for (int frame = 0; frame < kLogicFrames; ++frame) frames.push_back(player.Step());
    return Percentile99(frames);
}

struct Drawn {
    double fps = 0;
    int drawCalls = 0;
};

Drawn DrawFrames(BenchPlayer& player, int level) {
    Quality::SetLevel(level);
    for (int frame = 0; frame < kWarmUpDrawnFrames; ++frame) player.Step();
    Drawn drawn;
    double totalMs = 0;
    for (int frame = 0; frame < kDrawnFrames; ++frame) {
        totalMs += player.Step();
        drawn.drawCalls = std::max(drawn.drawCalls, Rendering::Stats().drawCalls);
    }
    drawn.fps = kDrawnFrames * 1000 / totalMs;
    return drawn;
}

void SaveScreenshot(BenchPlayer& player) {
    player.App().SaveScreenshot(std::filesystem::path(BuildInfo::kSourceFolder) / "build/screenshots/bench-match.png");
}

Json ColdStart(const Folders& folders) {
    BenchPlayer player(folders.Player(), folders.FullData());
    player.Start();
    ToLounge(player);
    return Json::Object();
}

Json FullMatch(const Folders& folders) {
    BenchPlayer player(folders.Player(), folders.FullData());
    const Steady::time_point start = Steady::now();
    player.Start();
    player.RunUntil("the lounge", BenchPlayer::LoungeShown, 60, Pace::RealTime);
    const double startSeconds = SecondsSince(start);
    // The start logo stays over the lounge for a fixed time after that.
    player.RunUntil("the start logo to go", BenchPlayer::InLounge, 60, Pace::RealTime);
    const double logoSeconds = SecondsSince(start);
    ToLounge(player);
    ShortenEndings(player.StandIn());

    Progress("in the lounge");
    const double loadSeconds = PlayMatch(player, kMeasuredMatchSeconds);
    Progress("in the match of 20 tanks");
    CombatWatch watch(player.StandIn());
    player.afterServices = [&] { watch.Step(); };
    player.Pilot();
    player.Run(kWarmUpSeconds);
    Progress("measuring the logic");
    const double logicMs = LogicP99(player);
    Progress("drawing");
    Quality::SetTargetFrameRate(0);
    player.App().SetDrawing(true);
    const Drawn low = DrawFrames(player, 0);
    const Drawn high = DrawFrames(player, Quality::kHighest);
    SaveScreenshot(player);
    player.App().SetDrawing(false);
    const double peakMebibytes = StatusMebibytes("VmHWM");
    if (!GameManager::isGameRunning) throw std::runtime_error("The match ended before its figures were taken");
    player.afterServices = nullptr;
    const Json combat = watch.Figures();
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
        {"peak_rss_mib", peakMebibytes},
        {"rss_growth_mib", StatusMebibytes("VmRSS") - secondMatchMebibytes},
        {"rss_growth_last_match", kLastMatch},
        {"combat", combat},
    });
}

Json SmallMatch(const Folders& folders) {
    BenchPlayer player(folders.Player(), folders.SmallData());
    player.Start();
    ToLounge(player);
    PlayMatch(player, kMeasuredMatchSeconds);
    Progress("in the match of 4 tanks");
    CombatWatch watch(player.StandIn());
    player.afterServices = [&] { watch.Step(); };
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
