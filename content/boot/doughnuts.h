#pragma once

#include "content/cars/car_model.h"

namespace cs {

/// A car that drifts round the lookout's middle for ever, on opposite lock and trailing smoke. Returns its root.
SceneObject& AddDoughnutCar(const cars::CarLook& look, float startDegrees);

}  // namespace cs
