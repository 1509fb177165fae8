#pragma once

#include "engine/scene/component.h"

namespace cs {

/// Marks a ring of a Beacon.
class BeaconRing : public Component {};

/// A column of rings that stream down on a destination.
class Beacon : public Component {
 public:
  float minY = 0, maxY = 100;  // world heights
  float Speed = 200;           // metres a second

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  std::vector<Ref<BeaconRing>> allRing;
};

}  // namespace cs
