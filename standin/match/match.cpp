/*
 * Drives a match in fixed ticks. Each pump plays the ticks that are due, then serves the clients,
 * queues what their requests caused and flushes the links. Within a tick, tanks act before guns
 * fire, then the world and the phases step, and the resulting commands are broadcast under that
 * tick's number.
 */
#include "standin/match/match.h"

#include "platform/async/clock.h"
#include "standin/loopback.h"
#include "standin/match/casting.h"
#include "standin/match/driving.h"
#include "standin/match/gunnery.h"
#include "standin/match/scripted_driver.h"
#include "standin/match/snapshot.h"

namespace hb::standin {
namespace {

/// After a longer stall the lost time is skipped instead of played.
constexpr int64_t kMaxTicksPerPump = 200;

}  // namespace

Match::Match(const MatchRules& rules, const MatchOptions& options, MatchPlan plan, MatchHost::ReportResults report,
             uint32_t seed)
    : world(rules, plan, seed),
      options(options),
      plan(std::move(plan)),
      report(std::move(report)),
      listener({kLoopback, 0}),
      port(listener.Port()),
      openedAtMilliseconds(Clock::Milliseconds()) {
    // The port number was read beforehand, so clients are still given one.
    if (options.closedPort) listener.Close();
    if (IsEternal()) world.onRecordChanged = [this](const Tank& tank) { world.Send(LeaderboardRow(tank)); };
}

void Match::Pump() {
    const int64_t due = (Clock::Milliseconds() - openedAtMilliseconds) / kFixedStepMilliseconds;
    // With tick at 1000 and 1500 due, tick jumps to 1300 and the last 200 are played.
    tick = std::max(tick, due - kMaxTicksPerPump);
    while (tick < due && !over) Tick();
    ServeLinks();
    Broadcast();
    if (options.silent) return;
    for (Link& link : links) link.Flush();
}

void Match::Tick() {
    ++tick;
    // Computed from the tick count instead of summed up, so rounding errors do not build up over a
    // long match.
    world.now = static_cast<float>(tick) * kFixedStepSeconds;
    for (Tank& tank : world.tanks) {
        if (world.running && options.scriptedTanksPlay && tank.IsScripted()) {
            StepScriptedDriver(world, tank, options.scriptedEagerness);
        }
        if (world.running) StepAbilities(world, tank);
        // Unlike abilities and guns, driving also steps in the phases before the match runs.
        if (phase <= Phase::Running) StepDriving(world, tank);
    }
    if (world.running) StepGunnery(world);
    world.Step();
    StepPhases();
    Broadcast();
}

void Match::Broadcast() {
    for (const Command& command : world.TakeCommands()) {
        for (Link& link : links) link.SendUpdate(command, tick);
    }
}

void Match::DropLinks() {
    for (Link& link : links) link.Close();
}

MatchHost::Presence Match::PresenceOf(const std::string& userId) const {
    for (const Tank& tank : world.tanks) {
        if (tank.record.seat.userId != userId) continue;
        if (IsConnected(tank)) return MatchHost::Presence::Playing;
        const bool mayReturn = phase <= Phase::Running && !tank.Has(state::kDefeated);
        // Only players who have loaded at least once are in `arrived`; before that, a lost
        // connection counts as None.
        if (mayReturn && std::ranges::count(arrived, tank.nid) > 0) return MatchHost::Presence::Away;
    }
    return MatchHost::Presence::None;
}

}  // namespace hb::standin
