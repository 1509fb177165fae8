#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace cs {

/// The ten cars of the open world, each as the save record has it painted and fitted.
std::vector<Template> FreeRoamCars();

/// What follows the player's car about without being part of it: "OmbrePlane" and "SlipWater".
void BuildCarCompanions();

}  // namespace cs
