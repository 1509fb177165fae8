#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace cs {

/// Response curves from an input's magnitude, 0..1, to the output's. Sits on "Main Camera".
class ControlSettings : public Component {
 public:
  static Curve Proportional() { return Curve::Linear({{0, 0}, {1, 1}}); }

  // The helicopter's.
  Curve FORWARD_CURVE = Proportional();
  Curve TURN_CURVE = Proportional();
  Curve STRAFE_CURVE = Proportional();
  Curve THRUST_CURVE = Proportional();
  Curve GYRO_CURVE = Proportional();
  // The car's.
  Curve TURN_CURVE_WHEEL = Proportional();
  Curve TURN_CURVE_TILT = Proportional();
};

}  // namespace cs
