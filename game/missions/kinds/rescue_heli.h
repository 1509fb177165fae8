#pragma once

#include "engine/scene/component.h"

namespace cs {

class RescueHeli : public Component {
 public:
  void EnterLadderCheck() {}
  void SafeInCopter() {}
  void DeathMan() {}
};

}  // namespace cs
