#pragma once

#include "engine/scene/component.h"

namespace cs {

class Camera;
class Quorv1_CarControllerV3;

/// Makes the camera on its object a rear-view mirror, which works while the car can be driven.
class Quorv1_Mirror : public Component {
 public:
  void OnFrame() override;

 private:
  Ref<Camera> m_camera;
  Ref<Quorv1_CarControllerV3> carController;
};

}  // namespace cs
