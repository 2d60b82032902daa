/*
 * Sends each coordinator frame two ways: to the oldest request waiting for its id, then to the
 * handler registered for that id. Routes must be added before frames arrive, since a frame without
 * a route reaches neither. Requests end by an answer, by the time-out or by AbandonRequests, and
 * finished ones stay listed until the next frame clears them out.
 */
#include "backend/coordinator/packet_router.h"

#include <algorithm>

#include "platform/async/scheduler.h"
#include "platform/io/log.h"

namespace hb {

void PacketRouter::Dispatch(NetPacket frame) {
    // The length has done its work when the frame was cut out of the stream, so it is only stepped
    // over.
    frame.ReadUInt16();
    const uint8_t header = frame.ReadByte();
    const auto id = static_cast<MessageId>(frame.ReadByte());
    if (header != GameCoordinatorProtocols::CLIENT) {
        Log::Error("<b>[GameCoordinator</b> Unknown packet header constant! [{}]", header);
        return;
    }
    const auto route = dataRouting.find(id);
    if (route == dataRouting.end()) {
        Log::Error("<b>[GameCoordinator</b> Unknown packet protocol constant!! [{}]", ToText(id));
        return;
    }
    // Offered before the guard and the handler are looked at, so a request gets its answer even
    // where the handler is missing or held back. The four head bytes have been read by now.
    OfferToRequests({id, frame});
    const CommandHandler& entry = route->second;
    if (!entry.handler || (entry.boolExpr && !entry.boolExpr())) return;
    RunGuarded("GameCoordinator " + ToText(id), [&] { entry.handler(frame); });
}

void PacketRouter::OfferToRequests(const NetSocketReply& reply) {
    // Without this, a request that had timed out would still match and swallow the answer meant
    // for a later one.
    requests.remove_if([](const Request& request) { return request.answer.IsDone(); });
    // New requests join at the back, so the first match is the oldest. If two wait for the same
    // id, the first frame answers the earlier one and the second frame the later one.
    const auto oldest = std::ranges::find_if(
        requests, [&](const Request& request) { return std::ranges::count(request.expected, reply.MSG) > 0; });
    if (oldest != requests.end()) oldest->answer.SetResult(reply);
}

Task<std::optional<NetSocketReply>> PacketRouter::AwaitAnswer(std::vector<MessageId> expected) {
    // The timer keeps its own copy of the source, because the list entry may be gone by the time
    // it fires.
    const auto answer = requests.emplace_back(std::move(expected)).answer;
    Scheduler::PostAfter(kAnswerTimeoutMs, [answer] { answer.SetResult(std::nullopt); });
    return answer.GetTask();
}

void PacketRouter::AbandonRequests() {
    // The list is emptied first, so a request added while these are being ended joins the new list
    // and is left alone.
    for (const Request& request : std::exchange(requests, {})) request.answer.SetResult(std::nullopt);
}

}  // namespace hb
