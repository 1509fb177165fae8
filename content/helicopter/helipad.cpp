#include "content/helicopter/helipad.h"

#include "content/driving/driving_scene.h"
#include "content/helicopter/helicopter_panel.h"
#include "content/helicopter/player_helicopter.h"
#include "content/world/layout.h"
#include "content/world/world.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/core/player/helicopter/copter_physique.h"
#include "game/core/player/helicopter/player_move_copter2.h"

namespace cs {
namespace {

constexpr float kPadHeading = 200;  // degrees: the nose towards the sea, the city on the right

Pose PadPose() { return {world::Island().sites.helipad.centre + kUp * 0.05f, Euler(0, kPadHeading, 0)}; }

void BuildHelipad() {
  BuildDrivingScene({
      .driftWorld = false,
      .vehicle = PlayerHelicopter(),
      .buildControls =
          [](SceneObject& layer) { BuildHelicopterPanel(layer, ControlsOf(*FindOn<PlayerMoveCopter2>("Player"))); },
      .home = PadPose(),
  });
  FitCameraToHelicopter();
}

void BuildOlderHelipad() {
  BuildDrivingScene({
      .driftWorld = false,
      .vehicle = OlderPlayerHelicopter(),
      .buildControls =
          [](SceneObject& layer) { BuildHelicopterPanel(layer, ControlsOf(*FindOn<PlayerMoveCopter>("Player"))); },
      .home = PadPose(),
  });
  FitCameraToHelicopter();
}

}  // namespace

void RegisterHelicopterScenes() {
  Scenes::Register({"Helipad", Scenes::kNoIndex, BuildHelipad, world::PrepareIsland});
  Scenes::Register({"Helipad/Older", Scenes::kNoIndex, BuildOlderHelipad, world::PrepareIsland});
}

}  // namespace cs
