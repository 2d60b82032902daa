#pragma once

#include <cstdint>

#include "platform/math/math.h"

namespace hb {

class Animator;

/// A place on the arena floor and a heading in one number: z in bits 0-11 and x in bits 12-23, each on a quarter-unit
/// grid from -512 to 511.75, and the yaw in 255 steps in the top byte.
using CompressedPose = int32_t;

namespace Extensions {

inline constexpr int CompressedLocationBits = 12;
inline constexpr float CompressedLocationScale = 4;
inline constexpr uint32_t CompressedLocationMask = 4095;
inline constexpr float CompressedLocationOffset = 2048;
inline constexpr int CompressedRotationBits = 8;
inline constexpr uint32_t CompressedRotationMask = 255;
inline constexpr float CompressedRotationScale = 255.0F / 360.0F;

/// Rounds down to the grid. A coordinate out of range wraps.
CompressedPose ToInt(Vec3 position, float rotation = 0);
/// A pose that has only the yaw.
CompressedPose ToCompressedInt(float rotation);
Vec3 ToVector(CompressedPose compressedPose, float offsetY = 0);
/// From 0 to 360, both included.
float ToRotation(CompressedPose compressedPose);

inline Vec3 DropY(Vec3 point, float y = 0) { return WithY(point, y); }
/// Eases in and out; `t` is clamped to 0..1.
Vec3 SmoothStep(Vec3 from, Vec3 to, float t);
/// The current clip lasts longer, in seconds, than its normalised time.
bool IsRunning(const Animator& animator);

}  // namespace Extensions

struct GameUtil {
    /// `coneAngle` is the whole opening. A `maxDistance` of 0 or less sets no limit.
    static bool IsPointWithinCone(Vec3 point, Vec3 coneOrigin, Vec3 coneDirection, float coneAngle, float maxDistance);
};

}  // namespace hb
