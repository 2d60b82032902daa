#pragma once

#include <span>

#include "net/protocol/command_records.h"
#include "net/protocol/wire_format.h"
#include "platform/async/lifetime.h"
#include "platform/async/task.h"

namespace hb {

class NetConnection;

/// One command between the client and the game server.
class MSGGameCommand {
public:
    /// A client's frame starts with the id and the payload's length; the server's adds its frame index.
    static constexpr size_t kClientHeaderSize = 3;
    static constexpr size_t kServerHeaderSize = 5;

    CommandProto CommandID = {};
    std::vector<uint8_t> Payload = {};
    /// The rest is set on received commands only: the server's tick at which it applies, its record, and the tick
    /// count at which it was decoded.
    uint16_t FrameIndex = 0;
    GCData CommandData = {};
    int32_t ReceiveTime = 0;

    /// Decodes the server frame that `bytes` start with. Throws on an unknown id or a payload that is too short.
    static MSGGameCommand Deserialize(std::span<const uint8_t> bytes);
    /// The client frame.
    std::vector<uint8_t> ToArray() const;
    /// The length of the server frame.
    size_t Size() const { return Payload.size() + kServerHeaderSize; }
    NetworkReader PayloadReader() const { return NetworkReader(Payload); }
    std::string ToString() const;
    static bool IsSystemCommand(CommandProto id);

    /// The decoded record. One of another class counts as none, and throws.
    template <class Record>
    const Record& GCType() const {
        if (const Record* record = std::get_if<Record>(&CommandData)) return *record;
        throw NullReferenceError("The command does not carry the expected record");
    }

    // In the tutorial every send but `SendToEnemies` goes to the local router.

    /// Queues the command on the link; without one it is dropped.
    void SendToServer() const;
    /// The server role's broadcasts, which reach nobody outside the tutorial.
    void SendToAllClients() const;
    void SendToTeam(TypeTeam /*team*/) const { SendToAllClients(); }
    void SendToEnemies(TypeTeam /*team*/) const {}
    /// Server role. Ordinary commands wait until the peer is ready for them.
    void SendToClient(Ref<NetConnection> conn) const;
};

}  // namespace hb
