#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "platform/io/tcp_socket.h"
#include "standin/match/command.h"

namespace hb::standin {

struct Tank;

/// One client's connection to a match.
class Link {
public:
    struct Request {
        CommandId id;
        std::vector<uint8_t> payload;
    };

    explicit Link(std::unique_ptr<TcpSocket> socket) : socket(std::move(socket)) {}

    /// The seat it has claimed.
    Tank* tank = nullptr;
    /// When the keep-alives that have not been answered yet came in.
    std::deque<float> keepAlives;
    std::optional<float> closeAt;

    /// The next whole request that has arrived.
    std::optional<Request> Receive();
    /// Goes out with the next flush.
    void Send(const Command& command, uint16_t tick);
    /// As `Send`, but held back until the client has built the objects that the command may name.
    void SendUpdate(const Command& command, uint16_t tick);
    void MarkLoaded(uint16_t tick);
    void Flush();
    void Close() { socket->Close(); }

    bool IsLoaded() const { return loaded; }
    bool IsOpen() const { return socket->IsConnected(); }

private:
    std::unique_ptr<TcpSocket> socket;
    std::vector<uint8_t> received;
    std::vector<uint8_t> unsent;
    std::vector<Command> held;
    bool loaded = false;
};

}  // namespace hb::standin
