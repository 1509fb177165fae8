/*
 * Compares how far two suspensions are extended, then pushes the body up at the more compressed
 * wheel and down at the other.
 */
#include "game/vehicle/wheels/anti_roll.h"

#include "engine/physics/body.h"
#include "engine/physics/wheel_collider.h"

namespace cs {
namespace {

/// From 0, fully compressed, to 1, hanging free.
float Travel(const WheelCollider& wheel) {
  const std::optional<WheelHit>& hit = wheel.GroundHit();
  // A hit 0.45 below the wheel's origin, with a radius of 0.35 and a suspension of 0.2, gives 0.5.
  return hit ? (-wheel.Object().PointToLocal(hit->point).y - wheel.radius) / wheel.suspensionDistance : 1;
}

void Lift(Body& body, const WheelCollider& wheel, float force) {
  if (wheel.IsGrounded()) body.AddForceAtPosition(wheel.Object().Up() * force, wheel.Object().Position());
}

}  // namespace

void ApplyAntiRollBar(Body& body, const WheelCollider& first, const WheelCollider& second, float stiffness) {
  if (stiffness == 0) return;
  // Travels of 0.25 and 0.75 with a stiffness of 5000 give -2500, so the first side is lifted by
  // 2500 and the second pressed down by as much. A wheel in the air counts as 1 but gets no push
  // itself.
  const float force = (Travel(first) - Travel(second)) * stiffness;
  Lift(body, first, -force);
  Lift(body, second, force);
}

}  // namespace cs
