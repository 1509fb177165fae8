#pragma once

#include "content/cars/car_model.h"

namespace cs {

/// Makes the model's head, brake, reverse and indicator lamps follow the car above it.
void AddCarLamps(const cars::CarModel& model, const cars::CarLayout& layout);

}  // namespace cs
