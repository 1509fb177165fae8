/*
 * Registers in its own Config field, leaving instance untouched, and can respawn the car at the
 * pose remembered for the briefing.
 */
#include "game/missions/manage_mission_track.h"

#include "game/core/config.h"

namespace cs {

void ManageMissionTrack::Register() { Config::myMissionManagerTrack = this; }

Pose ManageMissionTrack::RespawnPose(const Ref<StartMission>& spawn, bool spawnLastPos) const {
  return spawnLastPos ? Pose{lastPos, lastRot} : ManageMission::RespawnPose(spawn, false);
}

}  // namespace cs
