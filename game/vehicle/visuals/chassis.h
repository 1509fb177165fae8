#pragma once

#include "game/vehicle/settings.h"

namespace cs {

class Body;

/// Lets a car's visible body lean: on a sprung joint, or by its turning alone when the settings want no joint.
class Quorv1_Chassis : public Component, private ReadsVehicleSettings {
 public:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 private:
  void MoveCollidersTo(SceneObject& car);
  void HangOnJoint(SceneObject& car);
  Routine RestartInterpolation();

  Ref<Body> mainRigid;
  float chassisVerticalLean = 4, chassisHorizontalLean = 4;  // degrees for each rad/s
  float verticalLean = 0, horizontalLean = 0;                // degrees
};

}  // namespace cs
