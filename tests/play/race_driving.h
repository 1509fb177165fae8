#pragma once

#include <vector>

#include "tests/play/pilot.h"

namespace cs {

class Car;
class GameManager;

/// The race that is running; the test fails without one.
GameManager& RunningRace();
/// The car has been knocked out: it stands where it dropped out, off the race's list.
bool KnockedOut(const Car& car);
/// The track's line as a driver learns it: its waypoints round from the lap line, and a little way over it.
std::vector<Vec3> Lap();
/// Waits out the countdown until the cars may go.
[[nodiscard]] testing::AssertionResult WaitForTheStart(Player& player);
/// Drives the laps with the arrow keys, flat out, easing off where the line bends.
[[nodiscard]] testing::AssertionResult DriveLaps(Player& player, int count, float seconds = 240);
/// Drives the race's laps too slowly to win: a careful driver at a third of the car's speed.
[[nodiscard]] testing::AssertionResult Dawdle(Player& player);

}  // namespace cs
