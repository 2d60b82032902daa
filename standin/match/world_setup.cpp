/*
 * Builds the world from the plan and decides which ground each tank may drive on. Pads, structures
 * and tanks draw their ids from one counter, in that order, so the same plan gives the same ids.
 * Tanks need their team's platform to be placed, which is why structures come first and are
 * checked. Gates stay shut until `Start` sets the match running and works out the areas again.
 */
#include <bit>

#include "standin/match/world.h"

namespace hb::standin {
namespace {

constexpr float kSpawnCircleRadius = 12;
constexpr AreaMask kOpenGround = 0x1;
/// Those of team A; each further team has the next bit.
constexpr AreaMask kGateArea = 0x8;
constexpr AreaMask kYardArea = 0x800;

// Turns a missing row into an exception that names the kind of row and the id, so callers can use
// the result unchecked.
template <class Rows, class Id>
const auto& RequireRow(const Rows& rows, Id id, const char* what) {
    const auto* row = FindRow(rows, &Rows::value_type::id, id);
    if (row == nullptr) throw std::runtime_error(fmt::format("there is no {} with the id {}", what, id));
    return *row;
}

/// Where clients lay out a platform's spawn points, relative to its yaw.
float SpawnAngle(int point, int count) {
    static const std::map<int, std::vector<float>> kFans = {{2, {-230, -130}},
                                                            {3, {-250, -180, -110}},
                                                            {4, {-250, -202.5, -157.5, -110}},
                                                            {5, {-250, -215, -180, -145, -110}}};
    const auto fan = kFans.find(count);
    // Points count from 1. Team sizes without a fan of their own spread evenly over the circle: of
    // six, the first three stand at -180, -120 and -60 degrees.
    return fan != kFans.end() ? fan->second.at(point - 1) : 360.0F / count * (point - 1) - 180;
}

}  // namespace

World::World(const MatchRules& rules, const MatchPlan& plan, uint32_t seed)
    : rules(rules),
      layout(NavLayout::Load("Arenas/" + plan.arena.scene)),
      mesh(layout),
      playersPerTeam(plan.arena.players),
      random(seed) {
    for (int index = 0; index < plan.arena.teams; ++index) {
        // Each team is one bit, so three teams are 1, 2 and 4. Masks and letters are found from
        // the position of that bit.
        teams.push_back({.team = static_cast<uint8_t>(1 << index)});
        // The half step puts a pad between two teams: with two teams the turns are 90 and 270
        // degrees.
        const Quat betweenTeams = YawRotation(360.0F * (index + 0.5F) / plan.arena.teams);
        pads.push_back({.nid = ++lastNid, .position = betweenTeams * Vec3(-rules.pad.distance, 0, 0)});
    }
    AddStructures(plan.arena);
    for (const Seat& seat : plan.seats) AddTank(seat);

    // Taken once both containers are filled. Adding to the end of a deque would not move its
    // elements, but removing any could leave these pointers dangling.
    for (Tank& tank : tanks) units.push_back(&tank);
    for (Structure& structure : structures) {
        // Platforms are left out, so searches over `units` never find one as a target.
        if (structure.kind != Kind::Platform) units.push_back(&structure);
    }
    RefreshAreas();
    for (Tank& tank : tanks) PlaceAtSpawn(tank);
}

void World::AddStructures(const ArenaRow& arena) {
    for (const ArenaPrefab& row : arena.prefabs) {
        const StructureRules& type = RequireRow(rules.structures, row.id, "structure");
        Structure& structure = structures.emplace_back();
        structure.nid = ++lastNid;
        structure.kind = type.kind;
        structure.team = row.team;
        // Packing and unpacking rounds the position just as sending it does, so the match reckons
        // with the place that clients are told.
        structure.position = PositionOf(PackPose({row.point.at(0), 0, row.point.at(1)}));
        structure.yaw = row.point.at(2);
        structure.health = structure.healthMax = type.health;
        structure.points = type.points;
        structure.prefab = type.prefab;

        const Vec2 center(structure.position.x, structure.position.z);
        // Any size other than zero makes the footprint a box, and the radius is then ignored.
        structure.footprint = type.size != Vec2() ? NavShape::Box(center, type.size, structure.yaw)
                                                  : NavShape::Circle(center, type.radius);
        // Only walls block the mesh itself. Gates are closed through the area masks instead.
        if (type.kind == Kind::Wall) structure.obstacle = mesh.AddObstacle(structure.footprint);
    }
    for (const TeamScore& score : teams) {
        // Placing tanks and healing on platforms dereference the platform without a check, so a
        // layout without one has to fail here.
        if (FindStructure(Kind::Base, score.team) == nullptr || FindStructure(Kind::Platform, score.team) == nullptr) {
            throw std::runtime_error(fmt::format("a team of {} has no base or no platform", arena.name));
        }
    }
}

void World::AddTank(const Seat& seat) {
    const TankStats stats = RequireRow(rules.tanks, seat.tankId, "tank").AtLevel(seat.tankLevel);
    Tank& tank = tanks.emplace_back(mesh);
    tank.nid = ++lastNid;
    tank.team = seat.team;
    tank.record.seat = seat;
    // The new tank is in the container with its team set, so it counts itself and the first of a
    // team gets 1.
    tank.spawnPoint = static_cast<int>(std::ranges::count(tanks, seat.team, &Tank::team));
    tank.health = tank.healthMax = stats.health;
    tank.armor = stats.armor;
    tank.points = rules.tank.points;
    tank.bits = seat.userId.empty() ? 0 : state::kPlayer;
    tank.follower.speed = rules.tank.speed;

    for (const uint8_t id : stats.abilities) {
        const AbilityTier* owned = FindRow(seat.tiers, &AbilityTier::id, id);
        AbilitySlot& slot = tank.abilities.emplace_back();
        // An ability that the seat has no tier for is played at tier 1.
        slot.tier = owned != nullptr ? owned->tier : 1;
        slot.stats = RequireRow(rules.abilities, id, "ability").AtTier(slot.tier);
        slot.charges = static_cast<int>(slot.stats.charges);
        // Copied after the tier is applied, so the turret fires with the upgraded values.
        if ((slot.stats.type & AbilityStats::kTypeShot) != 0) tank.shot = slot.stats;
    }
}

void World::PlaceAtSpawn(Tank& tank) {
    const Structure& platform = *FindStructure(Kind::Platform, tank.team);
    const Quat turn = YawRotation(platform.yaw + SpawnAngle(tank.spawnPoint, playersPerTeam));
    tank.follower.Warp(PositionOf(PackPose(platform.position + turn * kForward * kSpawnCircleRadius)));
    tank.position = tank.follower.Position();
    // The tank faces the way its platform does, whatever its place on the circle.
    tank.yaw = tank.follower.yaw = platform.yaw;
    tank.wantedYaw.reset();
}

// Clients work out the same masks. A team's own gate opens with the match, an enemy's when it is destroyed.
void World::RefreshAreas() {
    for (Tank& tank : tanks) {
        // For team 4 the shift is 2, which makes its yard 0x2000 and its gate 0x20.
        AreaMask areas = kOpenGround | kYardArea << std::countr_zero(tank.team);
        for (const Structure& gate : structures) {
            const bool open = running && gate.kind == Kind::Gate && (gate.team == tank.team || gate.Has(state::kDead));
            if (open) areas |= kGateArea << std::countr_zero(gate.team);
        }
        tank.follower.SetAreas(areas);
    }
}

void World::Start() {
    // Has to come before `RefreshAreas`, which keeps all gates shut while the match is not
    // running.
    running = true;
    for (Pad& pad : pads) pad.restockAt = now + rules.pad.first;
    RefreshAreas();
}

}  // namespace hb::standin
