/*
 * Ties the scene's wheel component to the simulated wheel it owns, which enters and leaves the
 * simulation as the component is enabled and disabled and supplies its readings.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/sim/wheel.h"

namespace cs {

WheelCollider::WheelCollider() : m_wheel(std::make_unique<sim::Wheel>(*this)) {}
// Defined here because unique_ptr needs the complete sim::Wheel to delete it.
WheelCollider::~WheelCollider() = default;

void WheelCollider::OnEnable() { m_wheel->Enter(); }
void WheelCollider::OnDisable() { m_wheel->Leave(); }

float WheelCollider::Rpm() const { return m_wheel->spin * 60 / kTwoPi; }
const std::optional<WheelHit>& WheelCollider::GroundHit() const { return m_wheel->hit; }

Pose WheelCollider::WorldPose() const {
  // Off the ground the wheel hangs at full travel. An extension of 0.25 with 0.2 of travel also
  // gives 0.2.
  const float drop = IsGrounded() ? Clamp(m_wheel->extension, 0, suspensionDistance) : suspensionDistance;
  return {Object().PointToWorld(center) - Object().Up() * drop,
          Object().Rotation() * Euler(m_wheel->roll * kRadToDeg, steerAngle, 0)};
}

}  // namespace cs
