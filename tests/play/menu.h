#pragma once

#include "tests/play/player.h"

namespace cs {

/// Backs out of whatever greets the player in the main menu, until the home screen takes taps.
void ReachHomeScreen(Player& player);

/// In the workshop, from the walker's spot up to the car ahead and in at its door.
void GetIntoTheFirstCar(Player& player);

}  // namespace cs
