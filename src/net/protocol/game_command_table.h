#pragma once

#include "net/protocol/msg_game_command.h"

namespace hb {

/// One writer for each command. A payload of more than 32,767 bytes throws.
struct GameCommandTable {
    // What the client sends.

    /// Writes `speedmulti` for a change of speed and `loc` for every other kind.
    static MSGGameCommand TANK_MOVE(int32_t loc, TankMoveProto proto, uint8_t tankNID, float speedmulti = 0);
    /// The server names the shooter `me`; a client passes 0, which is not written.
    static MSGGameCommand TANK_SHOT(uint8_t target, uint8_t me = 0);
    /// The server knows whose emote it is.
    static MSGGameCommand TANK_EMOTE(uint16_t emote_id);
    static MSGGameCommand TANK_FULLSTOP();
    static MSGGameCommand SPAWN_PLAYER(uint8_t tank_id, const std::string& user_id, const std::string& username,
                                       uint32_t skin);
    static MSGGameCommand SYSTEM_KEEPALIVE();
    static MSGGameCommand SYSTEM_RPC(int32_t methodIndex, uint8_t nid, std::span<const uint8_t> payload);

    // What the server role sends.

    static MSGGameCommand TANK_SET_TARGETS(const std::vector<uint8_t>& targets, uint8_t me);
    static MSGGameCommand OBJECT_POSITION_SYNC(uint8_t nid, int32_t location, float rotation, float health);
    static MSGGameCommand INTR_TARGET_SET(uint8_t indx, uint8_t tNID, uint8_t mNID);
    static MSGGameCommand INTR_SHOOTING(uint8_t tNID, uint8_t mNID);
    static MSGGameCommand HEALTH_CHANGE(uint8_t nid, float hp);
    static MSGGameCommand GAME_TIMESET(int16_t wt, int16_t gt, const std::string& bid, BitGame gBit, uint8_t tank_id);
    static MSGGameCommand GAME_BIT(BitGame gBit);
    static MSGGameCommand GAME_BIT_INTERACTABLE(BitInteractable iBit, uint8_t nid);
    static MSGGameCommand GAME_TIMESCALE(float val);
    static MSGGameCommand GAME_SCORE_DATA(const std::vector<TypeTeam>& teams,
                                          const std::map<TypeTeam, TeamScoreData>& scores);
    static MSGGameCommand POWERUP_SPAWNER_STATE(uint8_t powerupNid, bool isSpawned, uint8_t powerupTypeId,
                                                uint8_t activatingTankId);
    static MSGGameCommand GAME_STATE_VARS(int32_t result);
    static MSGGameCommand REJECT_ENTRY(const std::string& msg);
    static MSGGameCommand SET_WAITTIME(uint16_t time);
    static MSGGameCommand NETWORK_UNSPAWN(uint8_t nid);
};

}  // namespace hb
