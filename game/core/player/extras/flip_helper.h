#pragma once

#include "engine/scene/component.h"

namespace cs {

/// Rights the car once it has lain on its roof for a moment.
class FlipHelper : public Component {
 public:
  float MaxFlippedTime = 1.5f;  // seconds

  void OnFrame() override;

 private:
  float m_LastTimeUp = 0;
};

}  // namespace cs
