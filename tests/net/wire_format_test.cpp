/*
 * Pins the byte layout of game commands and remote calls with tables that pair values with
 * hexadecimal text. Commands built by GameCommandTable are compared as whole frames, received
 * payloads are wrapped by ServerFrame and compared as records, and remote calls are checked in
 * both directions. The headers differ by direction: a written frame has an id and a length, a
 * received one has a frame index as well. Numbers go low byte first, so 0200 is 2, except in one
 * form of the packed numbers.
 */
#include <gmock/gmock.h>

#include "net/protocol/game_command_table.h"
#include "net/rpc/assembler.h"
#include "net/rpc/rp_command.h"
#include "tests/net/wire_bytes.h"

namespace hb {
namespace {

using enum CommandProto;
using Table = GameCommandTable;

constexpr TeamScoreData kScore{
    .Points = 27, .TankKills = 5, .TowerKills = 2, .BaseKills = 1, .WallKills = 3, .GateKills = 4, .DamageDone = 1.5F};
// After the count of one team and the team's number 2 come the base, tower, wall, gate and tank
// kills, then damage and points, which is not the order used above. The kills run from 1 to 5 so
// that a swap shows. One byte and eight fields of four make 33 bytes, the length 2100 in the
// writer's frame.
constexpr std::string_view kScoreBytes = "01 02000000 01000000 02000000 03000000 04000000 05000000 0000C03F 1B000000";

// The frame index 0x1234 is the one the reader test expects to find in the command.
MSGGameCommand Receive(CommandProto id, std::string_view payload) {
    return MSGGameCommand::Deserialize(ServerFrame(id, 0x1234, Hex(payload)));
}

TEST(GameWire, EveryWriterGivesItsExactFrame) {
    // TANK_MOVE has one slot of four bytes, which holds the position or, for SPEED_MULTIPLIER, the
    // factor. So the position 7 is not written in the second case, and neither is the factor 2 in
    // the first. The length of a string counts bytes, not characters: "Zoë" has 4.
    const std::pair<MSGGameCommand, std::string> cases[] = {
        {Table::TANK_MOVE(0x3F8287EC, TankMoveProto::ROTATE, 9, 2), "00 0600 03 EC87823F 09"},
        {Table::TANK_MOVE(7, TankMoveProto::SPEED_MULTIPLIER, 9, 1.5F), "00 0600 02 0000C03F 09"},
        {Table::TANK_SHOT(5), "02 0100 05"},
        {Table::TANK_SHOT(5, 9), "02 0200 05 09"},
        {Table::TANK_SET_TARGETS({5, 6}, 9), "02 0400 02 05 06 09"},
        {Table::TANK_EMOTE(0x0102), "03 0200 0201"},
        {Table::TANK_FULLSTOP(), "04 0000"},
        {Table::OBJECT_POSITION_SYNC(9, 0x01020304, 90, 1.5F), "10 0D00 09 04030201 0000B442 0000C03F"},
        {Table::INTR_TARGET_SET(1, 5, 9), "30 0300 01 05 09"},
        {Table::INTR_SHOOTING(5, 9), "31 0200 05 09"},
        {Table::HEALTH_CHANGE(9, 1.5F), "40 0500 09 0000C03F"},
        {Table::GAME_TIMESET(-1, 180, "b1", BitGame::Running, 3), "50 0D00 FFFF B400 0200 'b1' 00010000 03"},
        {Table::GAME_BIT(BitGame::Ended), "51 0400 00100000"},
        {Table::GAME_BIT_INTERACTABLE(BitInteractable::Player | BitInteractable::Dead, 9), "52 0300 0180 09"},
        {Table::GAME_TIMESCALE(1.5F), "53 0400 0000C03F"},
        {Table::GAME_SCORE_DATA({TypeTeam::B}, {{TypeTeam::B, kScore}}), "54 2100" + std::string(kScoreBytes)},
        {Table::POWERUP_SPAWNER_STATE(7, true, 2, 9), "55 0400 07 01 02 09"},
        {Table::GAME_STATE_VARS(18), "56 0400 12000000"},
        {Table::SPAWN_PLAYER(3, "", "Zoë", 300), "60 0B00 03 0000 0400 'Zo' C3AB F13C"},
        {Table::SYSTEM_KEEPALIVE(), "80 0400 00000000"},
        {Table::SYSTEM_RPC(6, 9, Hex("AABB")), "81 0900 06000000 09 0200 AABB"},
        {Table::REJECT_ENTRY("no"), "82 0400 0200 'no'"},
        {Table::SET_WAITTIME(300), "83 0200 2C01"},
        {Table::NETWORK_UNSPAWN(9), "91 0100 09"},
    };
    for (const auto& [cmd, frame] : cases) EXPECT_EQ(cmd.ToArray(), Hex(frame)) << cmd.ToString();
}

TEST(GameWire, EveryReaderGivesItsRecordAndNeedsEveryByte) {
    using enum SpawnProto;
    using enum TypeTeam;
    // This is the part that both tank payloads share. What precedes it differs: a flag of 01 is
    // followed by a user id, a flag of 00 by none. The last three bytes are a count of 2 and the
    // values 3 and 7.
    const std::string tank =
        "02000000 00200000 0080 0000C842 04030201 0000B442 0000C03F 05 0300 'Ann' 0400 'SP1B' 02 0307";
    const auto tankRecord = [](bool local, const char* id) {
        return GCTankSpawn{
            {TANK, "T", 9}, BitInteractable::Player, 100, 0x01020304, 90, B, local, id, "Ann", 1.5F, 0x2000, 5, "SP1B",
            {3, 7}};
    };
    // Wire order and record order are not the same everywhere: the manager's 180 comes before its
    // 19 on the wire and after it in the record. In POWERUP_SPAWNER_STATE the second byte means
    // true for 1 but false for 2, so a test for non-zero would misread it.
    const std::tuple<CommandProto, std::string, GCData> cases[] = {
        {TANK_MOVE, "04 04030201 09", GCTankMove{9, 0x01020304, TankMoveProto::SLIDE}},
        {TANK_MOVE, "02 0000C03F 09", GCTankMove{9, 0, TankMoveProto::SPEED_MULTIPLIER, 1.5F}},
        {TANK_SHOT, "05 09", GCTarget{.tank_nid = 9, .target_nid = 5}},
        {TANK_EMOTE, "0201 09", GCEmote{0x0102, 9}},
        {TANK_FULLSTOP, "", {}},
        {NETWORK_OBJECT_POS_CORRECTION, "09 04030201 0000B442 0000C03F", GCPositionSync{9, 0x01020304, 90, 1.5F}},
        {BASE_SET_TARGET, "01 05 09", GCBaseTargetSet{.index = 1, .target_nid = 5, .nid = 9}},
        {TOWER_SHOOTING, "05 09", GCTowerShooting{.target_nid = 5, .nid = 9}},
        {INTERACTABLE_HEALTH_CHANGE, "09 0000C03F", GCHealthChange{9, 1.5F}},
        {GAME_TIMESET, "FFFF B400 0200 'b1' 00010000 03", GCTimeSet{-1, 180, "b1", BitGame::Running, 3}},
        {GAME_BIT, "00100000", GCGameBit{BitGame::Ended}},
        {GAME_BIT_INTERACTABLE, "0080 09", GCBitInteractable{BitInteractable::Player, 9}},
        {GAME_TIMESCALES, "0000C03F", GCTimeScale{1.5F}},
        {GAME_SCORE, std::string(kScoreBytes), GCScoreData{{B}, {{B, kScore}}}},
        {GAME_SCORE, "00", GCScoreData{}},
        {POWERUP_SPAWNER_STATE, "07 01 02 09", GCPowerupSpawnerState{7, true, 2, 9}},
        {POWERUP_SPAWNER_STATE, "07 02 02 09", GCPowerupSpawnerState{7, false, 2, 9}},
        {GAME_STATE_VARS, "12000000", GCInt{18}},
        {SPAWN_PLAYER, "03 0100 'u' 0300 'Ann' F13C", GCSpawnPlayer{3, "u", "Ann", 300}},
        {SYSTEM_KEEPALIVE, "07000000", GCKeepAlive{7}},
        {SYSTEM_RPC, "06000000 09 0200 AABB", GCRPCData{6, 9, {0xAA, 0xBB}}},
        {SYSTEM_REJECT_ENTRY, "0200 'no'", GCSystemMessage{"no"}},
        {SYSTEM_WAITTIME, "2C01", GCSystemWaitTime{300}},
        {NETWORK_SPAWN, "04 09 0100 'T' 01 0100 'u'" + tank, tankRecord(true, "u")},
        {NETWORK_SPAWN, "04 09 0100 'T' 00" + tank, tankRecord(false, "")},
        {NETWORK_SPAWN, "05 09 0100 'P' 04030201 0000B442", GCPowerUpSpawn{{POWERUP, "P", 9}, 0x01020304, 90}},
        {NETWORK_SPAWN, "06 09 0100 'S' 04030201 0000B442 04000000 03",
         GCSpawnBaseSpawn{{SPAWNBASE, "S", 9}, 0x01020304, 90, C, 3}},
        {NETWORK_SPAWN, "DF 09 0100 'G' B400 1300 20000000 0200 'b1'",
         GCGameManagerSpawn{{GAME_MANAGER, "G", 9}, 19, 180, "b1", BitGame::Joining}},
        {NETWORK_SPAWN, "07 09 0100 'W' 0100 08000000 0000C842 04030201 0000B442",
         GCInteractableSpawn{{SpawnProto{7}, "W", 9}, BitInteractable::Dead, 100, 0x01020304, 90, D}},
        {NETWORK_UNSPAWN, "", {}},
    };
    for (const auto& [id, payload, record] : cases) {
        SCOPED_TRACE(ToText(id) + " " + payload);
        const MSGGameCommand cmd = Receive(id, payload);
        EXPECT_TRUE(cmd.CommandData == record);
        EXPECT_EQ(cmd.FrameIndex, 0x1234);
        EXPECT_TRUE(Receive(id, payload + "EE").CommandData == record) << "further bytes are ignored";
        // An empty payload has no byte to cut off.
        if (cmd.Payload.empty()) continue;
        // Payload is held without its header, so the shortened bytes are framed anew with a length
        // that fits them. The error therefore has to come from reading the fields, not from a
        // mismatched length.
        const Bytes cutShort(cmd.Payload.begin(), cmd.Payload.end() - 1);
        EXPECT_THROW(MSGGameCommand::Deserialize(ServerFrame(id, 0, cutShort)), EndOfDataError);
    }
    // These ids are refused with an exception instead of giving an empty record.
    EXPECT_ANY_THROW(Receive(TANK_ABILITY, ""));
    EXPECT_ANY_THROW(Receive(CommandProto{0x77}, "00"));
}

TEST(GameWire, PackedNumbersChangeLengthAtTheirBounds) {
    // Up to 240 the value is its own byte. Up to 2287 the excess over 240 is split between the
    // prefix, from F1 to F8, and one byte: 2287 is 240 + 7 * 256 + 255. From 2288 to 67823, F9 is
    // followed by the excess over 2288, high byte first, so 2300 gives 000C. Beyond that, FA or FB
    // is followed by the value itself in three or four bytes, low byte first.
    const std::pair<uint32_t, const char*> cases[] = {
        {240, "F0"},       {241, "F101"},       {2287, "F8FF"},         {2288, "F90000"},          {2300, "F9000C"},
        {67823, "F9FFFF"}, {70000, "FA701101"}, {0xFFFFFF, "FAFFFFFF"}, {0x1000000, "FB00000001"},
    };
    for (const auto& [value, hex] : cases) {
        const Bytes bytes = Hex(hex);
        EXPECT_EQ(NetworkWriter().WritePacked(value).Take(), bytes);
        EXPECT_EQ(NetworkReader(bytes).ReadPacked(), value);
    }
}

TEST(GameWire, WhatDoesNotFitItsLengthFieldIsRefused) {
    // A string of 32768 bytes is too long, and so is a list of 256, whose count is a single byte.
    // The 32766 characters of the rejection would fit as a string, but their length field brings
    // the payload to 32768. The reader refuses a length of 0x8000 even though all the bytes are
    // there.
    EXPECT_THROW(NetworkWriter().Write(std::string(32768, 'x')), std::length_error);
    EXPECT_THROW(NetworkWriter().Write(Bytes(256)), std::length_error);
    EXPECT_THROW(Table::REJECT_ENTRY(std::string(32766, 'x')), std::length_error);
    EXPECT_THROW(Receive(SYSTEM_REJECT_ENTRY, "0080 '" + std::string(32768, 'x') + "'"), std::length_error);
}

TEST(RemoteCalls, EveryMethodHasItsIndexAndLayoutBothWays) {
    using enum RpcMethod;
    using std::vector;
    const Bytes nids{5, 9};
    const uint8_t one = 1;
    // The rows must stay in the order of the method indexes, because index counts along with them.
    // Some layouts start with a mask that has a bit for each argument, 07 for three and FF03 for
    // ten. The bits are set even when the argument is an empty list or a zero.
    const std::tuple<RpcMethod, RpcArguments, const char*> cases[] = {
        {Activate, {}, ""},
        {ActivateSecondary, {}, ""},
        {CancelCasting, {one}, "01"},
        {FinishActivating, {}, ""},
        {MulticastTriggerSubAbility, {nids, 1234, one}, "07 02 0509 D2040000 01"},
        {OnReplicateAbilityState,
         {one, uint8_t{2}, 1.0F, 2.0F, 4.0F, 8.0F, 16.0F, 7, nids, 1.5F},
         "FF03 01 02 0000803F 00000040 00008040 00000041 00008041 07000000 02 0509 0000C03F"},
        {RequestAbilityState, {}, ""},
        {RPCMulticastActionUse, {Bytes{}, 0}, "03 00 00000000"},
        {RPCServerActionUse, {nids, 1234}, "03 02 0509 D2040000"},
        {ServerCancelCasting, {}, ""},
        {Rpc_Mines, {vector<int32_t>{-1}}, "01 FFFFFFFF"},
        {ProjectileCollided, {nids, 1.0F, 2.0F, true}, "02 0509 0000803F 00000040 01"},
        {RelayLeaderBoard,
         {Bytes{5}, vector<std::string>{"A"}, vector<uint16_t>{1}, vector<uint16_t>{2}, vector{3U}, vector{4U}},
         "01 05 01 0100 'A' 01 0100 01 0200 01 03000000 01 04000000"},
        {RelayNewScore,
         {one, std::string("A"), uint16_t{2}, uint16_t{3}, uint16_t{4}, 5U, 6U},
         "01 0100 'A' 0200 0300 0400 05000000 06000000"},
        {SetGameID, {5}, "05000000"},
        {SetGameSettings, {std::string("{}")}, "0200 '{}'"},
        {Spin, {1.0F, 2.0F}, "0000803F 00000040"},
    };
    int32_t index = 0;
    for (const auto& [method, arguments, hex] : cases) {
        SCOPED_TRACE(index);
        const Bytes bytes = Hex(hex);
        // A packaged call puts the ability id, here 3, before the arguments. The reader below is
        // given the arguments alone.
        EXPECT_EQ(RPCommand::GetRPCPackage(method, {.nid = 12, .abilityId = 3}, arguments).Payload,
                  Table::SYSTEM_RPC(index, 12, Hex(std::string("03") + hex)).Payload);
        NetworkReader reader(bytes);
        // The index goes up only here, after the line above has used it, and so ends one past the
        // last method for the check that follows the loop.
        EXPECT_EQ(Assembler::ReadArguments(*RpcSignature::Find(index++), reader), arguments);
    }
    EXPECT_EQ(RpcSignature::Find(index), nullptr);
    EXPECT_EQ(RpcSignature::Find(-1), nullptr);
    // A float is not converted to the integer that SetGameID takes.
    EXPECT_THROW(RPCommand::GetRPCPackage(SetGameID, {}, {5.0F}), std::invalid_argument);
}

TEST(RemoteCalls, ArgumentsLeftOutOfAPackedCallTakeTheirDefaults) {
    // The mask 0A00 is binary 1010, so only the second and fourth arguments are present: the byte
    // 2 and the float 2. The defaults of the others are not all zero; several are -1.
    const Bytes bytes = Hex("0A00 02 00000040");
    NetworkReader reader(bytes);
    EXPECT_EQ(Assembler::ReadArguments(*RpcSignature::Find(5), reader),
              (RpcArguments{uint8_t{0}, uint8_t{2}, -1.0F, 2.0F, -1.0F, -1.0F, -1.0F, -1, Bytes{}, 0.0F}));
}

}  // namespace

}  // namespace hb
