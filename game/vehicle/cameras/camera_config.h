#pragma once

#include "engine/scene/component.h"

namespace cs {

/// The chase distance and height that suit the car on this object.
class Quorv1_CameraConfig : public Component {
 public:
  bool automatic = true;  // takes both from the size of the car
  float distance = 10;    // metres
  float height = 5;       // metres

  void OnCreate() override;

  /// Hands them to the scene's rig.
  void SetCameraSettings();
  /// Half the longest side of the meshes' bounds; 0 without any.
  static float MaxBoundsExtent(const SceneObject& object);
};

}  // namespace cs
