#pragma once

namespace cs {

struct InitMissions {
  /// Fills Config::AllMissions with the 24 drift-track missions.
  static void setAllMissions();
};

}  // namespace cs
