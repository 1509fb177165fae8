#pragma once

#include "engine/scene/component.h"

namespace cs {

/// The message of the refuel pause, which removes itself.
class NoFuel : public Component {
 public:
  static constexpr float kLifetime = 1.8f;

  void OnFirstFrame() override { Object().Destroy(kLifetime); }
};

}  // namespace cs
