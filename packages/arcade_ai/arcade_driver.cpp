/*
 * Drives a body round a circuit, one physics step at a time. A step moves the current waypoint on,
 * turns the body towards a point further along, then pushes it towards a speed that suits the bend
 * ahead. The waypoint goes first because the rest measure from it.
 */
#include "packages/arcade_ai/arcade_driver.h"

#include "engine/physics/body.h"
#include "engine/scene/clock.h"
#include "packages/arcade_ai/waypoint_circuit.h"

namespace cs {
namespace {

constexpr float kSteerGain = 3.5f;    // radians a second, for each radian off course
constexpr float kMaxTurnRate = 1.6f;  // radians a second
constexpr float kLeanSpeed = 6;

}  // namespace

void ArcadeDriver::OnFirstFrame() {
  m_body = Get<Body>();
  if (circuit) m_waypoint = circuit->Nearest(Object().Position());
}

void ArcadeDriver::OnPhysicsStep() {
  if (!circuit) return;
  m_waypoint = circuit->Advance(m_waypoint, Object().Position());
  Steer(circuit->Ahead(m_waypoint, lookAhead) - Object().Position());
  Push();
  if (model) LeanModel();
}

void ArcadeDriver::Steer(Vec3 towards) {
  const float offCourse = DeltaAngle(HeadingOf(Object().Forward()), HeadingOf(towards)) * kDegToRad;
  // The turn rate reaches its limit at 1.6 / 3.5 = 0.457 radians, about 26 degrees off course.
  // Setting the velocity outright also replaces any spin from a collision.
  m_body->SetAngularVelocity(kUp * Clamp(kSteerGain * offCourse, -kMaxTurnRate, kMaxTurnRate));
}

float ArcadeDriver::WantedSpeed() const {
  const Vec3 here = circuit->Ahead(m_waypoint, 0);
  const Vec3 soon = circuit->Ahead(m_waypoint, lookAhead);
  const Vec3 later = circuit->Ahead(m_waypoint, 2 * lookAhead);
  // Radians turned per metre. Sideways acceleration is speed squared times curvature, hence the
  // root below: 30 degrees over 12 m is 0.0436, and a cornering of 6 then allows about 11.7 m/s. A
  // straight has 0 and must skip the division.
  const float curvature = AngleBetween(Flat(soon - here), Flat(later - soon)) * kDegToRad / lookAhead;
  return curvature > 0 ? std::min(topSpeed, std::sqrt(cornering / curvature)) : topSpeed;
}

void ArcadeDriver::Push() {
  const Vec3 velocity = Object().DirectionToLocal(m_body->Velocity());
  // Full push or full braking when more than 1 m/s off the wanted speed, and proportional within
  // that.
  const float throttle = Clamp(WantedSpeed() - velocity.z, -1, 1);
  m_body->AddRelativeForce({-grip * velocity.x, 0, acceleration * throttle}, ForceMode::Acceleration);
}

void ArcadeDriver::LeanModel() {
  const Vec3 road = Normalized(circuit->Ahead(m_waypoint, lookAhead / 3) - circuit->Ahead(m_waypoint, 0));
  // The direction has length 1, so its y is the sine of the slope.
  const Quat lean = Euler(-std::asin(road.y) * kRadToDeg, 0, 0);
  model->SetLocalRotation(Slerp(model->LocalRotation(), lean, kLeanSpeed * Clock::Delta()));
}

}  // namespace cs
