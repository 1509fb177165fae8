#pragma once

#include "tests/play/player.h"

namespace cs {

/// Backs out of whatever greets the player in the main menu, until the home screen takes taps.
void ReachHomeScreen(Player& player);

}  // namespace cs
