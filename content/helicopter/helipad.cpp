/*
 * Sets up two scenes on the island's helipad, one for each kind of player helicopter. Both
 * builders hand BuildDrivingScene a vehicle template, a home pose and a function that makes the
 * controls, then refit the camera. The controls find their pilot by the object name "Player", so
 * the template's name and its pilot component must match the lookup.
 */
#include "content/helicopter/helipad.h"

#include "content/driving/driving_scene.h"
#include "content/driving/effects.h"
#include "content/helicopter/helicopter_panel.h"
#include "content/helicopter/player_helicopter.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/sound/sounds.h"
#include "content/world/layout.h"
#include "content/world/world.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/core/layers.h"
#include "game/core/player/helicopter/copter_physique.h"
#include "game/core/player/helicopter/helicopter_effects.h"
#include "game/core/player/helicopter/player_move_copter2.h"

namespace cs {
namespace {

constexpr float kPadHeading = 200;  // degrees: the nose towards the sea, the city on the right

// An offset along the world's axes, not turned by the pad's heading. With half the hangar's width
// of 7, the door wall stands 19 m from the pad's centre.
constexpr Vec3 kHangarFromPad{-26, 0, -6};  // ahead on the right, its doors towards the pad
constexpr Vec3 kHangarSize{14, 12, 20};

Pose PadPose() { return {world::Island().sites.helipad.centre + kUp * 0.05f, Euler(0, kPadHeading, 0)}; }

/// A shed beside the pad that a careless pilot scrapes the rotor on: it grinds and sparks, and only a hard hit wrecks.
void AddHangar() {
  const float x = kHangarSize.x / 2, z = kHangarSize.z / 2;
  MeshBuilder shed;
  shed.Tint(palette::kSteel).Block({}, kHangarSize);
  shed.Tint(palette::kSlate).GableRoof({0, kHangarSize.y, 0}, {kHangarSize.x + 0.6f, 2.2f, kHangarSize.z + 0.6f});
  // The doors stand 0.02 proud of the wall and the yellow strip 0.03, so that the overlapping
  // faces do not flicker.
  shed.Tint(palette::kGraphite).Panel({x + 0.02f, 4, 0}, {kHangarSize.z - 4, 8}, kRight);
  shed.Tint(palette::kYellow).Panel({x + 0.03f, 0.15f, 0}, {kHangarSize.z - 3, 0.3f}, kRight);
  shed.Tint(palette::kWindow).Panel({-x - 0.02f, 9, z * 0.4f}, {3, 1.2f}, -kRight);

  const Vec3 at = world::Island().sites.helipad.centre + kHangarFromPad;
  SceneObject& hangar = SceneObject::Create("Hangar", at);
  hangar.Add<MeshRenderer>(shed.Build(), materials::Matte());
  // The box is 12 + 1.5 = 13.5 high and centred at 6.75, so it starts at the ground and takes in
  // the lower part of the 2.2 high gable.
  hangar.Add<BoxCollider>(kHangarSize + Vec3(0, 1.5f, 0), Vec3(0, (kHangarSize.y + 1.5f) / 2, 0));
  hangar.Add<HeliScratch>().myAudio = AddSound(hangar, sounds::Grind());
  hangar.SetLayerOfAll(Layer::World);
}

void BuildHelipad() {
  BuildDrivingScene({
      .driftWorld = false,
      .vehicle = PlayerHelicopter(),
      .buildControls =
          [](SceneObject& layer) { BuildHelicopterPanel(layer, ControlsOf(*FindOn<PlayerMoveCopter2>("Player"))); },
      .home = PadPose(),
  });
  AddHangar();
  // Comes after BuildDrivingScene, as it looks up the scene's "Main Camera" and changes it.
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
  // PrepareIsland goes with both scenes, since their builders read the pad's place from
  // world::Island().
  Scenes::Register({"Helipad", Scenes::kNoIndex, BuildHelipad, world::PrepareIsland});
  Scenes::Register({"Helipad/Older", Scenes::kNoIndex, BuildOlderHelipad, world::PrepareIsland});
}

}  // namespace cs
