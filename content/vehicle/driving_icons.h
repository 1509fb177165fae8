#pragma once

#include "engine/render/texture.h"

/// Pictures for the driving controls; white, unless they are pictures in their own right.
namespace cs::driving_icons {

Sprite GasPedal();
Sprite BrakePedal();
Sprite Handbrake();
/// Points right.
Sprite Arrow();
Sprite SteeringWheel();

}  // namespace cs::driving_icons
