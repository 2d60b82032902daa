/*
 * Builds the bytes of the commands that clients read, and squeezes poses into 32 bits and back.
 * Payload appends fields in the order of the calls, Remote and Move wrap them in a Command, and
 * Frame puts id, size and sending tick in front. Packing loses precision, so code that must agree
 * with clients has to work from the unpacked pose.
 */
#include "standin/match/command.h"

namespace hb::standin {
namespace {

constexpr float kStepsPerUnit = 4;
constexpr float kOrigin = 2048;
constexpr uint32_t kCoordinateMask = 4095;
constexpr float kStepsPerDegree = 255.0F / 360;

// Cuts down to quarter units: 10.3 becomes 2089 and unpacks as 10.25. Values from -512 to just
// under 512 fit; 512 itself wraps round to -512.
uint32_t PackCoordinate(float value) {
    return static_cast<uint32_t>(TruncateToInt(value * kStepsPerUnit + kOrigin)) & kCoordinateMask;
}

float UnpackCoordinate(int32_t bits) { return (static_cast<float>(bits & kCoordinateMask) - kOrigin) / kStepsPerUnit; }

}  // namespace

Payload& Payload::Text(std::string_view text) {
    writer.Write<uint16_t>(text.size());
    writer.WriteText(text);
    return *this;
}

Payload& Payload::List(std::span<const uint8_t> bytes) {
    writer.Write<uint8_t>(bytes.size());
    writer.WriteBytes(bytes);
    return *this;
}

Payload& Payload::Append(const Payload& more) {
    writer.WriteBytes(more.Bytes());
    return *this;
}

Command Command::Remote(Call call, uint8_t nid, uint8_t abilityId, const Payload& arguments) {
    Payload payload;
    // The length takes in the ability id as well as the arguments, hence the added one: four
    // argument bytes give 5.
    payload.Write<Call>(call).Write<uint8_t>(nid).Write<uint16_t>(arguments.Bytes().size() + 1);
    return {CommandId::Call, payload.Write<uint8_t>(abilityId).Append(arguments)};
}

Command Command::Move(MoveKind kind, int32_t pose, uint8_t nid) {
    return {CommandId::Move, Payload().Write<MoveKind>(kind).Write<int32_t>(pose).Write<uint8_t>(nid)};
}

std::vector<uint8_t> Command::Frame(uint16_t tick) const {
    return Payload()
        .Write<CommandId>(id)
        .Write<uint16_t>(payload.Bytes().size())
        .Write<uint16_t>(tick)
        .Append(payload)
        .Bytes();
}

std::string ReadText(ByteReader& reader) { return reader.ReadText(reader.Read<uint16_t>()); }

int32_t PackPose(Vec3 position, float yaw) {
    const auto steps = static_cast<uint32_t>(Repeat(yaw, 360) * kStepsPerDegree);
    return static_cast<int32_t>(PackCoordinate(position.z) | PackCoordinate(position.x) << 12 | steps << 24);
}

Vec3 PositionOf(int32_t pose) { return {UnpackCoordinate(pose >> 12), 0, UnpackCoordinate(pose)}; }

// The unsigned cast keeps large yaws positive: 270 degrees packs as 191 steps, which a signed
// shift would read as -65.
float YawOfPose(int32_t pose) { return static_cast<float>(static_cast<uint32_t>(pose) >> 24) / kStepsPerDegree; }

}  // namespace hb::standin
