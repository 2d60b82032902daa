/*
 * Keeps the scores of teams and players from the damage, heal and kill events. Damage fills one
 * tracker per target, and a death reads that tracker to find the team with the most damage,
 * credits it, and rewards its tanks that took part. SetupTeams must have named every team involved
 * before the first death, since ScoreOf throws for an unknown one. A player's score is one shared
 * object, reached through both the table and the tank, and in the eternal mode the leaderboard
 * rows follow along.
 */
#include "game/scoring/score_manager.h"

#include "core/tools/util.h"
#include "game/match/game_flow.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"

namespace hb {
namespace {

constexpr int32_t kBasePoints = 25;
constexpr int32_t kTowerPoints = 2;

/// Counts the death for both teams, and gives the points that it is worth.
int32_t CountKill(TypeInteractable kind, TeamScoreData& victims, TeamScoreData& winners) {
    // The first matching kind decides, so a unit with several flags is counted once. Gates, walls
    // and tanks change the counters but bring no points.
    if (HasAny(kind, TypeInteractable::Base)) {
        victims.BaseDefeated = true;
        ++winners.BaseKills;
        return kBasePoints;
    }
    if (HasAny(kind, TypeInteractable::Tower)) {
        ++victims.TowersLost;
        ++winners.TowerKills;
        return kTowerPoints;
    }
    if (HasAny(kind, TypeInteractable::Gate)) {
        victims.GateDestroyed = true;
        ++winners.GateKills;
    } else if (HasAny(kind, TypeInteractable::Wall)) {
        ++victims.WallsLost;
        ++winners.WallKills;
    } else if (HasAny(kind, TypeInteractable::Tank)) {
        ++victims.TankDeaths;
        ++winners.TankKills;
    }
    return 0;
}

InteractableTank* AsTank(Interactable& unit) { return dynamic_cast<InteractableTank*>(&unit); }

}  // namespace

void ScoreManager::OnCreate() {
    lastGameFlowUpdate = Util::GetTime();
    onDamageEvent.Add(this, &ScoreManager::OnDamage);
    onHealEvent.Add(this, &ScoreManager::OnHeal);
    onKillEvent.Add(this, &ScoreManager::OnDeath);
}

void ScoreManager::SetupTeams(std::span<const TypeTeam> teams) {
    for (const TypeTeam team : teams) {
        if (std::ranges::count(TeamScores, team, &TeamScore::first) == 0)
            TeamScores.emplace_back(team, TeamScoreData{});
        // A team named again starts from zero but keeps its place in the list, which later settles
        // ties.
        ScoreOf(team) = {};
    }
}

void ScoreManager::Insert(Interactable& unit) {
    InteractableTank* tank = AsTank(unit);
    const auto score = std::make_shared<ScoreData>();
    // Tanks are keyed by user id and other units by object name, so a second unit with the same
    // key replaces the first one's entry.
    Scores[tank != nullptr ? tank->user_id : unit.object->name] = score;
    if (tank == nullptr) return;
    tank->personalScore = score;
    GetLeaderboardStats(*tank);
}

void ScoreManager::RemovePlayer(const InteractableTank& playerTank) {
    std::erase_if(damageTrackers, [&](const auto& entry) { return entry.first == &playerTank; });
    Scores.erase(playerTank.user_id);
}

void ScoreManager::OnDamage(Interactable& source, Interactable& target, float damage) {
    if (FindTracker(target) == nullptr) damageTrackers.emplace_back(&target, DamageTracker{});
    // Looked up again because adding a tracker can move the others in memory; a pointer from
    // before the insertion could dangle.
    FindTracker(target)->AddDamage(source, damage);
}

void ScoreManager::OnHeal(Interactable& source, Interactable& target, float healing) {
    if (InteractableTank* healer = AsTank(source)) PersonalScore(*healer).AddHealing(healing);
    DamageTracker* tracker = FindTracker(target);
    // Partial healing keeps every attacker on record; only a unit back at full health drops them.
    if (tracker != nullptr && target.health >= target.healthMax) tracker->Clear();
}

void ScoreManager::OnDeath(Interactable& triggeringUnit) {
    const DamageTracker* tracker = FindTracker(triggeringUnit);
    if (tracker == nullptr) {
        Log::Warning("[WARNING] unit {} died without damage being tracked!", triggeringUnit.ToString());
        return;
    }
    const TypeTeam winningTeam = tracker->TeamHighest();
    TeamScoreData& victims = ScoreOf(triggeringUnit.team);
    TeamScoreData nobody;
    // A tracker gets its first team total as soon as it is made, so NONE means that units of team
    // NONE did the most damage. Their side of the count then goes into a throwaway score.
    TeamScoreData& winners = winningTeam == TypeTeam::NONE ? nobody : ScoreOf(winningTeam);
    InteractableTank* deadTank = AsTank(triggeringUnit);

    // A tank that no team killed is no loss to its own.
    const bool counts = deadTank == nullptr || winningTeam != TypeTeam::NONE;
    const int32_t points = counts ? CountKill(triggeringUnit.type, victims, winners) : 0;
    winners.Points += points;
    if (deadTank != nullptr) {
        ScoreData& score = PersonalScore(*deadTank);
        ++score.Deaths;
        ++score.DeathsInArow;
        score.KillsInArow = 0;
    }
    for (const auto& [unit, damage] : tracker->DamageSources()) {
        InteractableTank* attacker = AsTank(*unit);
        if (attacker == nullptr || attacker->team != winningTeam) continue;
        // If the last hit came from outside the winning team, none of its tanks is the killer and
        // all of them get assists.
        Reward(*attacker, triggeringUnit, damage, points, unit == tracker->KillingSource());
    }
}

void ScoreManager::Reward(InteractableTank& attacker, Interactable& victim, float damage, int32_t points,
                          bool isKiller) {
    // The reward follows the share of full health taken off, rounded down: 100 XP, 150 damage and
    // 400 health give 37. Damage that was healed in between still counts, so the shares can add up
    // to more than the whole.
    const auto xp =
        static_cast<uint32_t>(TruncateToInt(static_cast<float>(victim.xpReward) * (damage / victim.healthMax)));
    ScoreData& score = PersonalScore(attacker);
    score.AddDamage(damage);
    score.XP += xp;
    // Every rewarded tank gets the full points, while the team got them once: two tanks that bring
    // down a base have 25 each, and their team 25.
    score.Points += points;
    score.DeathsInArow = 0;
    // Only the eternal mode keeps its leaderboard live.
    LeaderboardPlayer unused;
    // This reference must survive the PersonalScore call for the victim below, which may add a
    // row. A deque keeps references valid when it grows at its end, the only place where rows are
    // inserted.
    LeaderboardPlayer& row = GameFlow::eternal ? GetLeaderboardStats(attacker) : unused;
    row.xp += xp;

    InteractableTank* deadTank = AsTank(victim);
    if (deadTank == nullptr) return;
    if (isKiller) {
        ++score.Kills;
        ++score.KillsInArow;
        ++row.kills;
        score.KillsList.push_back(deadTank->user_id);
        PersonalScore(*deadTank).DeathsByList.push_back(attacker.user_id);
    } else {
        ++score.Assists;
        ++row.assists;
    }
}

int32_t ScoreManager::GetTeamPoints(TypeTeam team) const {
    const auto found = std::ranges::find(TeamScores, team, &TeamScore::first);
    // An unknown team reads as 0 here, where ScoreOf would throw.
    if (found != TeamScores.end()) return found->second.Points;
    Log::Error("Team [{}] does not contain a score!", ToText(team));
    return 0;
}

std::vector<ScoreManager::TeamScore> ScoreManager::GetSortedWinnerTeams() const {
    std::vector<TeamScore> sorted = TeamScores;
    // Teams with equal points keep their setup order: A 4, B 27, C 4 becomes B, A, C.
    std::ranges::stable_sort(sorted, std::greater(), [](const TeamScore& team) { return team.second.Points; });
    return sorted;
}

std::vector<TypeTeam> ScoreManager::GetWinners() const {
    // Sized beforehand because transform writes over existing elements. Every team is listed, not
    // just the best.
    std::vector<TypeTeam> teams(TeamScores.size());
    std::ranges::transform(GetSortedWinnerTeams(), teams.begin(), &TeamScore::first);
    return teams;
}

LeaderboardPlayer& ScoreManager::GetLeaderboardStats(const InteractableTank& tank) {
    std::deque<LeaderboardPlayer>& rows = GameManager::Instance->scorePlayers;
    auto row = std::ranges::find(rows, tank.user_id, &LeaderboardPlayer::uid);
    if (row == rows.end()) {
        const ScoreData score = tank.personalScore ? *tank.personalScore : ScoreData{};
        row = rows.insert(row, {
                                   .uid = tank.user_id,
                                   .name = tank.playerName,
                                   .kills = static_cast<uint16_t>(score.Kills),
                                   .deaths = static_cast<uint16_t>(score.Deaths),
                                   .assists = static_cast<uint16_t>(score.Assists),
                                   .xp = score.XP,
                                   .human = HasAny(tank.type, TypeInteractable::TankPlayer),
                               });
    }
    // Refreshed on each call, since a known user id can come back with another tank. The counts of
    // an existing row are left as they are.
    row->current_nid = tank.nid;
    return *row;
}

TeamScoreData& ScoreManager::ScoreOf(TypeTeam team) {
    const auto found = std::ranges::find(TeamScores, team, &TeamScore::first);
    if (found == TeamScores.end()) throw std::out_of_range(fmt::format("Team {} has no score", ToText(team)));
    return found->second;
}

DamageTracker* ScoreManager::FindTracker(const Interactable& unit) {
    const auto found = std::ranges::find_if(damageTrackers, [&](const auto& entry) { return entry.first == &unit; });
    return found != damageTrackers.end() ? &found->second : nullptr;
}

ScoreData& ScoreManager::PersonalScore(InteractableTank& tank) {
    // RemovePlayer erases the table entry but leaves the tank's pointer, so both are checked. If
    // either is missing, the tank starts again with an empty score.
    if (!tank.personalScore || !Scores.contains(tank.user_id)) Insert(tank);
    return *tank.personalScore;
}

}  // namespace hb
