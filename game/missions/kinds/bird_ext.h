#pragma once

#include "engine/scene/component.h"

namespace cs {

class BirdExt : public Component {
 public:
  void OneMore() {}
  void TouchObject() {}
};

}  // namespace cs
