#pragma once

#include "content/cars/car_layout.h"

namespace cs::dev {

/// The entries of a dropdown of the player's cars.
inline std::vector<std::string> CarNames() {
  std::vector<std::string> names;
  for (int index = 0; index < cars::kPlayerCarCount; ++index) names.push_back(cars::LayoutOf(cars::Kind(index)).name);
  return names;
}

}  // namespace cs::dev
