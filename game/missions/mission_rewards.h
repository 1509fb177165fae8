#pragma once

#include "game/missions/one_mission.h"

namespace cs {

/// The drift points that a row asks for one, two or three stars.
float GoalForStars(const OneMission& row, int stars);
/// The coins that it pays for them, before rounding.
float PrizeForStars(const OneMission& row, int stars);

}  // namespace cs
