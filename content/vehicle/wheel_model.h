#pragma once

#include "engine/physics/wheel_collider.h"

namespace cs {

/// Keeps the model on this object where a bare WheelCollider has its wheel.
class WheelModel : public Component {
 public:
  Ref<WheelCollider> wheel;

  void OnLateFrame() override { Object().SetPose(wheel->WorldPose()); }
};

}  // namespace cs
