/*
 * Applies tuning to a live car by writing straight into its controller, wheel colliders, lamps and
 * particles. Single numbers go through Tune, which drops what is not finite and clamps the rest,
 * and flags go through Switch; both then call UpdateQuorv. The suspension setters work on an axle,
 * a left and right pair, so that both sides end up alike. The setters do not save what they
 * change; that takes SaveStats.
 */
#include "game/vehicle/tuning/customization.h"

#include "engine/platform/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "game/vehicle/cameras/camera.h"
#include "game/vehicle/visuals/exhaust.h"
#include "game/vehicle/visuals/light.h"
#include "game/vehicle/wheels/wheel_collider.h"

namespace cs {
namespace {

using Car = Quorv1_CarControllerV3;
using Axle = std::array<WheelCollider*, 2>;  // left, right

constexpr int kStockTire = 0;                 // leaves each car the wheels it came with
constexpr float kShortestSuspension = 0.05f;  // metres

// The pointers are borrowed from the car's wheels, so an axle is for use within one call and not
// for keeping.
Axle FrontAxle(const Car& car) {
  return {&car.FrontLeftWheelCollider->wheelCollider(), &car.FrontRightWheelCollider->wheelCollider()};
}

Axle RearAxle(const Car& car) {
  return {&car.RearLeftWheelCollider->wheelCollider(), &car.RearRightWheelCollider->wheelCollider()};
}

// The finite check comes before the clamp, which would otherwise turn an infinity into a limit.
// With SetMaximumSpeed's limits of 10 and 300, 350 becomes 300 and 5 becomes 10. A refused value
// leaves the field alone but still wakes the car.
void Tune(Car& car, float& field, float value, float low = -kInfinity, float high = kInfinity) {
  if (std::isfinite(value)) field = Clamp(value, low, high);
  Quorv1_Customization::UpdateQuorv(car);
}

void Switch(Car& car, bool& field, bool state) {
  field = state;
  Quorv1_Customization::UpdateQuorv(car);
}

// Picks wheels by IsFront from the car's whole list instead of taking an axle pair, so further
// wheels in that list get the camber of their end too.
void SetCambers(Car& car, bool front, float camberAngle) {
  for (const Ref<Quorv1_WheelCollider>& wheel : car.allWheelColliders) {
    if (wheel->IsFront() == front) Tune(car, wheel->camber, camberAngle);
  }
}

// The control runs against the collider's own value: 0.3 is stored as 0.7. A value that is not
// finite stays so after the subtraction, and Tune refuses it.
void SetTargets(Car& car, const Axle& axle, float targetPosition) {
  for (WheelCollider* wheel : axle) Tune(car, wheel->targetPosition, 1 - targetPosition);
}

void SetDistance(Car& car, WheelCollider& wheel, float distance) {
  // This check cannot be left to Tune: NaN > 0 is false, so a NaN would already have become the
  // finite kShortestSuspension by then. A distance of 0 or -1 becomes 0.05, while 0.2 stays.
  if (std::isfinite(distance)) Tune(car, wheel.suspensionDistance, distance > 0 ? distance : kShortestSuspension);
}

/// Changes one value of the left wheel's suspension, and gives the right wheel the same suspension.
void SetSuspension(Car& car, const Axle& axle, float WheelCollider::*field, float value) {
  const auto [left, right] = axle;
  Tune(car, left->*field, value);
  // Tune has left the left wheel alone, but the copying below would still overwrite the right one.
  if (!std::isfinite(value)) return;
  // All three values are copied, not just the changed one, so a right wheel that differed in
  // damper or target position loses that difference when only the spring is set.
  right->spring = left->spring;
  right->damper = left->damper;
  right->targetPosition = left->targetPosition;
}

/// `again` also resets the rig when it already is in that mode.
void UseRig(Quorv1_Camera::CameraMode mode, bool onlyWhenHeld, bool again) {
  // A scene without a camera rig is left as it is. The hold flag is written on each call, even
  // when the mode stays.
  if (const Ref<Quorv1_Camera> rig = FindOfType<Quorv1_Camera>()) {
    if (again || rig->cameraMode != mode) rig->ChangeCamera(mode);
    rig->useOnlyWhenHold = onlyWhenHeld;
  }
}

}  // namespace

void Quorv1_Customization::SetCustomizationMode(const Ref<Car>& car, bool state) {
  if (!car) {
    Log::Error("Player Car is not selected for customization!");
    return;
  }
  // Leaving the mode ends both previews, or smoke and flames would go on once the player drives
  // again. Entering it starts neither.
  if (!state) {
    SetSmokeParticle(*car, false);
    SetExhaustFlame(*car, false);
  }
  car->canControl = !state;
  UseRig(state ? Quorv1_Camera::CameraMode::ORBIT : Quorv1_Camera::CameraMode::TPS, state, /*again=*/true);
}

void Quorv1_Customization::SetSmokeParticle(Car& car, bool state) { car.PreviewSmokeParticle(state); }

void Quorv1_Customization::SetExhaustFlame(Car& car, bool state) {
  // The flag lights nothing by itself: Quorv1_Exhaust::OnFrame reads it each frame and shows the
  // flame while the engine runs.
  car.Object().ForEach<Quorv1_Exhaust>([&](Quorv1_Exhaust& exhaust) { exhaust.previewFlames = state; });
}

void Quorv1_Customization::SetCameraOrbitOnDrag(const PointerEvent& pointerData) {
  // Drag events come in a row, so the rig is not reset when it already orbits; a reset at each
  // event would disturb the drag in progress.
  UseRig(Quorv1_Camera::CameraMode::ORBIT, true, /*again=*/false);
  if (const Ref<Quorv1_Camera> rig = FindOfType<Quorv1_Camera>()) rig->OnDrag(pointerData);
}

void Quorv1_Customization::UpdateQuorv(Car& car) { car.sleepingRigid = false; }

void Quorv1_Customization::SetHeadlightsColor(Car& car, Color color) {
  car.lowBeamHeadLightsOn = true;
  car.Object().ForEach<Quorv1_Light>([&](Quorv1_Light& lamp) {
    if (lamp.lightType == Quorv1_Light::LightType::HeadLight) lamp.Get<Light>()->color = color;
  });
}

void Quorv1_Customization::SetSmokeColor(Car& car, int indexOfGroundMaterial, Color color) {
  for (const Ref<Quorv1_WheelCollider>& wheel : car.allWheelColliders) {
    // The cast makes a negative index huge, so this one test skips a wheel both for -1 and for an
    // index past its last particle system.
    if (std::size_t(indexOfGroundMaterial) >= wheel->allWheelParticles.size()) continue;
    Between<Color>& smoke = wheel->allWheelParticles[indexOfGroundMaterial]->startColor;
    // The smoke keeps its opacity: alpha comes from the low end of the old range, and the alpha of
    // `color` is ignored.
    smoke = color.WithAlpha(smoke.low.a);
  }
}

void Quorv1_Customization::ChangeWheels(Car& car, const Template& wheel) {
  for (const Ref<Quorv1_WheelCollider>& collider : car.allWheelColliders) {
    SceneObject& model = *collider->wheelModel;
    // The old model is hidden and not destroyed, because the new wheel hangs below it and moves
    // with it. Its children, which include a wheel fitted earlier, must be switched off before the
    // new one is added, or that one would be hidden as well.
    if (const Ref<MeshRenderer> renderer = model.Get<MeshRenderer>()) renderer->SetEnabled(false);
    for (SceneObject* child : model.Children()) child->SetActive(false);
    SceneObject& fitted = Instantiate(wheel, model);
    fitted.SetPose(model.WorldPose());
    // Mirrors the wheel on the right side, so that one template serves both sides.
    if (model.LocalPosition().x > 0) fitted.SetLocalScale(fitted.LocalScale() * Vec3(-1, 1, 1));
  }
  UpdateQuorv(car);
}

void Quorv1_Customization::ChangeWheelsFromRes(Car& car, int tire) {
  if (tire == kStockTire) return;
  // Tire 3 is looked up as "tire/Tire3". When there is no such resource, the car keeps its wheels.
  if (const auto wheel = Resources::Find<Template>(Concat("tire/Tire", tire))) ChangeWheels(car, *wheel);
}

void Quorv1_Customization::SetFrontCambers(Car& car, float camberAngle) { SetCambers(car, true, camberAngle); }

void Quorv1_Customization::SetRearCambers(Car& car, float camberAngle) { SetCambers(car, false, camberAngle); }

void Quorv1_Customization::SetFrontSuspensionsTargetPos(Car& car, float targetPosition) {
  SetTargets(car, FrontAxle(car), targetPosition);
}

void Quorv1_Customization::SetRearSuspensionsTargetPos(Car& car, float targetPosition) {
  SetTargets(car, RearAxle(car), targetPosition);
}

void Quorv1_Customization::SetFrontSuspensionsDistances(Car& car, float distance) {
  for (WheelCollider* wheel : FrontAxle(car)) SetDistance(car, *wheel, distance);
}

void Quorv1_Customization::SetRearSuspensionsDistances(Car& car, float distance) {
  for (WheelCollider* wheel : RearAxle(car)) SetDistance(car, *wheel, distance);
  // Extra rear wheels follow the distance; the other rear suspension setters reach just the pair
  // in RearAxle.
  for (const auto& extra : car.ExtraRearWheelsCollider) SetDistance(car, extra->wheelCollider(), distance);
}

void Quorv1_Customization::SetFrontSuspensionsSpringForce(Car& car, float value) {
  SetSuspension(car, FrontAxle(car), &WheelCollider::spring, value);
}

void Quorv1_Customization::SetRearSuspensionsSpringForce(Car& car, float value) {
  SetSuspension(car, RearAxle(car), &WheelCollider::spring, value);
}

void Quorv1_Customization::SetFrontSuspensionsSpringDamper(Car& car, float value) {
  SetSuspension(car, FrontAxle(car), &WheelCollider::damper, value);
}

void Quorv1_Customization::SetRearSuspensionsSpringDamper(Car& car, float value) {
  SetSuspension(car, RearAxle(car), &WheelCollider::damper, value);
}

void Quorv1_Customization::SetDrivetrainMode(Car& car, Car::WheelType mode) {
  car._wheelTypeChoise = mode;
  UpdateQuorv(car);
}

void Quorv1_Customization::SetGearShiftingThreshold(Car& car, float value) {
  Tune(car, car.gearShiftingThreshold, value);
}

void Quorv1_Customization::SetClutchThreshold(Car& car, float value) { Tune(car, car.clutchInertia, value); }

void Quorv1_Customization::SetSteeringSensitivity(Car& car, bool state) {
  Switch(car, car.steerAngleSensitivityAdjuster, state);
}

void Quorv1_Customization::SetCounterSteering(Car& car, bool state) { Switch(car, car.applyCounterSteering, state); }

void Quorv1_Customization::SetNOS(Car& car, bool state) { Switch(car, car.useNOS, state); }

void Quorv1_Customization::SetTurbo(Car& car, bool state) { Switch(car, car.useTurbo, state); }

void Quorv1_Customization::SetUseExhaustFlame(Car& car, bool state) { Switch(car, car.useExhaustFlame, state); }

void Quorv1_Customization::SetRevLimiter(Car& car, bool state) { Switch(car, car.useRevLimiter, state); }

void Quorv1_Customization::SetClutchMargin(Car& car, bool state) { Switch(car, car.useClutchMarginAtFirstGear, state); }

void Quorv1_Customization::SetMaximumSpeed(Car& car, float value) { Tune(car, car.maxspeed, value, 10, 300); }

void Quorv1_Customization::SetMaximumTorque(Car& car, float value) { Tune(car, car.engineTorque, value, 500, 50000); }

void Quorv1_Customization::SetMaximumBrake(Car& car, float value) { Tune(car, car.brakeTorque, value, 0, 50000); }

void Quorv1_Customization::SetTransmission(bool automatic) {
  Quorv1_Settings::Instance()->useAutomaticGear = automatic;
}

void Quorv1_Customization::SetSHStrength(Car& car, float value) {
  // Returning here also keeps a refused value from switching the helper on below, which any finite
  // strength does, even 0.
  if (!std::isfinite(value)) return;
  car.steerHelperLinearVelStrength = car.steerHelperAngularVelStrength = value;
  car.steeringHelper = true;
}

}  // namespace cs
