#pragma once

#include "content/world/layout.h"
#include "tests/play/player.h"

namespace cs {

/// A drift mission under way: the track that its briefing named and the laps it asked for.
struct MissionRun {
  const world::Track* track = nullptr;
  int laps = 1;
  float seconds = 0;  // to finish them
};

/// In free roam, opens the mission from the list and starts it from its briefing.
MissionRun LaunchMission(Player& player, int mission);
/// Drifts round the track until the mission has a result.
void DriveLaps(Player& player, const MissionRun& run);
/// From an older kind's briefing: Go, the fly-by skipped where the kind has one, and the 3-2-1-Go that holds the
/// vehicle.
void StartOlderKind(Player& player);

}  // namespace cs
