#pragma once

#include <span>
#include <string>

#include "game/missions/one_mission.h"

namespace cs {

/// The row type of `SanglierMain`, which has no constant of its own and which nothing else tests.
inline constexpr int kSanglierType = 48;

/// One older mission kind: which row type selects it, and what the briefing and the win dialog tell of it.
struct OlderKind {
  enum class Vehicle { kCar, kHelicopter, kEither };

  int type = 0;  // a Config::MissionType
  const char* className = "";
  Vehicle vehicle = Vehicle::kCar;
  const char* goal = "";  // the briefing's objective, without the prize
  /// What the given number of stars takes, for the win dialog; null where the kind has no rule of its own.
  std::string (*starGoal)(const OneMission& row, int stars) = nullptr;
  /// The briefing's facts: a time limit, laps, racers; null for none.
  std::string (*facts)(const OneMission& row) = nullptr;
};

/// Every older kind, by type; `SanglierMain` has none of its own and sits at the end.
std::span<const OlderKind> OlderKinds();
/// Null for a type that no older kind has, such as the drift track's.
const OlderKind* OlderKindOf(int type);

}  // namespace cs
