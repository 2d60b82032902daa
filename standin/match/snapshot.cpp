/*
 * Turns the state of a match into commands for its clients and leaves the world unchanged. The
 * spawn commands share a head of kind, id and prefab, and what follows depends on the kind. The
 * order and width of the writes are the message format, so a change here needs the same change in
 * whatever reads it.
 */
#include "standin/match/snapshot.h"

#include <bit>

namespace hb::standin {
namespace {

Payload BeginSpawn(Kind kind, uint8_t nid, std::string_view prefab) {
    return Payload().Write<Kind>(kind).Write<uint8_t>(nid).Text(prefab);
}

// A platform sends its pose before its team and ends with the team size. The other kinds send
// bits, team and health first and end with the pose.
Command SpawnStructure(const Structure& structure, uint8_t playersPerTeam) {
    Payload payload = BeginSpawn(structure.kind, structure.nid, structure.prefab);
    const Payload pose = Payload().Write<int32_t>(PackPose(structure.position)).Write<float>(structure.yaw);
    if (structure.kind == Kind::Platform) {
        payload.Append(pose).Write<uint32_t>(structure.team).Write<uint8_t>(playersPerTeam);
    } else {
        payload.Write<uint16_t>(structure.bits)
            .Write<uint32_t>(structure.team)
            .Write<float>(structure.health)
            .Append(pose);
    }
    return {CommandId::Spawn, payload};
}

Command SpawnTank(const Tank& tank, bool isOwn) {
    const Seat& seat = tank.record.seat;
    std::vector<uint8_t> tiers;
    for (const AbilitySlot& slot : tank.abilities) tiers.push_back(slot.tier);
    // The tank's level travels as the last entry of the tier list, so three abilities make a list
    // of four.
    tiers.push_back(seat.tankLevel);

    Payload payload = BeginSpawn(Kind::Tank, tank.nid, fmt::format("Tanks/Tank{:02}", seat.tankId));
    payload.Write<bool>(isOwn);
    // The user id is present only after a true flag, so a reader has to check the flag before it
    // reads on.
    if (isOwn) payload.Text(seat.userId);

    payload.Write<uint32_t>(tank.team).Write<uint32_t>(seat.skin).Write<uint16_t>(tank.bits);
    payload.Write<float>(tank.health).Write<int32_t>(PackPose(tank.position)).Write<float>(tank.yaw);
    payload.Write<float>(tank.speedFactor).Write<uint8_t>(0).Text(seat.name);
    // The team is a single bit and its position picks the letter: spawn point 2 of team 4 gives
    // "SP2C". Only the bits 1, 2, 4 and 8 have a letter.
    payload.Text(fmt::format("SP{}{}", tank.spawnPoint, "ABCD"[std::countr_zero(tank.team)])).List(tiers);
    return {CommandId::Spawn, payload};
}

}  // namespace

Command SpawnCount(const World& world) {
    // Destroyed structures stay in the container, so the number is the same for a player who joins
    // late. Pads and tanks are not counted.
    return {CommandId::SpawnCount, Payload().Write<int32_t>(world.structures.size())};
}

std::vector<Command> SpawnWorld(const World& world, const Tank& own, uint8_t playersPerTeam) {
    std::vector<Command> commands;
    // Platforms share one container with the other structures, so it takes two passes to send them
    // first.
    for (const bool platforms : {true, false}) {
        for (const Structure& structure : world.structures) {
            if ((structure.kind == Kind::Platform) == platforms)
                commands.push_back(SpawnStructure(structure, playersPerTeam));
        }
    }
    for (const Pad& pad : world.pads) {
        Payload payload = BeginSpawn(Kind::Pad, pad.nid, "Powerups/PowerupSpawner");
        commands.push_back({CommandId::Spawn, payload.Write<int32_t>(PackPose(pad.position)).Write<float>(0)});
    }
    commands.push_back(SpawnTank(own, true));
    for (const Tank& tank : world.tanks) {
        if (&tank != &own) commands.push_back(SpawnTank(tank, false));
    }
    return commands;
}

Command PadState(const Pad& pad, uint8_t takenBy) {
    return {CommandId::Pad,
            Payload().Write<uint8_t>(pad.nid).Write<bool>(pad.stocked).Write<uint8_t>(0).Write<uint8_t>(takenBy)};
}

Command FinalScore(const std::vector<TeamScore>& places) {
    Payload payload;
    payload.Write<uint8_t>(places.size());
    for (const TeamScore& score : places) {
        payload.Write<uint32_t>(score.team);
        // This is not the order of the enum, where walls and gates come before towers.
        for (const Kind kind : {Kind::Base, Kind::Tower, Kind::Wall, Kind::Gate, Kind::Tank}) {
            payload.Write<int32_t>(score.kills[Bits(kind)]);
        }
        payload.Write<float>(score.damage).Write<int32_t>(score.points);
    }
    return {CommandId::Score, payload};
}

Command LeaderboardRow(const Tank& tank) {
    constexpr uint32_t kXpPerTakedown = 100;
    const SeatResult& record = tank.record;
    Payload row;
    row.Write<uint8_t>(tank.nid)
        .Text(record.seat.name)
        .Write<uint16_t>(record.takedowns)
        .Write<uint16_t>(record.deaths);
    // Three takedowns and 450 damage are sent as 3 * 100 + 450 = 750.
    row.Write<uint16_t>(0).Write<uint32_t>(record.takedowns * kXpPerTakedown + record.damage).Write<uint32_t>(tank.nid);
    return Command::Remote(Call::NewScore, World::kManagerNid, 0, row);
}

}  // namespace hb::standin
