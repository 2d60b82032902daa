#pragma once

#include <optional>

#include "platform/io/byte_reader.h"
#include "platform/io/byte_writer.h"

namespace hb::standin {

/// The coordinator messages that the stand-in reads or writes.
enum class Message : uint8_t {
    AUTH = 0,
    AUTH_SUCCESS = 1,
    AUTH_FAIL = 2,
    MATCH_FIND = 3,
    MATCH_FOUND = 4,
    MATCH_ABANDONED = 6,
    MATCH_NO_SERVERS = 7,
    MATCH_IN_QUEUE = 8,
    MATCH_ABANDON_QUEUE = 9,
    PARTY_INVITATION = 10,
    PARTY_INVITATION_SENT = 11,
    PARTY_INVITATION_ACCEPT = 12,
    PARTY_INVITATION_DECLINE = 13,
    PARTY_INVITATION_FAILED = 14,
    PARTY_ABANDON = 16,
    PARTY_ABANDON_FAILED = 17,
    PARTY_PRIVILEGES = 19,
    PARTY_REQUEST_SUGGESTED_LIST = 20,
    SOCIAL_PLAYER_STATUS_CHANGE = 31,
    GAME_PREPARING = 34,
    GAME_PREPARING_FAILED = 35,
    LOUNGE_TANK_UPDATE = 36,
    USER_SEARCH_BY_NAME = 37,
    PING = 38,
    SOCIAL_CHAT_MESSAGE = 40,
    SOCIAL_CHAT_SUBSCRIBE = 41,
    SOCIAL_CHAT_UNSUBSCRIBE = 42,
    GAME_EXPERIENCE = 43,
    LOUNGE_EXPERIENCE = 44,
    BACKEND_MESSAGE = 45,
    MATCH_FIND_ETERNAL = 46,
};

/// One coordinator message. On the wire its payload follows the total length, a header byte and the id.
class Frame {
public:
    static constexpr size_t kHeadSize = 4;
    static constexpr uint8_t kHeader = 0xBF;

    explicit Frame(Message id, std::span<const uint8_t> bytes = {}) : id(id) { payload.WriteBytes(bytes); }

    /// Takes the first frame off a stream, if it has arrived whole. Throws std::runtime_error when the stream is not
    /// made of frames.
    static std::optional<Frame> Cut(std::vector<uint8_t>& stream);

    template <class T>
    Frame& Write(std::type_identity_t<T> value) {
        payload.Write<T>(value);
        return *this;
    }
    Frame& WriteString(std::string_view text);
    static std::string ReadString(ByteReader& reader) { return reader.ReadText(reader.Read<uint16_t>()); }

    Message Id() const { return id; }
    /// Good while this frame lives and is not written to.
    ByteReader Reader() const { return ByteReader(payload.Bytes()); }
    std::vector<uint8_t> WireBytes() const;

private:
    Message id;
    ByteWriter payload;
};

}  // namespace hb::standin
