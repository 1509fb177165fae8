#pragma once

#include <string>

#include "engine/scene/component.h"

namespace cs {

class Animator;
class Quorv1_CarControllerV3;

/// Tells the driver figure's animator what the car on this object is doing.
class Quorv1_CharacterController : public Component {
 public:
  Ref<Animator> animator;  // empty: the first one below this object
  std::string driverSteeringParameter, driverShiftingGearParameter, driverDangerParameter, driverReversingParameter;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  Ref<Quorv1_CarControllerV3> carController;
  float steerInput = 0;
  float impactInput = 0, gearInput = 0;  // 1 at the event, then fading
  bool reversing = false;
};

}  // namespace cs
