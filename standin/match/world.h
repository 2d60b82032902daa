#pragma once

#include <deque>
#include <functional>
#include <map>
#include <random>

#include "standin/match/command.h"
#include "standin/match/units.h"

namespace hb::standin {

/// The arena of one match and all that stands in it. Every change made through it is also queued for the clients.
class World {
public:
    static constexpr uint8_t kManagerNid = 1;

    /// Throws when the arena's layout or one of its rows is missing.
    World(const MatchRules& rules, const MatchPlan& plan, uint32_t seed);

    const MatchRules& rules;
    const NavLayout layout;
    NavMesh mesh;
    std::deque<Structure> structures;
    std::deque<Tank> tanks;
    std::vector<Pad> pads;
    std::vector<TeamScore> teams;

    /// Seconds since the match was opened.
    float now = 0;
    /// Nothing takes damage or heals while this is off.
    bool running = false;
    /// Called after a tank's kills or deaths have changed.
    std::function<void(const Tank&)> onRecordChanged;

    void Send(Command command) { outbox.push_back(std::move(command)); }
    std::vector<Command> TakeCommands() { return std::exchange(outbox, {}); }
    /// Runs the action so many seconds from now, if the match is still running then.
    void After(float seconds, std::function<void()> action) { delayed.emplace(now + seconds, std::move(action)); }
    /// Uniform between the bounds, from the match's own seed.
    float Chance(float from, float to);

    /// Tanks first, then the structures that can be hit.
    const std::vector<Unit*>& Units() const { return units; }
    Unit* FindUnit(uint8_t nid) const;
    Tank* AsTank(Unit* unit) const {
        return unit != nullptr && unit->kind == Kind::Tank ? static_cast<Tank*>(unit) : nullptr;
    }
    Structure* FindStructure(Kind kind, uint8_t team);
    TeamScore& ScoreOf(uint8_t team);
    /// The nearest unit that `seeker` may aim at, within `range` of a point.
    Unit* NearestEnemy(const Unit& seeker, Vec3 from, float range, bool tanksOnly = false) const;

    void Start();
    /// Advances statuses, delayed actions, respawns, platforms and pads by one tick.
    void Step();

    void Damage(Unit& victim, float amount, Unit& attacker);
    void Heal(Unit& patient, float amount, Tank* healer = nullptr);
    void SetBits(Unit& unit, uint16_t bits);
    void AddStatus(Tank& tank, Status status);
    void RemoveStatus(Tank& tank, int source);
    void SetTarget(Tank& tank, uint8_t nid);
    /// Puts a tank on its spawn point without telling the clients, who do the same on a respawn.
    void PlaceAtSpawn(Tank& tank);

private:
    void AddStructures(const ArenaRow& arena);
    void AddTank(const Seat& seat);
    void SetHealth(Unit& unit, float health);
    void Destroy(Unit& victim, Unit& attacker);
    void DefeatTeam(uint8_t team);
    void ApplyStatuses(Tank& tank);
    void RefreshAreas();
    void Respawn(Tank& tank);
    void StepPlatforms();
    void StepPads();

    int playersPerTeam;
    uint8_t lastNid = kManagerNid;
    std::vector<Unit*> units;
    std::vector<Command> outbox;
    std::multimap<float, std::function<void()>> delayed;
    std::mt19937 random;
    float nextPlatformPulse = 0;
};

}  // namespace hb::standin
