/*
 * Carries an emote from the player to the server, from the authority to the clients and onto the
 * health bar; only the first step is throttled, by the send time in lastEmote.
 */
#include "game/tank/tank_emote.h"

#include "core/tools/util.h"
#include "net/protocol/game_command_table.h"
#include "presentation/hud/health_bar_manager.h"

namespace hb {
namespace {

constexpr int kEmoteGapMilliseconds = 170;

}  // namespace

// Creation counts as a send, so the gap applies to the first emote too.
void TankEmote::OnCreate() { lastEmote = Util::GetTime(); }

void TankEmote::Server_Emote(std::uint16_t emote) {
    if (Util::TimeDiff(lastEmote) <= kEmoteGapMilliseconds) return;
    lastEmote = Util::GetTime();
    GameCommandTable::TANK_EMOTE(emote).SendToServer();
}

void TankEmote::Client_Emote(std::uint16_t emote) { GameCommandTable::TANK_EMOTE(emote).SendToAllClients(); }

void TankEmote::OnEmote(std::uint16_t emote) { HealthBarManager::Emote(nid, emote); }

}  // namespace hb
