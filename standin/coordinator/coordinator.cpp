/*
 * Serves all client links from one Pump call. Serve gathers a link's bytes and cuts them into
 * frames, and Handle sends these to Dispatch if the link's `refId` is in the roster, or else
 * accepts nothing but AUTH. Parties and matchmaker get their turn after the links. A roster player
 * points to the socket that its link owns, so a link must leave the roster before its socket goes;
 * Close keeps that order.
 */
#include "standin/coordinator/coordinator.h"

#include "platform/io/log.h"
#include "standin/loopback.h"

namespace hb::standin {
namespace {

// The most that one link can deliver per Pump. Longer frames gather in the link's stream over
// several calls.
constexpr size_t kReadSize = 4096;

}  // namespace

// The parts built on `roster` take a reference to it, so it has to stay declared before them in
// the class, which is what sets the order of construction.
Coordinator::Coordinator(Store& store, uint16_t port, uint32_t seed, bool record)
    : store(store),
      port(port),
      record(record),
      roster(store),
      parties(roster),
      chat(roster),
      matchmaker(store, roster, parties, seed) {
    Start();
}

void Coordinator::Start() {
    if (listener) return;
    // The hold has to let go of the port before the listener can take it.
    hold.reset();
    listener.emplace(IpEndPoint{kLoopback, port});
    // Replaces a requested 0 by the port actually given, so that a later Start() returns to the
    // same one.
    port = listener->Port();
}

void Coordinator::Stop() {
    if (listener) {
        // The reverse of Start(): the listener frees the port first, then the hold takes it.
        listener.reset();
        hold.emplace(port);
    }
    DropLinks();
}

void Coordinator::Pump() {
    if (!listener) return;
    while (auto socket = listener->Accept()) links.push_back({std::move(socket)});
    for (Link& link : links) {
        // A malformed frame throws out of Serve and costs only the link that sent it; the others
        // are still served.
        try {
            Serve(link);
        } catch (const std::exception& error) {
            Log::Warning("Stand-in: dropping a coordinator link: {}", error.what());
            Close(link);
        }
    }
    // Close only empties a link, and Authenticate may do that to a different link than the one
    // being served. Erasing waits until here so that the loop above stays valid.
    links.remove_if([](const Link& link) { return !link.socket; });
    parties.Pump();
    matchmaker.Pump();
}

void Coordinator::RelayAward(const std::string& accountId, uint32_t orderId) {
    const Player* player = roster.FindUser(accountId);
    if (!player) return;
    const Json notice = Json::Object({{"cmd", "award"}, {"pld", Json::Object({{"oid", orderId}, {"used", 0}})}});
    player->Send(Frame(Message::BACKEND_MESSAGE).WriteString(notice.Dump()));
}

void Coordinator::DropLinks() {
    // All at once, so that no client hears of the others' leaving first.
    for (const Link& link : links) link.socket->Close();
    for (Link& link : links) Close(link);
    links.clear();
}

void Coordinator::Behave() {
    refusing = false;
    ignored.clear();
    held.clear();
    for (Link& link : links) {
        // Taking the frames out also empties the queue; while anything is left in it, Serve would
        // go on queueing new frames.
        for (const Frame& frame : std::exchange(link.heldFrames, {})) {
            // A replayed AUTH on another link may have closed this one.
            if (link.socket) Handle(link, frame);
        }
    }
}

void Coordinator::SendToAll(std::span<const uint8_t> bytes) {
    // Links that have not authenticated get the bytes too.
    for (const Link& link : links) link.socket->Send(bytes);
}

// Finds nothing unless `record` was set. Ignored and held frames are included, since Serve records
// before it sorts them out.
std::vector<Frame> Coordinator::Received(Message id) const {
    std::vector<Frame> found;
    std::ranges::copy_if(received, std::back_inserter(found), [&](const Frame& frame) { return frame.Id() == id; });
    return found;
}

size_t Coordinator::ClientCount() const {
    return static_cast<size_t>(std::ranges::count_if(links, [](const Link& link) { return link.refId != 0; }));
}

void Coordinator::Serve(Link& link) {
    if (!link.socket) return;
    link.socket->Poll();
    std::array<uint8_t, kReadSize> buffer;
    const std::optional<size_t> count = link.socket->Receive(buffer);
    // No count at all ends the link, while a count of zero merely adds no bytes.
    if (!count) return Close(link);
    link.stream.insert(link.stream.end(), buffer.begin(), buffer.begin() + static_cast<ptrdiff_t>(*count));

    while (const std::optional<Frame> frame = Frame::Cut(link.stream)) {
        if (record) received.push_back(*frame);
        if (ignored.contains(frame->Id())) continue;
        // Whatever follows a held frame waits behind it, as it would behind a slow answer.
        if (held.contains(frame->Id()) || !link.heldFrames.empty()) {
            link.heldFrames.push_back(*frame);
        } else {
            Handle(link, *frame);
        }
    }
}

void Coordinator::Handle(Link& link, const Frame& frame) {
    if (Player* player = roster.Find(link.refId)) {
        // A second AUTH on an authenticated link ends up here as well, and Dispatch has no case
        // for it.
        Dispatch(*player, frame.Id(), frame.Reader());
    } else if (frame.Id() == Message::AUTH) {
        Authenticate(link, frame.Reader());
    }
}

// The fields have no tags, so each must be read in wire order, wanted or not, to arrive at the
// token behind them.
void Coordinator::Authenticate(Link& link, ByteReader payload) {
    // The build number and the sign-in identities prove nothing: the token alone says who this is.
    payload.Read<int32_t>();
    for (int identities = payload.Read<uint8_t>(); identities > 0; --identities) {
        payload.Read<uint16_t>();
        Frame::ReadString(payload);
    }
    const auto tankId = payload.Read<uint8_t>();
    const auto skin = payload.Read<uint32_t>();
    const std::optional<Store::Session> session = store.FindSession(Frame::ReadString(payload));
    if (refusing || !session) {
        // The link stays open and unauthenticated, so the client can try again on it.
        link.socket->Send(Frame(Message::AUTH_FAIL).WireBytes());
        return;
    }

    const Account account = store.Find(session->accountId).value();
    // A client may be back before its old link was seen to be dead.
    for (Link& other : links) {
        // Must come before roster.Add, because Close removes the roster entry with this `refId`
        // and would take the new one. This link gets its own `refId` only after the loop, and so
        // is not matched itself.
        if (other.refId == account.refId) Close(other);
    }
    link.refId = account.refId;
    const Player player{.refId = account.refId,
                        .userId = account.id,
                        .name = account.username,
                        .tankId = tankId,
                        .skin = skin,
                        .socket = link.socket.get()};
    // Sent before the player enters the roster, so nothing addressed through the roster can reach
    // the client ahead of it.
    player.Send(Frame(Message::AUTH_SUCCESS).WriteString(player.name).Write<int32_t>(player.refId));
    roster.Add(player);
    // Only the first of the waiting awards is relayed.
    if (!account.awards.empty()) RelayAward(account.id, account.awards.front());
}

void Coordinator::Dispatch(Player& player, Message id, ByteReader payload) {
    // The name is changed through the web API. Pings keep it fresh here even when the player does nothing else, and
    // the party's members see the new one.
    if (roster.Rename(player, store.Find(player.userId).value().username)) parties.Publish(player);

    switch (id) {
        case Message::PING: return player.Send(Frame(Message::PING));
        case Message::MATCH_FIND: return matchmaker.Find(player, payload.Read<int32_t>());
        case Message::MATCH_FIND_ETERNAL: return matchmaker.FindEternal(player);
        case Message::PARTY_INVITATION: return parties.Invite(player, payload.Read<int32_t>());
        case Message::PARTY_INVITATION_ACCEPT: return parties.Accept(player, payload.Read<int32_t>());
        case Message::PARTY_INVITATION_DECLINE: {
            // Read in a statement of its own, because C++ does not fix the order in which two
            // reads among a call's arguments would run.
            const auto inviter = payload.Read<int32_t>();
            return parties.Decline(player, inviter, payload.Read<bool>());
        }
        case Message::PARTY_ABANDON:
            // Leaving a party also ends the player's search; if there was nothing to leave, the
            // client is told so.
            if (parties.Leave(player)) return matchmaker.Withdraw(player);
            return player.Send(Frame(Message::PARTY_ABANDON_FAILED));
        case Message::PARTY_REQUEST_SUGGESTED_LIST: return parties.Suggest(player);
        case Message::LOUNGE_TANK_UPDATE:
            player.tankId = payload.Read<uint8_t>();
            player.skin = payload.Read<uint32_t>();
            return parties.Publish(player);
        case Message::USER_SEARCH_BY_NAME: return roster.Search(player, Frame::ReadString(payload));
        case Message::SOCIAL_CHAT_SUBSCRIBE: return chat.Subscribe(player);
        case Message::SOCIAL_CHAT_UNSUBSCRIBE: player.readsChat = false; return;
        case Message::SOCIAL_CHAT_MESSAGE: return chat.Say(player, Frame::ReadString(payload));
        // The experience reports need no answer.
        default: return;
    }
}

void Coordinator::Close(Link& link) {
    if (const Player* player = roster.Find(link.refId)) {
        // The socket is closed but kept until the end, since withdrawing and leaving still work
        // with the player that points to it. The roster entry goes after both, as `player` refers
        // to it.
        link.socket->Close();
        matchmaker.Withdraw(*player);
        parties.Leave(*player);
        roster.Remove(link.refId);
    }
    link.refId = 0;
    link.socket.reset();
}

}  // namespace hb::standin
