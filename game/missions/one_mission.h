#pragma once

#include <string>

namespace cs {

/// One row of the mission table. The older kinds use the star and option fields as their own thresholds.
struct OneMission {
  int Id = 1;
  int Type = 0;
  float star3 = 0;  // percent above the goal for three stars, and the prize's bonus for them
  float star2 = 0;
  float star1 = 0;  // the goal in drift points
  float opt1 = 0;   // laps
  float opt2 = 0;   // seconds
  float opt3 = 0;   // not 0: the car can be wrecked
  std::string line1;
  int coin = 0;
  int spotId = 0;
  bool traffic = false;
};

struct OneLabel {
  std::string Text;
  std::string Tag;
};

}  // namespace cs
