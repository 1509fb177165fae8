#pragma once

#include <optional>

#include "content/cars/car_model.h"
#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

namespace cs {

class Quorv1_CarControllerV3;

struct DrivableCarOptions {
  bool aiDriven = false;
  std::optional<Color> paint{};  // none: the car's own colour
  bool contactShadow = true;     // off for a car that brings a shadow of its own
  cars::CarLook look{};          // paint and fittings; its kind is not read
};

/// Turns a sleeping root into simulated car `carIndex` (0..9), with its origin on the road under mid-wheelbase: body,
/// box collider, wheels, lamps, exhaust, dents, smoke, marks, sounds and shadow. The visible body is the controller's
/// `chassis`. Name, tag and layer are left to the caller.
Quorv1_CarControllerV3& BuildDrivableCar(SceneObject& root, int carIndex, const DrivableCarOptions& options = {});

}  // namespace cs
