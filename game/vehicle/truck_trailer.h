#pragma once

#include "engine/scene/component.h"

namespace cs {

class Body;
class Quorv1_CarControllerV3;
class WheelCollider;

/// A trailer below the car that tows it, with anti-roll bars and a share of the car's drive.
class Quorv1_TruckTrailer : public Component {
 public:
  Ref<SceneObject> COM;
  std::vector<Ref<WheelCollider>> wheelColliders;  // as many on the left as on the right

  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 private:
  Ref<Body> rigid;
  Ref<Quorv1_CarControllerV3> carController;
  float antiRoll = 50000;  // the car's, from the first frame
  std::vector<Ref<WheelCollider>> m_leftWheels, m_rightWheels;
};

}  // namespace cs
