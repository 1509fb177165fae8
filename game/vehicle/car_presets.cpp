/*
 * Pushes a car's handling fields towards the behaviour type chosen in the shared settings. Numeric
 * fields are mostly clamped, so a tuned value that already fits survives, while the helper
 * switches are simply overwritten. The former values are not kept, so changing to another type
 * does not bring them back, and Custom leaves the car as it is.
 */
#include "game/vehicle/car_controller.h"

namespace cs {
namespace {

using Car = Quorv1_CarControllerV3;

// The upper bound is applied last and wins when the bounds cross.
void Limit(float& value, float low, float high = kInfinity) { value = std::min(std::max(value, low), high); }

void StiffenAntiRoll(Car& car, float least) {
  Limit(car.antiRollFrontHorizontal, least);
  Limit(car.antiRollRearHorizontal, least);
}

void KeepLockAtSpeed(Car& car, float leastLock) {
  Limit(car.highspeedsteerAngle, leastLock, 50);
  // A car with maxspeed 80 gets Limit(x, 100, 80): the floor lifts 50 to 100, then the cap brings
  // it to 80.
  Limit(car.highspeedsteerAngleAtspeed, 100, car.maxspeed);
}

/// What SemiArcade and Fun share: strong helpers in place of the electronic aids, and quick shifts.
void MakeArcade(Car& car) {
  car.steeringHelper = car.tractionHelper = true;
  car.ABS = car.TCS = car.ESP = false;
  Limit(car.steerHelperLinearVelStrength, 0.5f, 1);
  car.steerHelperAngularVelStrength = 1;
  Limit(car.gearShiftingDelay, 0, 0.1f);
}

}  // namespace

void Quorv1_CarControllerV3::ApplyBehaviorPreset() {
  using enum Quorv1_Settings::BehaviorType;
  switch (QuorvSettings().behaviorType) {
    case Simulator:
      StiffenAntiRoll(*this, 1000);
      break;
    case Racing:
      StiffenAntiRoll(*this, 10000);
      steeringHelper = tractionHelper = true;
      Limit(steerHelperLinearVelStrength, 0.25f, 1);
      Limit(steerHelperAngularVelStrength, 0.25f, 1);
      Limit(tractionHelperStrength, 0.25f, 1);
      break;
    case SemiArcade:
      StiffenAntiRoll(*this, 10000);
      MakeArcade(*this);
      Limit(tractionHelperStrength, 0.25f, 1);
      break;
    case Drift:
      StiffenAntiRoll(*this, 50000);
      steeringHelper = ESP = false;
      tractionHelper = ABS = TCS = true;
      Limit(tractionHelperStrength, 0.5f, 1);
      Limit(gearShiftingDelay, 0, 0.15f);
      // A floor only: 1500 becomes 2000, while 3000 stays.
      Limit(engineTorque, 2000);
      KeepLockAtSpeed(*this, 40);
      break;
    case Fun:
      StiffenAntiRoll(*this, 20000);
      MakeArcade(*this);
      KeepLockAtSpeed(*this, 30);
      break;
    case Custom:
      break;
  }
}

}  // namespace cs
