/*
 * Lets the visible body lean apart from the car's rigid body, in one of two ways chosen by
 * dontUseChassisJoint. With a joint, OnFirstFrame leaves copies of the colliders on the car and
 * hangs the body on a jointed mount, and physics does the rest. Without one, OnPhysicsStep works
 * out the lean from the car's turning and writes it as a rotation.
 */
#include "game/vehicle/visuals/chassis.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "game/vehicle/car_controller.h"

namespace cs {
namespace {

constexpr float kLeanRate = 5;      // a second
constexpr float kLargestLean = 3;   // degrees
constexpr float kTopHeaviness = 1;  // metres above the car's centre of mass, which makes the body swing

float Leaned(float lean, float wanted) {
  // With a step of 0.02 s the lean covers a tenth of the way: from 0 towards 8 it reaches 0.8, and
  // it stops at 3.
  return Clamp(Lerp(lean, wanted, kLeanRate * Clock::Delta()), -kLargestLean, kLargestLean);
}

bool IsLeaning(float lean) { return std::isfinite(lean) && !Approximately(lean, 0); }

}  // namespace

void Quorv1_Chassis::OnEnable() {
  if (!QuorvSettings().dontUseChassisJoint) Start(RestartInterpolation());
}

void Quorv1_Chassis::OnFirstFrame() {
  Quorv1_CarControllerV3& car = *Object().GetInParents<Quorv1_CarControllerV3>();
  mainRigid = car.Get<Body>();
  chassisVerticalLean = car.chassisVerticalLean;
  chassisHorizontalLean = car.chassisHorizontalLean;
  if (QuorvSettings().dontUseChassisJoint) return;
  // The colliders go first, while the body still stands in its original place below the car.
  MoveCollidersTo(car.Object());
  HangOnJoint(car.Object());
}

void Quorv1_Chassis::OnPhysicsStep() {
  if (!QuorvSettings().dontUseChassisJoint) return;
  const Vec3 turning = mainRigid->AngularVelocity();
  // Reversing flips the sign, so the same yaw leans the body to the other side.
  const float travel = Sign(Dot(mainRigid->Velocity(), Object().Forward()));
  verticalLean = Leaned(verticalLean, turning.x * chassisVerticalLean);
  horizontalLean = Leaned(horizontalLean, Dot(turning, Object().Up()) * travel * chassisHorizontalLean);
  if (IsLeaning(verticalLean) && IsLeaning(horizontalLean)) {
    Object().SetLocalEulerAngles({verticalLean, Object().LocalRotation().y + turning.z, horizontalLean});
  }
}

/// The car keeps the body's collision shapes while the visible body moves apart.
void Quorv1_Chassis::MoveCollidersTo(SceneObject& car) {
  SceneObject& folder = car.AddChild("Colliders");
  for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>()) {
    const SceneObject& source = collider->Object();
    SceneObject& copy = folder.AddChild(source.Name()).SetTag(source.Tag()).SetLayer(source.Layer());
    // Pose and scale are taken in world space because the copy has another parent than its source.
    copy.SetPose(source.WorldPose());
    copy.SetLocalScale(source.WorldScale());
    collider->CopyTo(copy);
    collider->SetEnabled(false);
    collider->Remove();
  }
}

void Quorv1_Chassis::HangOnJoint(SceneObject& car) {
  SceneObject& mount = Instantiate(QuorvSettings().chassisJoint, car);
  ConfigurableJoint& joint = *mount.Get<ConfigurableJoint>();
  joint.connectedBody = mainRigid;
  joint.autoConnectedAnchor = false;
  Object().SetParent(mount, Keep::Local);
  mount.Get<Body>()->SetCenterOfMass(mainRigid->CenterOfMass() + kUp * kTopHeaviness);
}

Routine Quorv1_Chassis::RestartInterpolation() {
  if (!Get<ConfigurableJoint>()) co_await NextFrame();
  // Looked up after the wait, since OnFirstFrame may not yet have hung the body on its joint when
  // OnEnable runs.
  const Ref<ConfigurableJoint> joint = Object().GetInParents<ConfigurableJoint>();
  if (!joint) co_return;
  // Off for one physics step and then on again, so that smoothing begins anew from where the mount
  // stands now.
  joint->Get<Body>()->interpolate = false;
  co_await NextPhysicsStep();
  joint->Get<Body>()->interpolate = true;
}

}  // namespace cs
