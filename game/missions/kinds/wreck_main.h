/*
 * Does nothing yet when called: its one method has an empty body.
 */
#pragma once

#include "engine/scene/component.h"

namespace cs {

class WreckMain : public Component {
 public:
  void AttachCar() {}
};

}  // namespace cs
