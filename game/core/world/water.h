#pragma once

#include "engine/scene/component.h"

namespace cs {

/// A trigger, such as a tunnel's, inside which the water above does not count.
class WaterExcept : public Component {
 public:
  bool exceptWater = false;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  int nbCol = 0;
};

/// Water that throws spray at the car's "SlipWaterL" and "SlipWaterR" sensors and drowns it at its "TopWater" one.
class WaterTop : public Component {
 public:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  bool Counts(const Collider& other) const;

  Ref<WaterExcept> myTunnel;  // optional, among the children
  int nbColL = 0, nbColR = 0;
};

/// Water that drowns the car at a touch, in any state.
class WaterOff : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace cs
