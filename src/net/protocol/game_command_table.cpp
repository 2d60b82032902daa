/*
 * Builds outgoing commands. Each function fixes the command id and lists its values in wire order,
 * mostly through `Command`; packed numbers, byte blocks and loops use a `NetworkWriter` directly.
 * All of them end in `Finish`, which takes the bytes and checks their size. The C++ type of a
 * value selects its encoding, so changing a parameter's type changes the format. Nothing is sent
 * here: the caller gets a command with its id and payload set and chooses one of its send methods.
 */
#include "net/protocol/game_command_table.h"

#include <stdexcept>

namespace hb {
namespace {

// The writer comes in by reference because the write methods return the writer itself. A temporary
// one, as in `SPAWN_PLAYER`, lives until the full expression ends, so it is still valid here.
MSGGameCommand Finish(CommandProto id, NetworkWriter& writer) {
    MSGGameCommand cmd{.CommandID = id, .Payload = writer.Take()};
    if (cmd.Payload.size() > INT16_MAX) throw std::length_error("A command's payload holds at most 32,767 bytes");
    return cmd;
}

// With no fields the payload is empty, as for `TANK_FULLSTOP`.
template <class... Fields>
MSGGameCommand Command(CommandProto id, const Fields&... fields) {
    NetworkWriter writer;
    return Finish(id, writer.Write(fields...));
}

// `Target` is one nid or a list of them, and a list brings its one-byte count. The target 5 with
// `me` 0 gives the single byte 5, while the list {5, 9} with `me` 3 gives 2, 5, 9, 3.
template <class Target>
MSGGameCommand Shot(const Target& target, uint8_t me) {
    return me == 0 ? Command(CommandProto::TANK_SHOT, target) : Command(CommandProto::TANK_SHOT, target, me);
}

}  // namespace

// The argument that the chosen kind does not use is ignored, not sent as zero. `proto` must stay
// in front, because `ReadTankMove` needs it to tell the two forms apart.
MSGGameCommand GameCommandTable::TANK_MOVE(int32_t loc, TankMoveProto proto, uint8_t tankNID, float speedmulti) {
    if (proto == TankMoveProto::SPEED_MULTIPLIER) return Command(CommandProto::TANK_MOVE, proto, speedmulti, tankNID);
    return Command(CommandProto::TANK_MOVE, proto, loc, tankNID);
}

MSGGameCommand GameCommandTable::TANK_SHOT(uint8_t target, uint8_t me) { return Shot(target, me); }

MSGGameCommand GameCommandTable::TANK_EMOTE(uint16_t emote_id) { return Command(CommandProto::TANK_EMOTE, emote_id); }

MSGGameCommand GameCommandTable::TANK_FULLSTOP() { return Command(CommandProto::TANK_FULLSTOP); }

// `skin` is packed to match `ReadPacked` in `ReadSpawnPlayer`; a skin of 500 takes two bytes this
// way.
MSGGameCommand GameCommandTable::SPAWN_PLAYER(uint8_t tank_id, const std::string& user_id, const std::string& username,
                                              uint32_t skin) {
    return Finish(CommandProto::SPAWN_PLAYER, NetworkWriter().Write(tank_id, user_id, username).WritePacked(skin));
}

// The zero is typed because its type sets its width on the wire. The deserializer stores it as
// `checksum`.
MSGGameCommand GameCommandTable::SYSTEM_KEEPALIVE() { return Command(CommandProto::SYSTEM_KEEPALIVE, int32_t{0}); }

// `payload` gets its own 16-bit length after the method and nid, which `ReadRpc` uses to cut it
// out again.
MSGGameCommand GameCommandTable::SYSTEM_RPC(int32_t methodIndex, uint8_t nid, std::span<const uint8_t> payload) {
    return Finish(CommandProto::SYSTEM_RPC, NetworkWriter().Write(methodIndex, nid).WriteBytesWithLength(payload));
}

// Uses the command id of `TANK_SHOT`, but with the counted form of the target.
MSGGameCommand GameCommandTable::TANK_SET_TARGETS(const std::vector<uint8_t>& targets, uint8_t me) {
    return Shot(targets, me);
}

MSGGameCommand GameCommandTable::OBJECT_POSITION_SYNC(uint8_t nid, int32_t location, float rotation, float health) {
    return Command(CommandProto::NETWORK_OBJECT_POS_CORRECTION, nid, location, rotation, health);
}

// By position, `tNID` becomes the record's `target_nid` and `mNID` its `nid`. All three parameters
// are `uint8_t`, so swapped arguments would still compile.
MSGGameCommand GameCommandTable::INTR_TARGET_SET(uint8_t indx, uint8_t tNID, uint8_t mNID) {
    return Command(CommandProto::BASE_SET_TARGET, indx, tNID, mNID);
}

MSGGameCommand GameCommandTable::INTR_SHOOTING(uint8_t tNID, uint8_t mNID) {
    return Command(CommandProto::TOWER_SHOOTING, tNID, mNID);
}

MSGGameCommand GameCommandTable::HEALTH_CHANGE(uint8_t nid, float hp) {
    return Command(CommandProto::INTERACTABLE_HEALTH_CHANGE, nid, hp);
}

// `wt` goes before `gt`, as the deserializer expects. The two share a type, so the compiler would
// not notice an exchange.
MSGGameCommand GameCommandTable::GAME_TIMESET(int16_t wt, int16_t gt, const std::string& bid, BitGame gBit,
                                              uint8_t tank_id) {
    return Command(CommandProto::GAME_TIMESET, wt, gt, bid, gBit, tank_id);
}

MSGGameCommand GameCommandTable::GAME_BIT(BitGame gBit) { return Command(CommandProto::GAME_BIT, gBit); }

MSGGameCommand GameCommandTable::GAME_BIT_INTERACTABLE(BitInteractable iBit, uint8_t nid) {
    return Command(CommandProto::GAME_BIT_INTERACTABLE, iBit, nid);
}

MSGGameCommand GameCommandTable::GAME_TIMESCALE(float val) { return Command(CommandProto::GAME_TIMESCALES, val); }

// `teams` decides which scores are sent and in what order; an entry of `scores` whose team is not
// listed stays out.
MSGGameCommand GameCommandTable::GAME_SCORE_DATA(const std::vector<TypeTeam>& teams,
                                                 const std::map<TypeTeam, TeamScoreData>& scores) {
    NetworkWriter writer;
    writer.Write(static_cast<uint8_t>(teams.size()));
    for (const TypeTeam team : teams) {
        // A listed team without a score throws `std::out_of_range`, and no command is built.
        const TeamScoreData& s = scores.at(team);
        writer.Write(team, s.BaseKills, s.TowerKills, s.WallKills, s.GateKills, s.TankKills, s.DamageDone, s.Points);
    }
    return Finish(CommandProto::GAME_SCORE, writer);
}

MSGGameCommand GameCommandTable::POWERUP_SPAWNER_STATE(uint8_t powerupNid, bool isSpawned, uint8_t powerupTypeId,
                                                       uint8_t activatingTankId) {
    return Command(CommandProto::POWERUP_SPAWNER_STATE, powerupNid, isSpawned, powerupTypeId, activatingTankId);
}

MSGGameCommand GameCommandTable::GAME_STATE_VARS(int32_t result) {
    return Command(CommandProto::GAME_STATE_VARS, result);
}

MSGGameCommand GameCommandTable::REJECT_ENTRY(const std::string& msg) {
    return Command(CommandProto::SYSTEM_REJECT_ENTRY, msg);
}

MSGGameCommand GameCommandTable::SET_WAITTIME(uint16_t time) { return Command(CommandProto::SYSTEM_WAITTIME, time); }

MSGGameCommand GameCommandTable::NETWORK_UNSPAWN(uint8_t nid) { return Command(CommandProto::NETWORK_UNSPAWN, nid); }

}  // namespace hb
