#pragma once

#include "engine/scene/component.h"

namespace cs {

class Body;

/// A developer's read-out of a body's forward speed.
class Speed : public Component {
 public:
  Ref<Body> thisRigidbody;
  float speed = 0;

  void OnFrame() override;
  void OnGui() override;
};

}  // namespace cs
