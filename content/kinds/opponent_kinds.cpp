/*
 * Describes three mission kinds and registers them, each as a settings row, a start pose and a
 * build function. Start poses are worked out during registration, so the island's roads and tracks
 * must be available by then. The build functions receive the piece object later and hang the
 * mission component and its props beneath it. Demolition adds no targets of its own and relies on
 * the traffic flag in its registration.
 */
#include "content/cars/car_layout.h"
#include "content/driving/effects.h"
#include "content/kinds/kind_actors.h"
#include "content/kinds/kind_pieces.h"
#include "content/kinds/kind_scene.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/sound/sounds.h"
#include "content/world/layout.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/config.h"
#include "game/missions/actors/ai_main.h"
#include "game/missions/kinds/demolition_car.h"
#include "game/missions/kinds/demolition_count.h"
#include "game/missions/kinds/noescape_main.h"

namespace cs {
namespace {

using world::District;

const world::Track& TrackIn(District district) { return world::Island().TrackOf(district); }

/// Three gangsters flee round the speedway, one after the other; each gets away at the far end of its lap.
void BuildNoEscape(SceneObject& piece) {
  auto& mission = kinds::AddMission<NoescapeMain>(piece);
  AddSound(mission.Object(), sounds::Explosion());
  // The callback receives the AIMain of a gangster's car and puts a NoEscapeOne on the same
  // object, which ties the shared gangster set-up to this kind.
  kinds::AddGangsters(piece, piece.AddChild("Gangsters"), [](AIMain& car) { car.Object().Add<NoEscapeOne>(); });
}

/// In the right-hand lane halfway down the longest street, where the city's traffic is all round.
Pose CityStart() {
  // Scans for the longest road of kind Street; the strict comparison keeps the first of two equal
  // ones. The result is dereferenced below, so the island must have at least one street.
  const world::Road* longest = nullptr;
  for (const world::Road& road : world::Island().roads) {
    if (road.kind != world::RoadKind::Street) continue;
    if (!longest || road.line.Length() > longest->line.Length()) longest = &road;
  }
  const float along = 0.5f * longest->line.Length();
  // Sideways offsets count from the centre line, positive to the right. On a road 12 wide the
  // right half runs from 0 to 6, and a quarter of the width, 3, is its middle.
  return {longest->line.PointAt(along, longest->width / 4), LookRotation(Flat(longest->line.DirectionAt(along)))};
}

/// The city at rush hour: every traffic car crashed counts.
void BuildDemolition(SceneObject& piece) {
  auto& mission = kinds::AddMission<DemolitionCar>(piece);
  AddSound(mission.Object(), sounds::Coin());
}

/// A barrel that flies off when run into.
SceneObject& AddBarrel(SceneObject& parent, Vec3 ground, int index) {
  // The mesh and the capsule are centred on the object and reach 0.5 down, so this lift rests the
  // barrel's base on the ground.
  SceneObject& barrel = parent.AddChild("Obstacle", kinds::Ground(ground) + kUp * 0.5f);
  auto& body = barrel.Add<Body>();
  body.mass = 40;
  barrel.Add<CapsuleCollider>(0.35f, 1.f);
  // A trigger larger than the solid capsule: it reaches 0.8 from the centre against the capsule's
  // 0.35, so a car is noticed shortly before it touches the barrel. Being a trigger, it pushes
  // nothing.
  barrel.AddChild("Reach").Add<BoxCollider>(Vec3(1.6f, 1.6f, 1.6f)).isTrigger = true;
  MeshBuilder mesh;
  const Color paint = index % 2 ? palette::kOrange : palette::kRed;
  mesh.Tint(paint).Cylinder({0, -0.5f, 0}, {0, 0.5f, 0}, 0.35f, 12);
  // The white band is 0.01 wider than the barrel, so the two surfaces do not flicker through each
  // other. Its ends can stay open because the barrel fills them.
  mesh.Tint(kWhite).Cylinder({0, 0.1f, 0}, {0, 0.25f, 0}, 0.36f, 12, MeshBuilder::Ends::Open);
  barrel.Add<MeshRenderer>(mesh.Build(), materials::Matte());
  AddSound(barrel, sounds::Thud());
  barrel.Add<DemolitionOne>().balloonExplode = StarBurst();
  return barrel;
}

/// The docks' road, strewn with barrels to clear before the gate.
void BuildDemolitionCount(SceneObject& piece) {
  const world::Track& track = TrackIn(District::Docker);
  auto& mission = kinds::AddMission<DemolitionCount>(piece);
  SceneObject& road = piece.AddChild("Obstacles");
  constexpr int kBarrels = 10;
  for (int i = 0; i < kBarrels; ++i) {
    // Barrels stand from 90 to 396 along the line, all short of the gate at 470. Raising kBarrels
    // past 12 would put some beyond it.
    const float along = 90 + 34 * float(i);
    // A fixed scatter that comes out the same on each build: the offsets run -1.6, 0, 1.6, -0.8,
    // 0.8 and then repeat, since i * 7 modulo 5 has a cycle of five.
    const float side = float((i * 7) % 5 - 2) * 0.8f;  // metres: all on the racing line, give or take
    AddBarrel(road, track.line.PointAt(along, side), i);
  }
  SceneObject& gate = piece.AddChild("RoadClear", kinds::Ground(track.line.PointAt(470)) + kUp * 2.f,
                                     LookRotation(track.line.DirectionAt(470)));
  // The trigger box is 6 wider than the road, 3 on either side, so driving along the verge still
  // counts. The callback holds a reference to the mission, which must therefore live as long as
  // the gate.
  WhenPlayerEnters(gate, {track.width + 6, 5, 4}, [&mission] { mission.MissionOK(); });
  AddLightColumn(gate, palette::kGreen, 3, 20);
}

}  // namespace

void RegisterOpponentKindScenes() {
  RegisterKindScene({.className = "NoescapeMain",
                     .row = {.Id = 125,
                             .Type = Config::typeNoEscape,
                             .star3 = 3,
                             .star2 = 2,
                             .opt2 = 3,
                             .opt3 = 1,
                             .line1 = "Speedway Getaway",
                             .coin = 500},
                     .start = TrackIn(District::Speed).start,
                     .buildPiece = BuildNoEscape});
  // The one kind here that asks for traffic, because the traffic cars are its targets. CityStart
  // runs now, at registration, not when the mission is built.
  RegisterKindScene({.className = "DemolitionCar",
                     .row = {.Id = 126,
                             .Type = Config::typeDemolition,
                             .star3 = 6,
                             .star2 = 3,
                             .opt1 = 60,
                             .line1 = "Rush Hour Havoc",
                             .coin = 450},
                     .start = CityStart(),
                     .buildPiece = BuildDemolition,
                     .traffic = true});
  RegisterKindScene({.className = "DemolitionCount",
                     .row = {.Id = 130,
                             .Type = Config::typeDemolitionCount,
                             .star3 = 9,
                             .star2 = 5,
                             .line1 = "Clear the Docks",
                             .coin = 400},
                     .start = TrackIn(District::Docker).start,
                     .buildPiece = BuildDemolitionCount});
}

}  // namespace cs
