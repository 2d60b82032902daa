/*
 * Keeps a short history of chat lines and passes each new one to the players who read the chat.
 * Both the constructor and Say go through Post, which numbers, stores and sends a line; Subscribe
 * replays what is stored.
 */
#include "standin/coordinator/chat.h"

#include "standin/state/server_time.h"

namespace hb::standin {
namespace {

constexpr size_t kLinesKept = 20;
constexpr size_t kLongestLine = 150;
/// Ids start from the time of day, so that a client does not take the lines of a restarted stand-in for old ones.
constexpr int32_t kIdsPerSecond = 1000;

}  // namespace

Chat::Chat(Roster& roster)
    : roster(roster), lastId(ServerTime::Now().unixSeconds % ServerTime::kSecondsPerDay * kIdsPerSecond) {
    // The roster must be filled by now. A player with a blank script line adds nothing.
    for (const auto& [refId, player] : roster.Players()) Post(player, player.script.line);
}

void Chat::Subscribe(Player& player) {
    player.readsChat = true;
    for (const Line& line : history) player.Send(line.ToFrame());
}

void Chat::Say(const Player& sender, const std::string& text) {
    Post(sender, text);
    for (const auto& [refId, player] : roster.Players()) {
        if (player.IsScripted() && ToLower(text).find(ToLower(player.name)) != std::string::npos) {
            // Goes through Post, not Say, so an answer that names another scripted player sets off
            // no further answers.
            Post(player, player.script.line);
        }
    }
}

void Chat::Post(const Player& sender, const std::string& text) {
    // Blank text is dropped before it uses up an id.
    if (Trim(text).empty()) return;
    history.push_back({++lastId, Clock::Milliseconds(), sender.refId, sender.name, sender.tankId, sender.skin,
                       text.substr(0, kLongestLine)});
    if (history.size() > kLinesKept) history.pop_front();

    const Frame frame = history.back().ToFrame();
    for (const auto& [refId, player] : roster.Players()) {
        if (player.readsChat) player.Send(frame);
    }
}

Frame Chat::Line::ToFrame() const {
    return Frame(Message::SOCIAL_CHAT_MESSAGE)
        .Write<int32_t>(refId)
        .WriteString(name)
        .Write<int32_t>(static_cast<int32_t>(std::min<int64_t>(Clock::Milliseconds() - sentMs, INT32_MAX)))
        .Write<int32_t>(id)
        .Write<uint8_t>(tankId)
        .Write<uint32_t>(skin)
        .WriteString(text);
}

}  // namespace hb::standin
