#include "content/kinds/helicopter/heli_variants.h"

#include "content/driving/effects.h"
#include "content/kinds/helicopter/heli_actors.h"
#include "content/kinds/kind_actors.h"
#include "content/kinds/kind_pieces.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/sound/sounds.h"
#include "content/world/layout.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/player/helicopter/helicopter_effects.h"
#include "game/missions/actors/ai_main.h"
#include "game/missions/actors/boat_move.h"
#include "game/missions/actors/man_brain.h"
#include "game/missions/actors/wolf_one.h"
#include "game/missions/kinds/rescue_heli.h"
#include "game/missions/kinds/tempest.h"
#include "game/missions/kinds/truck_main.h"

namespace cs::heli_variants {
namespace {

/// Scrapes and rings when the helicopter hits its wheelhouse.
BoatMove& AddWorkBoat(SceneObject& parent, const Pose& pose, const Ref<AIChecks>& route) {
  SceneObject& boat = parent.AddChild("Boat", pose.position + kUp * BoatMove::kHullHeight, pose.rotation);
  boat.Add<Body>().kinematic = true;
  MeshBuilder hull;
  hull.Tint(palette::kNavy).TaperedBox({0, -1.6f, 0}, {4.5f, 14}, {6, 16}, 1.6f);
  hull.Tint(kWhite).Box({0, 0.05f, 0}, {6, 0.1f, 16});
  boat.Add<MeshRenderer>(hull.Build(), materials::Matte());
  boat.Add<BoxCollider>(Vec3(6, 1.8f, 16), Vec3(0, -0.8f, 0));
  AddSound(boat, sounds::BoatEngine(), 0.5f).loop = true;

  SceneObject& house = boat.AddChild("Wheelhouse", {0, 0, -5.5f});
  house.Add<MeshRenderer>(MeshBuilder().Tint(kWhite).Box({0, 1.2f, 0}, {3.6f, 2.4f, 3}).Build(), materials::Matte());
  house.Add<BoxCollider>(Vec3(3.6f, 2.4f, 3), Vec3(0, 1.2f, 0));
  house.Add<HeliScratch>().myAudio = AddSound(house, sounds::Grind());

  auto& move = boat.Add<BoatMove>();
  move.firstCheck = route;
  move.MAXSPEED = 4;
  move.MAXTURN = 8;
  move.watterEffect = parent.AddChild("BowWave");
  return move;
}

/// The plate on the deck, which carries the kind.
TruckMain& AddDeckPad(SceneObject& piece, const Ref<SceneObject>& mark, const Pose& base) {
  SceneObject& pad = kinds::MissionObject(piece);
  pad.SetPosition(mark->Position());
  pad.Add<Body>().kinematic = true;
  pad.Add<BoxCollider>(Vec3(5, 0.3f, 6));
  pad.Add<BoxCollider>(Vec3(14, 8, 16), Vec3(0, 4, 0)).isTrigger = true;
  MeshBuilder mesh;
  mesh.Tint(palette::kGraphite).Box({0, 0, 0}, {5, 0.3f, 6});
  mesh.Tint(palette::kYellow).Torus({0, 0.16f, 0}, 2.1f, 0.1f, 24, 4);
  mesh.Tint(kWhite).Box({0, 0.16f, 0}, {0.3f, 0.02f, 2.2f}).Box({0, 0.16f, 0}, {1.6f, 0.02f, 0.3f});
  pad.Add<MeshRenderer>(mesh.Build(), materials::Matte());
  auto& truck = pad.Add<TruckMain>();
  truck.myTruckPad = mark;
  AddSound(pad, sounds::EngineOn(sounds::Voice::Four), 0.6f);
  truck.CameraFirstPos = pad.AddChild("CameraFirstPos", Vec3(-20, 12, -20));
  truck.ForcePositionCopter = piece.AddChild("ForcePositionCopter", base.position, base.rotation);
  return truck;
}

/// On the phone still, pacing between two spots.
void AddDeckhand(SceneObject& piece, Vec3 ground) {
  SceneObject& hand = heli_actors::AddBystander(piece, kinds::Ground(ground), 250, true);
  hand.Add<ManAnim>();
  auto& there = hand.AddChild("Pace", kinds::Ground(ground + Vec3(0, 0, 4))).Add<ManCheck>();
  auto& here = hand.AddChild("Pace", hand.Position()).Add<ManCheck>();
  here.nextId = there;
  there.nextId = here;
}

}  // namespace

void BuildBoatLanding(SceneObject& piece, const Pose& base) {
  const world::Sites& sites = world::Island().sites;
  SceneObject& convoy = piece.AddChild("Convoy");
  constexpr float kRadius = 55, kTurns = 1.5f;
  std::vector<Vec3> way;
  for (float angle = 0; angle < kTurns * 360; angle += 10)
    way.push_back(sites.openWater.centre + Euler(0, angle, 0) * Vec3(kRadius, 0, 0));
  BoatMove& boat = AddWorkBoat(convoy, {way.front(), {}}, kinds::AddRoute(convoy, way, 20));
  TruckMain& truck = AddDeckPad(piece, boat.Object().AddChild("TruckPad", {0, 0.25f, 2.5f}), base);
  truck.myBoat = boat;
  truck.isBoat = true;
  AddDeckhand(piece, sites.quay.centre - Vec3(0.3f * sites.quay.size.x, 0, 0));
}

void AddStorm(SceneObject& piece) {
  SceneObject& mission = *piece.FindChild("Mission");
  auto& storm = mission.Add<TempestSimple>();
  storm.myMission = mission.Get<RescueHeli>();
}

void AddGoose(SceneObject& piece) {
  SceneObject& mission = *piece.FindChild("Mission");
  const std::vector<Ref<WolfCheck>> route = mission.GetAllInChildren<WolfCheck>(Include::Inactive);
  const std::vector<Ref<WolfOne>> herd = mission.GetAllInChildren<WolfOne>(Include::Inactive);
  const Ref<SceneObject> halfway = mission.AddChild("BirdLanding", route[route.size() / 2]->Object().Position());
  const Ref<SceneObject> pen = mission.AddChild("BirdPen", route.back()->Object().Position());
  heli_actors::AddBird(mission, herd.back()->Object().Position() + Vec3(3, 0, 2), 40, 0, halfway, pen);
}

}  // namespace cs::heli_variants
