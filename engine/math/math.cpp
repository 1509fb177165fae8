/*
 * Supplies the scalar, vector, rotation and bounds arithmetic behind math.h. The public functions
 * lean on a few helpers: Saturated for conversions to int, UnitOrZero for directions and Damp for
 * smoothing. Angles are in degrees at the interface and in radians inside. Directions too short to
 * normalise become zero vectors, which the rotation functions check for.
 */
#include "engine/math/math.h"

#include <limits>

#include "engine/math/shapes.h"

namespace cs {
namespace {

constexpr float kTinyLength = 1e-5f;

int Saturated(double value) {
  using Limits = std::numeric_limits<int>;
  // Converting NaN or an out-of-range value to int is undefined. Double holds both limits of int
  // exactly, so the clamp is exact too.
  return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

template <class Vector>
Vector UnitOrZero(Vector v) {
  const float length = Length(v);
  return length > kTinyLength ? v / length : Vector();
}

// Follows a critically damped spring towards `to`, solved in closed form over `dt` so that long
// steps stay stable. The caller keeps `velocity` from call to call; it is both input and output.
template <class Value>
Value Damp(Value from, Value to, Value& velocity, float smoothTime, float dt, float maxSpeed) {
  if (dt <= 0) return from;
  smoothTime = std::max(smoothTime, 1e-4f);
  const float stiffness = 2 / smoothTime;
  const float decay = std::exp(-stiffness * dt);
  Value offset = from - to;
  // Limits the speed by chasing a nearer target: with maxSpeed 10 and smoothTime 0.5, a gap of 20
  // is treated as 5.
  if (const float gap = glm::length(offset); gap > maxSpeed * smoothTime) offset *= maxSpeed * smoothTime / gap;
  const Value push = (velocity + stiffness * offset) * dt;
  velocity = (velocity - stiffness * push) * decay;
  const Value result = from - offset + (offset + push) * decay;
  // The product is positive once the result has passed the target. The value then stops on it with
  // no velocity left, so it does not swing back.
  if (glm::dot(to - from, result - to) <= 0) return result;
  velocity = Value();
  return to;
}

float PositiveDegrees(float radians) {
  const float degrees = radians * kRadToDeg;
  constexpr float kNoise = 1e-4f;  // keeps a rounding error below zero from reading as 360
  // Takes -90 to 270, while -0.00005 becomes 0.
  return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

bool Approximately(float a, float b) {
  // The tolerance grows with the values: about 1 at a million. The tiny minimum below makes 0
  // equal to 0 despite the strict comparison.
  const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
  return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

// Halves go to the even number in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(float value) { return Saturated(std::nearbyint(value)); }
int FloorToInt(float value) { return Saturated(std::floor(value)); }
int TruncateToInt(float value) { return Saturated(value); }
// Double represents each sum within int's range exactly; digits lost in larger ones do not matter,
// as those are clamped.
int SaturatingAdd(int a, std::int64_t b) { return Saturated(double(a) + double(b)); }

float DeltaAngle(float from, float to) {
  // Picks the shorter way round: from 350 to 10 is 20, and from 10 to 350 is 340 - 360 = -20.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

// The result is not wrapped: from 350 to 10 it ends at 370.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float dt, float maxSpeed) {
  return Damp(from, to, velocity, smoothTime, dt, maxSpeed);
}

float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float dt, float maxSpeed) {
  // Aims at the equivalent of `to` nearest to `from`, so the motion never takes the long way
  // round.
  return Damp(from, from + DeltaAngle(from, to), velocity, smoothTime, dt, maxSpeed);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float dt, float maxSpeed) {
  return Damp(from, to, velocity, smoothTime, dt, maxSpeed);
}

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }

Vec3 ClampLength(Vec3 v, float maxLength) {
  const float length = Length(v);
  return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
  // The normal may have any length; a zero normal leaves `v` unchanged.
  const Vec3 unit = Normalized(normal);
  return v - unit * Dot(v, unit);
}

float AngleBetween(Vec2 a, Vec2 b) { return AngleBetween(Vec3(a, 0), Vec3(b, 0)); }

float AngleBetween(Vec3 a, Vec3 b) {
  if (a == Vec3() || b == Vec3()) return 0;
  // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arccosine loses
  // digits.
  return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return AngleBetween(from, to) * Sign(Dot(axis, Cross(from, to))); }

// 0 points along +z and 90 along +x.
float HeadingOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(Quat q) { return IsFinite(Vec3(q.x, q.y, q.z)) && std::isfinite(q.w); }

Quat Euler(float pitch, float yaw, float roll) {
  // The rightmost factor acts first: roll, then pitch, then yaw, about fixed axes. ToEuler relies
  // on this order.
  return glm::angleAxis(yaw * kDegToRad, Vec3(0, 1, 0)) * glm::angleAxis(pitch * kDegToRad, Vec3(1, 0, 0)) *
         glm::angleAxis(roll * kDegToRad, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  // The horizontal length is never negative, so pitch stays within 90 degrees of level before it
  // is made positive: -30 reads as 330.
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = std::atan2(-forward.y, level);
  // Straight up or down, yaw and roll turn about the same line; all of it counts as yaw.
  if (level < 1e-3f) return {PositiveDegrees(pitch), PositiveDegrees(std::atan2(-right.z, right.x)), 0};
  return {PositiveDegrees(pitch), PositiveDegrees(std::atan2(forward.x, forward.z)),
          PositiveDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 ahead = Normalized(forward);
  if (ahead == Vec3()) return {};
  // `up` need not be perpendicular to `forward`. If they are parallel there is no right side, and
  // the shortest turn from +z is used instead.
  const Vec3 right = Normalized(Cross(up, ahead));
  if (right == Vec3()) return RotationBetween({0, 0, 1}, ahead);
  return glm::quat_cast(glm::mat3(right, Cross(ahead, right), ahead));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  Vec3 axis = Cross(from, to);
  // Opposite directions have no cross product to turn about, though any perpendicular axis will
  // do. The next line projects y, or x when `from` is nearly vertical, so that the projection
  // keeps a usable length.
  if (Length(axis) <= kTinyLength && Dot(from, to) < 0) {
    axis = ProjectOnPlane(std::abs(from.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), from);
  }
  return AngleAxis(AngleBetween(from, to), axis);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

// A quaternion and its negative are the same rotation, hence the absolute value. The minimum keeps
// a rounding error above 1 from making the arccosine NaN.
float AngleBetween(Quat a, Quat b) { return 2 * std::acos(std::min(std::abs(Dot(a, b)), 1.f)) * kRadToDeg; }

// The matrix scales first, then rotates, then moves.
Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 size = Size();
  // Each new side adds up what the three old sides contribute to it, regardless of sign. A unit
  // cube turned 45 degrees about y becomes 0.707 + 0.707 = 1.414 wide, so repeated turns can make
  // the box grow.
  return Around(
      TransformPoint(matrix, Center()),
      glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y + glm::abs(Vec3(matrix[2])) * size.z);
}

}  // namespace cs
