#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed with y up, and every angle is in degrees. Yaw 0 faces +z, yaw 90 faces +x, and positive pitch
// looks down. Vectors start as zero, rotations and matrices as the identity.
namespace hb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Limits to 0..1; NaN gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// Blends from `a` to `b`; the weight is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& a, const T& b, float weight) {
    return a + (b - a) * Clamp01(weight);
}

/// Where `value` lies between `a` and `b`, clamped to 0..1.
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float weight);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Converts towards zero without undefined behaviour: out-of-range values saturate and NaN gives 0.
std::int32_t TruncateToInt(double value);

inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float SqrLength(Vec2 v) { return glm::dot(v, v); }
inline float SqrLength(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
/// The vector's shadow on the ground plane.
inline Vec3 Flat(Vec3 v) { return WithY(v, 0); }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// The yaw that faces along `direction`, in [0, 360).
float YawOf(Vec3 direction);

/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler(Vec3{pitch, yaw, roll}); }
inline Quat YawRotation(float yaw) { return Euler(0, yaw, 0); }
/// Pitch, yaw and roll, each in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`; a zero vector gives the identity.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
float Angle(Quat a, Quat b);
Quat Lerp(const Quat& a, const Quat& b, float weight);
Quat Slerp(Quat a, Quat b, float weight);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace hb
