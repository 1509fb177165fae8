/*
 * Turns a car's chosen way into steering, brake and throttle. LookAhead scans the way for bends,
 * cars and junctions and leaves one safe speed; Drive can run more often, using the last result.
 * Cars settle junctions among themselves by reading each other's m_rightOfWay, so they must look
 * ahead one after another. StartOn must come first, as it gives the navigation its way.
 */
#include "packages/traffic/traffic_ai.h"

namespace cs {
namespace {

constexpr float kAimDistance = 3.5f, kAimTime = 0.3f;
constexpr float kBraking = 4.5f;    // m/s^2 that the driver counts on
constexpr float kCornering = 3.5f;  // likewise, sideways
constexpr float kProbeSpacing = 2.5f;
constexpr float kSightMargin = 12;
constexpr float kStandingGap = 5;  // from its middle to the nearest part of what it stops behind
constexpr float kStopLineGap = 3;
constexpr float kClearance = 1.9f;  // between its way and the spine of another car
constexpr float kHalfSpine = 1.5f;
constexpr float kHeadroom = 3;
constexpr float kCrawl = 0.5f;       // m/s
constexpr float kTurnAngle = 30;     // degrees
constexpr float kUpsideDown = 0.3f;  // of up · up

/// The speed from which the car can slow to `speed` in `distance`.
float SpeedBefore(float distance, float speed = 0) {
  // From v² = s² + 2ad: stopping within 20 m allows about 13.4 m/s. A distance already used up
  // counts as 0.
  return std::sqrt(Square(speed) + 2 * kBraking * std::max(distance, 0.f));
}

float BendSpeed(Vec3 before, Vec3 point, Vec3 after) {
  // The length between two unit directions is close to their angle in radians, so spacing / turn
  // is the radius: a turn of 0.25 gives 10 m and about 5.9 m/s.
  const float turn = Length(Normalized(Flat(after - point)) - Normalized(Flat(point - before)));
  return turn > 0 ? std::sqrt(kCornering * kProbeSpacing / turn) : kInfinity;
}

bool Covers(const SceneObject& car, Vec3 point) {
  const Vec3 offset = point - car.Position();
  // A cheap rejection first; the height test ignores cars on a road well above or below.
  if (LengthSquared(Flat(offset)) > Square(kClearance + kHalfSpine) || std::abs(offset.y) > kHeadroom) return false;
  const Vec3 forward = car.Forward();
  return Length(Flat(offset - forward * Clamp(Dot(offset, forward), -kHalfSpine, kHalfSpine))) < kClearance;
}

}  // namespace

void TrafficAI::StartOn(const TrafficPath& lane, float distance) {
  Get<TrafficNavigation>()->StartOn(lane, distance);
  crashed = m_close = false;
  // A reused car must not keep its old claim on a junction.
  m_rightOfWay = nullptr;
  m_safeSpeed = kInfinity;
  Object().SetPose({lane.PointAt(distance), LookRotation(lane.DirectionAt(distance))});
  Object().SetActive(true);
}

void TrafficAI::SetClose(bool close) {
  // Without a handler for the change, m_close stays as it was.
  const std::function<void()>& signal = close ? onCloserRange : onFarRange;
  // A wreck stays real, to lie as it fell.
  if (close == m_close || !signal || (!close && (crashed || IsUpsideDown()))) return;
  m_close = close;
  signal();
}

bool TrafficAI::IsUpsideDown() const { return Object().Up().y < kUpsideDown; }

void TrafficAI::LookAhead(std::span<TrafficAI* const> traffic, const SceneObject* player) {
  const TrafficNavigation& way = *m_navigation;
  const auto isTaken = [&](Vec3 point) {
    const auto covers = [&](const TrafficAI* car) { return car != this && Covers(car->Object(), point); };
    return (player && Covers(*player, point)) || std::ranges::any_of(traffic, covers);
  };

  // Braking distance plus a margin: at 10 m/s, 11.1 + 12 = 23.1 m.
  const float sight = std::min(Square(m_speed) / (2 * kBraking) + kSightMargin, TrafficNavigation::kHorizon);
  float clear = kInfinity;
  m_safeSpeed = SpeedBefore(way.DistanceToEnd() - kStandingGap);
  Vec3 before = way.PointAhead(0), point = way.PointAhead(kProbeSpacing);
  for (float distance = kProbeSpacing; distance < sight && distance < clear; distance += kProbeSpacing) {
    const Vec3 after = way.PointAhead(distance + kProbeSpacing);
    // A bend's speed must be reached one probe early, at `before`, where the turn around `point`
    // begins.
    m_safeSpeed = std::min(m_safeSpeed, SpeedBefore(distance - kProbeSpacing, BendSpeed(before, point, after)));
    if (isTaken(point)) clear = distance;
    before = std::exchange(point, after);
  }

  const TrafficNavigation::Crossing crossing = way.NextCrossing();
  // The claim lapses once the car has left the curve or crashed, which lets others in.
  if (m_rightOfWay != crossing.curve || crashed) m_rightOfWay = nullptr;
  // Only the first in a queue asks, or it would wait for a car that is behind it.
  const bool isNext = crossing.curve && crossing.distance < std::min(sight, clear) && !crashed;
  if (isNext && !TakeTurn(crossing, traffic)) {
    m_safeSpeed = std::min(m_safeSpeed, SpeedBefore(crossing.distance - kStopLineGap));
  }
  m_safeSpeed = std::min(m_safeSpeed, SpeedBefore(clear - kStandingGap));
}

bool TrafficAI::TakeTurn(const TrafficNavigation::Crossing& crossing, std::span<TrafficAI* const> traffic) {
  if (m_rightOfWay) return true;
  const TrafficPath& curve = *crossing.curve;
  const auto isInTheWay = [&](const TrafficAI* car) { return car->m_rightOfWay && car->m_rightOfWay->Crosses(curve); };
  if (std::ranges::any_of(traffic, isInTheWay)) return false;

  m_rightOfWay = &curve;
  const float turn = DeltaAngle(HeadingOf(curve.DirectionAt(0)), HeadingOf(curve.DirectionAt(curve.Length())));
  // Reached once per claim, because later calls return at the top.
  if (std::abs(turn) > kTurnAngle) (turn < 0 ? onTurnLeft : onTurnRight).Raise();
  return true;
}

void TrafficAI::Drive(float seconds) {
  m_navigation->Advance();
  float reported = 0;
  onSpeedQuery.Raise(reported);
  m_speed = reported * speedScale;

  const bool braking = crashed || m_safeSpeed < kCrawl || m_speed > m_safeSpeed;
  // Full throttle from 1 m/s below the safe speed, easing off to nothing as it is reached.
  const float throttle = braking ? 0 : Clamp01(m_safeSpeed - m_speed);
  onStep.Raise(Steering(), braking ? 1 : 0, throttle, IsUpsideDown(), seconds);
}

/// Along the arc that meets the way a little ahead.
float TrafficAI::Steering() const {
  const Vec3 aim = m_navigation->PointAhead(kAimDistance + kAimTime * m_speed);
  const Vec3 toAim = Flat(Object().DirectionToLocal(aim - Object().Position()));
  if (toAim.z < 0) return Sign(toAim.x);
  // The arc through a point x aside at distance d has curvature 2x / d²; times the radius at full
  // lock, that is the share of lock to apply. Near the player, an aim 1 m aside and 6 m ahead
  // gives 2 / 37 * 3.3, about 0.18.
  const float curvature = 2 * toAim.x / std::max(LengthSquared(toAim), 1.f);
  return Clamp(curvature * (m_close ? turningRadius : m_speed / (farTurnRate * kDegToRad)), -1, 1);
}

}  // namespace cs
