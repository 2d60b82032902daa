/*
 * Implements angle, vector and rotation helpers on top of glm, with fixed results for input that
 * has no proper answer, such as a zero vector. Repeat() underlies the wrapping of angles, and
 * Normalized() tells the rotation builders whether a vector has a direction at all.
 */
#include "platform/math/math.h"

#include <limits>

namespace hb {
namespace {

constexpr float kShortestDirection = 1e-5F;

// Rounding leaves angles a hair below zero, which must not read back as almost 360.
float ToFullTurn(double radians) {
    const double degrees = radians * (180 / 3.14159265358979323846);
    return std::abs(degrees) < 1e-4 ? 0 : Repeat(static_cast<float>(degrees), 360);
}

}  // namespace

float Repeat(float value, float length) {
    // Floor, unlike truncation, also wraps negative values upwards: -30 in 360 gives 330.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land exactly on length, and a length of 0 gives NaN; both become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340, which
    // becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float from, float to, float weight) { return from + DeltaAngle(from, to) * Clamp01(weight); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for 0 avoids a division by zero when maxStep is negative.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

std::int32_t TruncateToInt(double value) {
    using Limits = std::numeric_limits<std::int32_t>;
    // NaN is sorted out first because clamp would let it through to the cast.
    return std::isnan(value) ? 0 : static_cast<std::int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Vec2 Normalized(Vec2 v) { return Vec2(Normalized(Vec3(v, 0))); }

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kShortestDirection ? v / length : Vec3();
}

float Angle(Vec3 a, Vec3 b) {
    if (SqrLength(a) == 0 || SqrLength(b) == 0) return 0;
    // Needs no unit vectors and stays accurate near 0 and 180, where an arc cosine loses
    // precision.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Positive when the turn from `from` to `to` runs about the axis: +z to +x about up is +90.
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

float YawOf(Vec3 direction) { return ToFullTurn(std::atan2(double{direction.x}, double{direction.z})); }

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    // The columns are the turned x, y and z axes, from which the angles are read.
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0];
    const glm::dvec3 up = axes[1];
    const glm::dvec3 forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = ToFullTurn(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn; it is reported as yaw.
    if (level < 1e-5) return {pitch, ToFullTurn(std::atan2(-right.z, right.x)), 0};
    // right.y and up.y are the sine and cosine of the roll, both scaled by the cosine of the
    // pitch, which cancels out.
    return {pitch, ToFullTurn(std::atan2(forward.x, forward.z)), ToFullTurn(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3()) return {};
    Vec3 right = Normalized(Cross(up, forward));
    // With up parallel to forward, another axis has to do; the 0.9 limit avoids one almost
    // parallel to forward.
    if (right == Vec3()) right = Normalized(Cross(forward, std::abs(forward.z) < 0.9F ? kForward : kUp));
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion holds half the angle, and q and -q are the same rotation; the absolute w picks
    // the turn of at most 180.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Lerp(const Quat& a, const Quat& b, float weight) {
    weight = Clamp01(weight);
    // Negating b on a negative dot product blends along the shorter way.
    return glm::normalize(a * (1 - weight) + (glm::dot(a, b) < 0 ? -b : b) * weight);
}

Quat Slerp(Quat a, Quat b, float weight) { return glm::normalize(glm::slerp(a, b, Clamp01(weight))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, the weight is 1/3.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale before the rotation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace hb
