// The coordinator's messages that keep no state: the lounge's one-way requests, chat, relayed notices and reports.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "backend/coordinator/game_coordinator.h"
#include "backend/protocol/game_coordinator_packets.h"
#include "core/logging/debug.h"
#include "game/match/game_manager.h"
#include "lounge/ads/ads_manager.h"
#include "platform/io/records.h"
#include "platform/services/analytics.h"
#include "presentation/appearance/appearance.h"

namespace hb {
namespace {

namespace Client = GameCoordinatorPackets::Client;

/// A notice that the backend relays through the coordinator.
struct GCRelayMessage {
    std::string cmd;
    // Kept as raw JSON because its form varies; OnBackendMessage turns it into text.
    Json pld;
};
HB_RECORD(GCRelayMessage, cmd, pld)

template <class T>
double Mean(const std::vector<T>& samples) {
    // Starting from 0.0 makes the sum a double, so whole-number samples keep their fraction: 40
    // and 41 give 40.5. Callers turn empty lists away first, since the division would be by zero.
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

/// The low byte of the truncated rate.
uint8_t FrameRateByte(double rate) {
    // 59.8 gives 59 and 300 gives 44. The remainder is taken before the cast because converting a
    // double beyond the byte's range is undefined. Zero, negative and non-finite rates give 0.
    return std::isfinite(rate) && rate > 0 ? static_cast<uint8_t>(std::fmod(rate, 256)) : 0;
}

}  // namespace

// Sends what Appearance holds at the moment of the call, so a new skin must be stored there first.
void GameCoordinator::UpdateTank() { Send(Client::TANK_UPDATE(Appearance::mySkin.tank_id, Appearance::mySkinPacked)); }
void GameCoordinator::SearchUser(const std::string& hint) { Send(Client::SEARCH_USER(hint)); }
void GameCoordinator::LeaveParty() { Send(Client::PARTY_ABANDON()); }
void GameCoordinator::SocialChatSubscribe() { Send(Client::SOCIAL_CHAT_SUBSCRIBE()); }
void GameCoordinator::SocialChatUnsubscribe() { Send(Client::SOCIAL_CHAT_UNSUBSCRIBE()); }
void GameCoordinator::SocialChatMessage(const std::string& msg) { Send(Client::SOCIAL_CHAT_MSG(msg)); }

void GameCoordinator::OnSocialChatMessage(NetPacket& packet) {
    ChatLine message;
    // Each read moves on through the packet, so the order of these lines is the layout of the
    // message and cannot be changed on its own.
    message.gcId = packet.ReadInt32();
    message.from = packet.ReadString();
    message.msAgo = packet.ReadInt32();
    message.msgId = packet.ReadInt32();
    message.tankId = packet.ReadByte();
    message.skinId = packet.ReadUInt32();
    message.msg = packet.ReadString();
    EventOnSocialChatMessage.Raise(message);
}

void GameCoordinator::OnBackendMessage(NetPacket& packet) {
    const std::string text = packet.ReadString();
    // Blank text becomes a null value without reaching the parser, and is then dropped like a
    // literal null.
    const Json json = Trim(text).empty() ? Json() : Json::Parse(text);
    if (json.IsNull()) return;
    const auto message = ReadJson<GCRelayMessage>(json);
    // The payload comes either as JSON or as a text that holds JSON.
    const std::string payload = message.pld.IsString() ? message.pld.AsString() : message.pld.Dump();
    // An award ends here even when no ads manager exists; it is then dropped and does not reach
    // the log below.
    if (message.cmd == "award") {
        if (AdsManager::Instance) AdsManager::Instance->Ready(payload);
        return;
    }
    Debug::LogError("Here you can find the callback of the auditor message and the details of the message");
    Debug::Log("<b><color=cyan>Command</color></b> : " + message.cmd);
    Debug::Log("<b><color=teal>Payload</color></b> : " + payload);
}

void GameCoordinator::GameExperienceFeedback() {
    const MatchExperience& match = GameManager::experience;
    // Both lists are needed: minmax must not be given an empty range, and Mean would divide by
    // zero.
    if (match.pingCounters.empty() || match.fpsCounters.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(match.pingCounters);
    // Fractions are cut off, not rounded: a mean ping of 40.5 is sent as 40, and a session of
    // 90500 ms as 90 seconds.
    Send(Client::GAME_EXPERIENCE({
        .lowestPing = lowest,
        .averagePing = static_cast<uint16_t>(Mean(match.pingCounters)),
        .highestPing = highest,
        .frameRate = FrameRateByte(Mean(match.fpsCounters)),
        .sessionSeconds = static_cast<uint16_t>(Clock::TicksBetween(match.gameJoinTime, Clock::TickCount()) / 1000),
        .serverAddress = GameManager::arena.ip,
        .arenaId = GameManager::arena.id,
        .scoreRecorded = match.scoreRecorded,
        .battleId = GameManager::battle_id,
    }));
}

void GameCoordinator::LoungeExperienceFeedback(const std::vector<float>& fps) {
    if (fps.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(fps);
    // OnServerPing stores the new round trip before it calls this, so the report carries the
    // latest one.
    Send(Client::LOUNGE_EXPERIENCE(FrameRateByte(lowest), FrameRateByte(highest), FrameRateByte(Mean(fps)),
                                   lastPingTime));
}

void GameCoordinator::SubmitUIAction(const std::string& key, float value) {
    // The prefix groups these events: the key "shop" is reported as "uiaction:shop".
    Analytics::DesignEvent("uiaction:" + key, value);
}

}  // namespace hb
