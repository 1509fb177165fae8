#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace cs {

namespace sim {
class Wheel;
}

/// Grip against slip: it rises to the extremum, then settles on the asymptote.
struct FrictionCurve {
  float extremumSlip = 0.4f, extremumValue = 1;
  float asymptoteSlip = 0.8f, asymptoteValue = 0.5f;
  float stiffness = 1;
};

struct WheelHit {
  Ref<Collider> collider;
  Vec3 point{};
  Vec3 normal{};
  Vec3 forwardDirection{};
  Vec3 sidewaysDirection{};
  float force = 0;  // the tyre's load, newtons
  float forwardSlip = 0;
  float sidewaysSlip = 0;
};

/// A sprung, steered, driven tyre of the body above it. Its object sits at the top of the suspension's travel.
class WheelCollider : public Component {
 public:
  Vec3 center{};
  float radius = 0.33f;
  float mass = 20;
  float dampingRate = 0.25f;
  float suspensionDistance = 0.2f;
  float spring = 40000;                 // N/m
  float damper = 3500;                  // N s/m
  float targetPosition = 0.5f;          // the share of travel at which the car rests
  float forceAppPointDistance = 0.15f;  // above the contact
  FrictionCurve forwardFriction;
  FrictionCurve sidewaysFriction;

  float motorTorque = 0;  // N m
  float brakeTorque = 0;
  float steerAngle = 0;  // degrees

  WheelCollider();
  ~WheelCollider() override;

  float Rpm() const;
  bool IsGrounded() const { return GroundHit().has_value(); }
  /// The contact after the last step.
  const std::optional<WheelHit>& GroundHit() const;
  /// Where the wheel's model belongs: sprung, steered and rolled.
  Pose WorldPose() const;

  int Order() const override { return kFacilityOrder; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<sim::Wheel> m_wheel;
};

}  // namespace cs
