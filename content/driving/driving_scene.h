#pragma once

#include <functional>
#include <optional>

#include "engine/scene/template.h"
#include "game/missions/one_mission.h"

namespace cs {

namespace world {
struct Layout;
}

/// A mission that is not in the table. The scene opens on its briefing, and the mission button leads back there.
struct ExtraMission {
  static constexpr int kSpotId = 9;

  OneMission row{};  // its spot is set for it
  Pose start{};
  std::function<void(SceneObject& root)> buildPiece{};
};

struct DrivingSceneOptions {
  enum class Place { Island, Mountains, Highway };

  Place place = Place::Island;
  bool driftWorld = false;  // the island's challenges, drift levels and hidden stars
  bool traffic = true;
  bool trackHub = false;  // a ManageMissionTrack, and no TrackComponents
  /// Another vehicle than the selected car. Its root carries a PlayerVehicle, and is named "Player" for it.
  Template vehicle{};
  /// Adds that vehicle's controls to the control layer, in place of the driving panel.
  std::function<void(SceneObject& controlLayer)> buildControls{};
  std::optional<ExtraMission> extraMission{};
  /// Where the vehicle starts and comes back to, in place of the place's start and its drift tracks' spots.
  std::optional<Pose> home{};
};

/// A whole scene to drive in: the place, the player, the camera, the HUD, the dialogs and the mission hub. It all
/// sleeps until the scene's builder returns, so that may still find any part by name and tune it.
void BuildDrivingScene(const DrivingSceneOptions& options);

/// FreeFlight3, MountainFlight, Highway and TrackOnly, with the resources that they load.
void RegisterDrivingScenes();

}  // namespace cs
