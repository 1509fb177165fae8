/*
 * Each physics step places the trailer's centre of mass, ties left and right wheels together with
 * anti-roll bars and drives the wheels from the towing car's input. It needs OnFirstFrame to have
 * run, which finds the car and sorts the wheels by side.
 */
#include "game/vehicle/truck_trailer.h"

#include "engine/physics/body.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/wheels/anti_roll.h"

namespace cs {
namespace {

constexpr float kTorqueShare = 0.1f;  // of the car's, for each wheel

}  // namespace

void Quorv1_TruckTrailer::OnFirstFrame() {
  rigid = Get<Body>();
  rigid->interpolate = true;
  carController = Object().GetInParents<Quorv1_CarControllerV3>();
  antiRoll = carController->antiRollFrontHorizontal;
  for (const Ref<WheelCollider>& wheel : wheelColliders) {
    (wheel->Object().LocalPosition().x < 0 ? m_leftWheels : m_rightWheels).push_back(wheel);
  }
  // The hitch and the wheels are built again from where the trailer stands now.
  Object().SetActive(false);
  Object().SetActive(true);
}

void Quorv1_TruckTrailer::OnPhysicsStep() {
  rigid->SetCenterOfMass(LocalCenterOfMass(Object(), *COM));
  // Wheels pair up by their order in the list; one without a partner gets no bar.
  for (std::size_t axle = 0; axle < std::min(m_leftWheels.size(), m_rightWheels.size()); ++axle) {
    ApplyAntiRollBar(*rigid, *m_leftWheels[axle], *m_rightWheels[axle], antiRoll);
  }
  // Gas 0.5, direction -1 and engine torque 1000 give each wheel -50.
  const float drive = carController->_gasInput() * float(carController->direction);
  for (const Ref<WheelCollider>& wheel : wheelColliders) {
    wheel->motorTorque = drive * carController->engineTorque * kTorqueShare;
  }
}

}  // namespace cs
