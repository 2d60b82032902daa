#pragma once

#include <string_view>
#include <vector>

#include "platform/io/byte_reader.h"
#include "platform/io/byte_writer.h"
#include "platform/math/math.h"

namespace hb::standin {

enum class CommandId : uint8_t {
    Move = 0,
    Target = 2,
    Emote = 3,
    FullStop = 4,
    Correction = 16,
    BeamTarget = 48,
    TowerShot = 49,
    Health = 64,
    Clocks = 80,
    Phase = 81,
    State = 82,
    Score = 84,
    Pad = 85,
    SpawnCount = 86,
    Join = 96,
    KeepAlive = 128,
    Call = 129,
    Reject = 130,
    Spawn = 144,
};

enum class MoveKind : uint8_t { Drive, Transit, Speed, Rotate };

/// The indices of the remote calls.
enum class Call : int32_t {
    Activate = 0,
    Secondary = 1,
    CancelCasting = 2,
    FinishActivating = 3,
    TriggerSubAbility = 4,
    AbilityState = 5,
    RequestState = 6,
    UseAccepted = 7,
    UseRequested = 8,
    CancelRequested = 9,
    Mines = 10,
    Capture = 11,
    NewScore = 13,
    GameSettings = 15,
    Spin = 16,
};

/// Fields in the game server's encodings, written in a chain.
class Payload {
public:
    template <class T>
    Payload& Write(std::type_identity_t<T> value) {
        writer.Write<T>(value);
        return *this;
    }
    Payload& Text(std::string_view text);
    /// A one-byte count and then the bytes.
    Payload& List(std::span<const uint8_t> bytes);
    Payload& Append(const Payload& more);

    const std::vector<uint8_t>& Bytes() const { return writer.Bytes(); }

private:
    ByteWriter writer;
};

/// One command for clients. The link stamps it with the tick at which it is sent.
struct Command {
    CommandId id;
    Payload payload;

    /// A call to the ability `abilityId` of the tank `nid`, or with ability 0 to the object itself.
    static Command Remote(Call call, uint8_t nid, uint8_t abilityId, const Payload& arguments = {});
    static Command Move(MoveKind kind, int32_t pose, uint8_t nid);

    std::vector<uint8_t> Frame(uint16_t tick) const;
};

std::string ReadText(ByteReader& reader);

/// A place on the quarter-unit grid and a yaw in 255 steps, in 32 bits.
int32_t PackPose(Vec3 position, float yaw = 0);
Vec3 PositionOf(int32_t pose);
float YawOfPose(int32_t pose);

}  // namespace hb::standin
