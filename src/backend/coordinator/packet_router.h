#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <vector>

#include "backend/protocol/net_packet.h"
#include "platform/async/task.h"

namespace hb {

/// One routing entry. Without a guard it always runs; without a handler the frame only serves a waiting request.
struct CommandHandler {
    std::function<void(NetPacket&)> handler = {};
    std::function<bool()> boolExpr = {};
};

/// Hands each received frame to the handler of its message id, and to the oldest request that waits for that id.
class PacketRouter {
public:
    using MessageId = GameCoordinatorProtocols::ClientMessages;
    static constexpr int kAnswerTimeoutMs = 10'000;

    void Route(MessageId id, CommandHandler entry) { dataRouting[id] = std::move(entry); }

    /// A frame that is unknown, or whose handler fails, is logged and costs nothing but itself.
    void Dispatch(NetPacket frame);

    /// The next routed frame with one of these ids, or nothing after the time-out.
    Task<std::optional<NetSocketReply>> AwaitAnswer(std::vector<MessageId> expected);
    /// Ends the waiting requests without an answer: none will come on a new connection.
    void AbandonRequests();

private:
    struct Request {
        std::vector<MessageId> expected;
        CompletionSource<std::optional<NetSocketReply>> answer = {};
    };

    void OfferToRequests(const NetSocketReply& reply);

    std::map<MessageId, CommandHandler> dataRouting;
    std::list<Request> requests;
};

}  // namespace hb
