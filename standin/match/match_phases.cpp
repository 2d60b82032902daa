#include "standin/match/match.h"
#include "standin/match/snapshot.h"

namespace hb::standin {
namespace {

constexpr uint32_t kOnline = 0x1;
constexpr uint32_t kOvertime = 0x400;
constexpr uint32_t kSecondOvertime = 0x800000;
/// Gives clients time to act on the last command before their link closes.
constexpr float kLingerSeconds = 1.5F;

}  // namespace

uint32_t Match::PhaseBits() const {
    const uint32_t overtime = (overtimes >= 1 ? kOvertime : 0) | (overtimes >= 2 ? kSecondOvertime : 0);
    return kOnline | Bits(phase) | (phase == Phase::Running ? overtime : 0);
}

int16_t Match::WaitSeconds() const {
    const PhaseRules& lengths = world.rules.phases;
    const float elapsed = world.now - phaseStart;
    switch (phase) {
        case Phase::Joining: return static_cast<int16_t>(lengths.joinAtMost);
        case Phase::Waiting: return static_cast<int16_t>(lengths.waiting + lengths.countdown - elapsed);
        case Phase::Countdown: return static_cast<int16_t>(lengths.countdown - elapsed);
        default: return 0;
    }
}

// A client's clock ticks once as soon as it is set, so it is sent a second more.
int16_t Match::GameSeconds() const {
    if (phase < Phase::Running) return options.gametime.value_or(plan.arena.gametime);
    return static_cast<int16_t>(std::lround(timeUpAt - world.now) + 1);
}

void Match::Enter(Phase next) {
    if (next == Phase::Running) timeUpAt = world.now + GameSeconds();
    phase = next;
    phaseStart = world.now;
    if (phase != Phase::Waiting && phase != Phase::Running) {
        world.Send({CommandId::Phase, Payload().Write<uint32_t>(PhaseBits())});
        return;
    }
    Payload clocks;
    clocks.Write<int16_t>(WaitSeconds()).Write<int16_t>(GameSeconds()).Text(plan.battleId);
    world.Send({CommandId::Clocks, clocks.Write<uint32_t>(PhaseBits()).Write<uint8_t>(0)});
}

void Match::StepPhases() {
    const PhaseRules& lengths = world.rules.phases;
    const float elapsed = world.now - phaseStart;
    if (!links.empty()) lastConnected = world.now;
    if (world.now - lastConnected > lengths.abandonAfter) over = true;

    switch (phase) {
        case Phase::Joining:
            if (elapsed >= lengths.joinAtMost ||
                (everyoneLoadedAt && world.now >= *everyoneLoadedAt + lengths.joinAtLeast)) {
                Enter(Phase::Waiting);
            }
            break;
        case Phase::Waiting:
            if (elapsed >= lengths.waiting) Enter(Phase::Countdown);
            break;
        case Phase::Countdown:
            if (elapsed < lengths.countdown) break;
            Enter(Phase::Running);
            world.Start();
            HandOverAbsentPlayers();
            break;
        case Phase::Running: StepClock(); break;
        case Phase::GameOver:
            if (elapsed >= lengths.gameOver) Enter(Phase::Ended);
            break;
        case Phase::Ended: over = elapsed >= kLingerSeconds; break;
    }
}

// When time runs out there is one overtime, and a second if the best two teams are still level.
void Match::StepClock() {
    if (!world.running) return Finish();
    ReportFallenTeams();
    if (world.now < timeUpAt) return;

    const std::vector<TeamScore> places = Places();
    const bool level = places.size() > 1 && places[0].points == places[1].points;
    if (IsEternal() || overtimes >= (level ? 2 : 1)) return Finish();
    ++overtimes;
    timeUpAt += world.rules.phases.overtime;
    world.Send({CommandId::Phase, Payload().Write<uint32_t>(PhaseBits())});
}

std::vector<TeamScore> Match::Places() {
    std::vector<TeamScore> places = world.teams;
    std::ranges::stable_sort(places, std::greater{}, [](const TeamScore& score) {
        return std::tuple(score.fellAt.value_or(INFINITY), score.points, score.damage);
    });
    return places;
}

void Match::Finish() {
    world.running = false;
    const std::vector<TeamScore> places = Places();
    Report(places, places.front().team);
    for (Tank& tank : world.tanks) tank.follower.ResetPath();
    world.Send(FinalScore(places));
    Enter(Phase::GameOver);
}

// A beaten team's players may leave for their score page while the others play on. What they see lists every player
// of the battle, the others as they stand so far; nobody has won yet.
void Match::ReportFallenTeams() {
    bool fell = false;
    for (const TeamScore& score : world.teams) {
        if (!score.fellAt || std::ranges::count(reportedTeams, score.team) > 0) continue;
        reportedTeams.push_back(score.team);
        fell = true;
    }
    if (fell) Report(Places(), 0);
}

void Match::Report(const std::vector<TeamScore>& places, uint8_t winner) {
    std::vector<SeatResult> results;
    for (const TeamScore& place : places) {
        const uint8_t team = place.team;
        for (Tank& tank : world.tanks) {
            if (tank.team != team) continue;
            tank.record.won = team == winner;
            results.push_back(tank.record);
        }
    }
    report(results);
}

}  // namespace hb::standin
