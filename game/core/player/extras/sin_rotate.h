#pragma once

#include "engine/scene/component.h"

namespace cs {

/// Swings its object's heading to and fro.
class SinRotate : public Component {
 public:
  float HzX = 1;     // radians a second
  float DistX = 45;  // degrees each way

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  float Init = 0;
  float timeX = 0;
};

}  // namespace cs
