#pragma once

#include "game/missions/manage_mission.h"

namespace cs {

/// The hub of a scene that has only closed tracks, and no drift world.
class ManageMissionTrack : public ManageMission {
 protected:
  void Register() override;
  void AnnouncePlay() override {}
  bool ManagesTraffic() const override { return true; }
  std::string PiecePath(int spotId) const override { return TrackPiecePath(spotId); }
  Ref<TrackComponents> DriftWorld() const override { return {}; }
  Pose RespawnPose(const Ref<StartMission>& spawn, bool spawnLastPos) const override;
};

}  // namespace cs
