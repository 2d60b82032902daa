#pragma once

#include <list>

#include "standin/coordinator/chat.h"
#include "standin/coordinator/matchmaker.h"
#include "standin/port_hold.h"

namespace hb::standin {

/// The game coordinator: keeps the clients' links, authenticates them and hands their messages to the roster, the
/// parties, the chat and the matchmaker. It is used only from the thread that pumps it.
class Coordinator {
public:
    /// Starts listening. Port 0 picks a free one. With `record`, received frames are kept for Received().
    Coordinator(Store& store, uint16_t port, uint32_t seed, bool record);

    /// Listens again on the same port.
    void Start();
    /// Closes the port and every link.
    void Stop();
    uint16_t Port() const { return port; }

    /// Accepts, reads and answers whatever is waiting, without blocking.
    void Pump();

    /// Without a host every search ends with "No Server Found". The host must outlive its use here.
    void SetMatchHost(MatchHost* host) { matchmaker.SetHost(host); }
    Matchmaking& Matches() { return matchmaker.settings; }

    /// Relays a watched ad's award to its player, if online. Unclaimed awards are also relayed on authentication.
    void RelayAward(const std::string& accountId, uint32_t orderId);

    /// Closes every link and goes on listening.
    void DropLinks();
    /// Answers every AUTH with AUTH_FAIL.
    void RefuseAuthentication(bool refuse) { refusing = refuse; }
    /// Records messages with this id but neither acts on them nor answers, until Behave().
    void Ignore(Message id) { ignored.insert(id); }
    /// Keeps messages with this id waiting, unanswered, until Behave() takes them in the order they came.
    void Hold(Message id) { held.insert(id); }
    void Behave();
    /// Writes to every link, whether or not the bytes make sense.
    void SendToAll(std::span<const uint8_t> bytes);
    void SendToAll(const Frame& frame) { SendToAll(frame.WireBytes()); }

    /// The frames with this id that clients have sent, oldest first.
    std::vector<Frame> Received(Message id) const;
    /// Forgets the frames received so far.
    void ClearReceived() { received.clear(); }
    /// The number of authenticated clients.
    size_t ClientCount() const;

private:
    struct Link {
        std::unique_ptr<TcpSocket> socket;
        std::vector<uint8_t> stream;
        /// 0 until the link is authenticated.
        int32_t refId = 0;
        std::vector<Frame> heldFrames;
    };

    void Serve(Link& link);
    void Handle(Link& link, const Frame& frame);
    void Authenticate(Link& link, ByteReader payload);
    void Dispatch(Player& player, Message id, ByteReader payload);
    void Close(Link& link);

    Store& store;
    uint16_t port;
    const bool record;
    std::optional<TcpListener> listener;
    /// Between Stop() and Start(), so that the port is still ours to take again.
    std::optional<PortHold> hold;
    std::list<Link> links;
    Roster roster;
    Parties parties;
    Chat chat;
    Matchmaker matchmaker;

    bool refusing = false;
    std::set<Message> ignored;
    std::set<Message> held;
    std::vector<Frame> received;
};

}  // namespace hb::standin
