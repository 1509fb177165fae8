/*
 * Raises a row's base goal and base prize by the percentage for the stars, with nothing added for
 * one star.
 */
#include "game/missions/mission_rewards.h"

namespace cs {
namespace {

float BonusPercent(const OneMission& row, int stars) { return stars == 3 ? row.star3 : stars == 2 ? row.star2 : 0; }

}  // namespace

// A star1 of 1000 and star3 of 50 ask 1500 points.
float GoalForStars(const OneMission& row, int stars) { return row.star1 + row.star1 * BonusPercent(row, stars) / 100; }

float PrizeForStars(const OneMission& row, int stars) {
  return BonusPercent(row, stars) * float(row.coin) / 100 + float(row.coin);
}

}  // namespace cs
