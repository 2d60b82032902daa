#pragma once

#include <map>

#include "core/data/team_score_data.h"
#include "core/singletons/smb_component.h"
#include "game/scoring/damage_tracker.h"
#include "game/scoring/score_data.h"

namespace hb {

struct LeaderboardPlayer;

/// The server role's scoring rules. Only the team that did the most damage to a unit earns from its death, and its
/// tanks share the experience by their damage. The client never creates one: its results come from the game server.
class ScoreManager : public SMBComponent<ScoreManager> {
public:
    using TeamScore = std::pair<TypeTeam, TeamScoreData>;

    /// Source, target and amount.
    Event<Interactable&, Interactable&, float> onDamageEvent;
    Event<Interactable&, Interactable&, float> onHealEvent;
    Event<Interactable&> onKillEvent;

    /// By user id, or by object name for units that are not tanks. A tank shares its record.
    std::map<std::string, std::shared_ptr<ScoreData>> Scores;
    /// In the order in which the teams were set up.
    std::vector<TeamScore> TeamScores;
    /// The tick count when the rules were set up.
    int32_t lastGameFlowUpdate = 0;

    void SetupTeams(std::span<const TypeTeam> teams);
    /// Gives the unit a fresh score.
    void Insert(Interactable& unit);
    void RemovePlayer(const InteractableTank& playerTank);

    void OnDamage(Interactable& source, Interactable& target, float damage);
    void OnHeal(Interactable& source, Interactable& target, float healing);
    /// Throws, and awards nothing, when a team that takes part has not been set up.
    void OnDeath(Interactable& triggeringUnit);

    int32_t GetTeamPoints(TypeTeam team) const;
    /// Most points first; equal teams keep their order.
    std::vector<TeamScore> GetSortedWinnerTeams() const;
    std::vector<TypeTeam> GetWinners() const;
    /// The tank's row of the match manager's leaderboard, which is added if need be.
    static LeaderboardPlayer& GetLeaderboardStats(const InteractableTank& tank);

    void OnCreate() override;

private:
    TeamScoreData& ScoreOf(TypeTeam team);
    DamageTracker* FindTracker(const Interactable& unit);
    ScoreData& PersonalScore(InteractableTank& tank);
    void Reward(InteractableTank& attacker, Interactable& victim, float damage, int32_t points, bool isKiller);

    std::vector<std::pair<Ref<Interactable>, DamageTracker>> damageTrackers;
};

}  // namespace hb
