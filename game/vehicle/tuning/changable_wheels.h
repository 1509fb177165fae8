#pragma once

#include <vector>

#include "game/vehicle/lazy_asset.h"

namespace cs {

/// The asset that lists the wheel models which the tuning panel can fit.
struct Quorv1_ChangableWheels {
  struct ChangableWheels {
    Template wheel;
  };

  static constexpr auto kPath = "QuorvAssets/Quorv_ChangableWheels";
  /// Null while the resource is missing.
  static const std::shared_ptr<Quorv1_ChangableWheels>& Instance() { return LoadOnce(instance, kPath); }

  std::vector<ChangableWheels> wheels;

 private:
  static inline RunState<std::shared_ptr<Quorv1_ChangableWheels>> instance;
};

}  // namespace cs
