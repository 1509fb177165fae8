#pragma once

#include "engine/scene/component.h"

namespace cs {

/// Marks where on a car the rig sits for the view over the bonnet.
class Quorv1_HoodCamera : public Component {
 public:
  void OnFirstFrame() override { FixShake(); }

  /// Restarts the interpolation of a mount that rides on a body of its own.
  void FixShake();

 private:
  Routine RestartInterpolation();
};

/// Marks where on a car the rig sits for the view along a wheel.
class Quorv1_WheelCamera : public Component {};

}  // namespace cs
