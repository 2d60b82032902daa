/*
 * Packs a floor position and a yaw into 32 bits and unpacks them again, next to small helpers for
 * easing, animation and cone tests. Height is not stored, so whoever unpacks a pose supplies it.
 */
#include "game/compressed_pose.h"

#include "platform/render/animation/animator.h"

namespace hb {

namespace Extensions {
namespace {

constexpr int kYawShift = 2 * CompressedLocationBits;

// For 10.3 this is 10.3 * 4 + 2048 = 2089.2, stored as 2089 and read back as 10.25. The mask keeps
// a value out of range from spilling into the neighbouring field.
uint32_t PackCoordinate(float value) {
    return static_cast<uint32_t>(TruncateToInt(value * CompressedLocationScale + CompressedLocationOffset)) &
           CompressedLocationMask;
}

float UnpackCoordinate(uint32_t bits) {
    return (static_cast<float>(bits & CompressedLocationMask) - CompressedLocationOffset) / CompressedLocationScale;
}

}  // namespace

CompressedPose ToInt(Vec3 position, float rotation) {
    const uint32_t place = PackCoordinate(position.z) | PackCoordinate(position.x) << CompressedLocationBits;
    return static_cast<CompressedPose>(place) | ToCompressedInt(rotation);
}

CompressedPose ToCompressedInt(float rotation) {
    // The product must be rounded to a float, as the server's is: 120 degrees are then 85 steps, not 84.
    const float steps = CompressedRotationScale * std::fmod(rotation, 360.0F);
    return static_cast<CompressedPose>(static_cast<uint32_t>(TruncateToInt(steps)) << kYawShift);
}

Vec3 ToVector(CompressedPose compressedPose, float offsetY) {
    const auto bits = static_cast<uint32_t>(compressedPose);
    return {UnpackCoordinate(bits >> CompressedLocationBits), offsetY, UnpackCoordinate(bits)};
}

float ToRotation(CompressedPose compressedPose) {
    // Unsigned before the shift: a yaw of 128 steps or more sets the sign bit, which would
    // otherwise be carried down.
    return static_cast<float>(static_cast<uint32_t>(compressedPose) >> kYawShift) / CompressedRotationScale;
}

Vec3 SmoothStep(Vec3 from, Vec3 to, float t) {
    const float s = Clamp01(t);
    return Lerp(from, to, s * s * (3 - 2 * s));
}

bool IsRunning(const Animator& animator) { return animator.StateLength() > animator.NormalizedTime(); }

}  // namespace Extensions

bool GameUtil::IsPointWithinCone(Vec3 point, Vec3 coneOrigin, Vec3 coneDirection, float coneAngle, float maxDistance) {
    const Vec3 offset = point - coneOrigin;
    // The opening is split evenly about the axis: 60 degrees admit 30 to either side.
    if (Angle(offset, coneDirection) > coneAngle / 2) return false;
    return maxDistance <= 0 || SqrLength(offset) <= maxDistance * maxDistance;
}

}  // namespace hb
