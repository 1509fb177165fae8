#pragma once

#include "engine/scene/component.h"

namespace cs {

class WheelCollider;

/// Swings the model of a suspension arm with its wheel's travel.
class Quorv1_SuspensionArm : public Component {
 public:
  enum class Axis { X, Y, Z };

  Ref<WheelCollider> wheelcollider;
  Axis axis = Axis::X;
  float offsetAngle = 30;   // degrees
  float angleFactor = 150;  // degrees a metre

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  float Travel() const;

  Quat m_restRotation;
  float totalSuspensionDistance = 0;  // the travel at the start
};

}  // namespace cs
