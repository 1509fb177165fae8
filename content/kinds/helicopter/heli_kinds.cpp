#include "content/cars/car_layout.h"
#include "content/cars/car_model.h"
#include "content/driving/effects.h"
#include "content/driving/pictures.h"
#include "content/helicopter/helicopter_model.h"
#include "content/helicopter/helicopter_panel.h"
#include "content/helicopter/player_helicopter.h"
#include "content/kinds/helicopter/heli_actors.h"
#include "content/kinds/helicopter/heli_variants.h"
#include "content/kinds/kind_actors.h"
#include "content/kinds/kind_pieces.h"
#include "content/kinds/kind_scene.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/sound/sounds.h"
#include "content/world/layout.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/layers.h"
#include "game/core/player/helicopter/helicopter_effects.h"
#include "game/core/player/helicopter/player_move_copter2.h"
#include "game/core/player/helicopter/weapon_system.h"
#include "game/missions/actors/ai_heli.h"
#include "game/missions/actors/ai_main.h"
#include "game/missions/actors/aimant.h"
#include "game/missions/actors/boat_move.h"
#include "game/missions/actors/bucket.h"
#include "game/missions/actors/ladder.h"
#include "game/missions/actors/man_brain.h"
#include "game/missions/actors/wolf_one.h"
#include "game/missions/kinds/bird_ext.h"
#include "game/missions/kinds/canadair_main.h"
#include "game/missions/kinds/check_main.h"
#include "game/missions/kinds/check_warn.h"
#include "game/missions/kinds/demolition_heli.h"
#include "game/missions/kinds/follow_me_copter.h"
#include "game/missions/kinds/magnet_kinds.h"
#include "game/missions/kinds/no_escape_heli.h"
#include "game/missions/kinds/noescape_main.h"
#include "game/missions/kinds/rescue_heli.h"
#include "game/missions/kinds/tempest.h"
#include "game/missions/kinds/truck_main.h"
#include "game/missions/kinds/tutorial.h"
#include "game/missions/markers/end_mission.h"

namespace cs {
namespace {

constexpr float kPadHeading = 200;       // degrees, as on the Helipad scene
constexpr Vec3 kBesideThePad{34, 0, 0};  // where a kind's own landing pad lies from the helipad

Pose PadPose() { return {world::Island().sites.helipad.centre + kUp * 0.05f, Euler(0, kPadHeading, 0)}; }

/// The anchor under the helicopter that ladders and chains hang from.
Ref<SceneObject> LadderAnchor() {
  const Ref<SceneObject> player = FindObject("Player");
  if (const Ref<SceneObject> anchor = player->FindChild("PlayerLadder")) return anchor;
  return player->AddChild("PlayerLadder", {0, 0.6f, 0.2f});
}

/// A star that far over the ground, where a helicopter flies through it.
template <class Pickup>
void AddAirStar(SceneObject& parent, Vec3 over, float metres) {
  SceneObject& star = kinds::AddStar<Pickup>(parent, over).Object();
  star.SetPosition(kinds::Ground(over) + kUp * metres);
}

SceneObject& Zone(SceneObject& parent, const char* name, Vec3 ground, Vec3 size) {
  SceneObject& zone = parent.AddChild(name, kinds::Ground(ground));
  zone.Add<BoxCollider>(size, Vec3(0, size.y / 2, 0)).isTrigger = true;
  return zone;
}

/// A person waves in the meadow; the ladder goes down over the checkpoint beside him, and the base is a pad beside the
/// helipad, so that the helicopter does not start inside its light.
void BuildRescue(SceneObject& piece) {
  heli_actors::KeepRopesOffThePlayer();
  const Vec3 meadow = world::Island().sites.meadow.centre;
  auto& rescue = kinds::AddMission<RescueHeli>(piece);
  SceneObject& mission = rescue.Object();
  const Vec3 man = kinds::Ground(meadow);
  rescue.myMan = heli_actors::AddPerson(mission, man, 30, false);
  rescue.myLadder = heli_actors::AddLadder(mission, LadderAnchor());

  Zone(mission, "SlowMode", meadow, {80, 60, 80}).Add<SlowMode>();
  const Vec3 hover = man + Vec3(0, 5.2f, 0) + Euler(0, 30, 0) * kForward * 0.6f;
  rescue.CheckLadder = mission.AddChild("CheckLadder", hover, Euler(0, 30, 0));
  // From half a metre under the hover up: a helicopter that comes in low, rotor and all, passes under it.
  rescue.CheckLadder->Add<BoxCollider>(Vec3(6, 3, 6), Vec3(0, 1, 0)).isTrigger = true;
  rescue.CheckLadder->Add<LadderCheck>();
  // Behind the helicopter's right side, at its height: the climb's camera looks down ahead of it, and sees the
  // helicopter, the ladder and the person climbing together near the middle of the screen.
  rescue.CameraClimbLadder = mission.AddChild("CameraClimbLadder", hover + Euler(0, 30, 0) * Vec3(12, 0, -14));

  const kinds::EndZone base = kinds::AddEndZone(piece, PadPose().position + kBesideThePad, false, 12);
  base.zone->onArrival.Add(rescue, &RescueHeli::MissionOK);
  rescue.Beacon = base.object->FindChild("Beacon");
  rescue.Beacon1pos = mission.AddChild("Beacon1pos", man);
  rescue.Beacon2pos = mission.AddChild("Beacon2pos", base.object->Position());
  rescue.Beacon2bpos = rescue.Beacon2pos;
  SceneObject& back = mission.AddChild("Star2");
  rescue.Star2 = back;
  for (const float share : {0.35f, 0.7f})
    AddAirStar<RescueHeliStar>(back, Lerp(man, base.object->Position(), share), 25);
  kinds::AddFlyBy(rescue, man + Vec3(-30, 18, -30), man);
  kinds::AddForcedPose(rescue, PadPose());
}

/// The same rescue, in a storm whose gusts push the helicopter about, except while the person climbs.
void BuildRescueInStorm(SceneObject& piece) {
  BuildRescue(piece);
  const Ref<RescueHeli> rescue = FindOn<RescueHeli>("Mission");
  rescue->Object().Add<TempestSimple>().myMission = rescue;
}

/// The lawn in front of the helipad, in view from the start, where a herd stands in a loose line across the way out.
struct Lawn {
  Vec3 middle, ahead, right;

  Lawn() {
    const Pose pad = PadPose();
    ahead = pad.rotation * kForward;
    right = pad.rotation * kRight;
    middle = pad.position + ahead * 55.f;
  }

  Vec3 Slot(int i) const {
    return kinds::Ground(middle + right * (-12 + 6.f * float(i)) + ahead * (4.f * float(i % 2)));
  }
  Vec3 Ahead(float metres) const { return kinds::Ground(middle + ahead * metres); }
};

/// A herd on the lawn: sheep, driven on, walk home along the route to the farm's pen, a post at a time; wolves, once
/// frightened, run off the property along theirs without stopping.
void BuildHerd(SceneObject& piece, heli_actors::Animal animal, int count) {
  const bool wolves = animal == heli_actors::Animal::kWolf;
  const Lawn lawn;
  auto& herd = kinds::AddMission<BirdExt>(piece);
  SceneObject& mission = herd.Object();
  // The kind's own voice calls now and then: a howl over the wolves, bleats over the sheep.
  mission.Get<AudioSource>()->clip = wolves ? sounds::Growl() : sounds::Bleat();
  herd.clip1 = herd.clip2 = herd.clip3 = sounds::Bleat();
  herd.audioHurt = AddSound(mission.AddChild("Hurt"), sounds::Yelp());
  herd.audioOk = AddSound(mission.AddChild("Out"), sounds::Checkpoint());
  herd.succes = sounds::WinJingle();
  std::vector<Vec3> route;
  // The wolves' way off the property ends at the edge of the wood beyond the lawn, short of its trees.
  for (const float along : wolves ? std::vector{15.f, 30.f, 45.f} : std::vector{12.f, 24.f, 36.f})
    route.push_back(lawn.Ahead(along));
  WolfCheck& first = heli_actors::AddHerdRoute(mission, route);
  // The pen, and the wood's edge, hold the whole herd: an animal is out once it is that near their middle.
  for (WolfCheck* check = &first; check; check = check->nextId.Pointer())
    if (!check->nextId) check->minDistanceOK = 14;
  // Wolves run too fast to turn on the spot: they stand facing their way out.
  const float heading = wolves ? HeadingOf(lawn.ahead) : 40;
  for (int i = 0; i < count; ++i) heli_actors::AddHerdAnimal(mission, animal, lawn.Slot(i), heading).firstCheck = first;
  kinds::AddForcedPose(herd, PadPose());
}

/// Four sheep, and a goose in the fifth place of the line: it counts as one of the five animals once it flies off,
/// over the pen to a landing place far enough ahead for a bird that turns no tighter than it flies.
void BuildFlock(SceneObject& piece) {
  BuildHerd(piece, heli_actors::Animal::kSheep, 4);
  const Lawn lawn;
  heli_variants::AddGoose(piece, lawn.Slot(4), lawn.ahead);
}
/// An end pad near the helipad, closed until the task is done; its arrival counts the kind's stars first.
template <class Kind>
kinds::EndZone AddLandingPad(SceneObject& piece, Kind& kind) {
  const kinds::EndZone end = kinds::AddEndZone(piece, PadPose().position + kBesideThePad, false, 12);
  end.zone->onArrival.Add(kind, &Kind::MissionOK);
  return end;
}

/// A tall column of light, seen from across the island: the places and things that the kinds send the helicopter to
/// lie far from the helipad.
void AddFarColumn(SceneObject& parent, Color color, float radius, float height) {
  constexpr float kSight = 2500;  // metres
  AddLightColumn(parent, color, radius, height);
  parent.FindChild("Column")->Get<MeshRenderer>()->maxDistance = kSight;
}

/// A beacon the kinds move, show and hide.
Ref<SceneObject> AddBeacon(SceneObject& mission, Vec3 ground, Color color) {
  SceneObject& beacon = mission.AddChild("Beacon", kinds::Ground(ground));
  AddFarColumn(beacon, color, 3, 120);
  return beacon;
}

SceneObject& Block(SceneObject& parent, const char* name, Vec3 position, Vec3 size, Color color, bool solid = true) {
  SceneObject& block = parent.AddChild(name, position);
  block.Add<MeshRenderer>(MeshBuilder().Tint(color).Box({0, size.y / 2, 0}, size).Build(), materials::Matte());
  if (solid) block.Add<BoxCollider>(size, Vec3(0, size.y / 2, 0));
  return block;
}

SceneObject& AddFire(SceneObject& fires, Vec3 ground, int index) {
  SceneObject& fire = fires.AddChild("Fire", kinds::Ground(ground));
  fire.Add<BoxCollider>(Vec3(9, 14, 9), Vec3(0, 7, 0)).isTrigger = true;
  fire.Add<CanadairFire>();
  SceneObject& flames = fire.AddChild("ColFire");
  MeshBuilder mesh;
  for (int i = 0; i < 5; ++i) {
    const float angle = float(i * 72 + index * 20) * kDegToRad, r = i == 0 ? 0.f : 1.6f;
    const Vec3 foot{r * std::cos(angle), 0, r * std::sin(angle)};
    mesh.Tint(i % 2 ? palette::kYellow : palette::kOrange)
        .Cone(foot, foot + kUp * (3.5f - 0.4f * float(i)), 1.1f, 0.05f, 8);
  }
  mesh.Tint(palette::kRed).Cone({0, 0, 0}, {0, 5.f, 0}, 1.4f, 0.1f, 8);
  flames.Add<MeshRenderer>(mesh.Build(), materials::Glowing()).castShadows = false;
  // The objective's arrow leads only to the water: the smoke of a fire must be seen from afar.
  AddFarColumn(flames, palette::kOrange, 2.5f, 60);
  AddSound(flames, sounds::Thud(), 0.2f);
  Block(fire, "Charred", {0, 0, 0}, {3, 0.3f, 3}, palette::kGraphite, false);
  return fire;
}

/// Three fires in the forest clearing; the bucket scoops from the sea off the quay.
void BuildWaterBomber(SceneObject& piece) {
  heli_actors::KeepRopesOffThePlayer();
  const world::Sites& sites = world::Island().sites;
  auto& bomber = kinds::AddMission<CanadairMain>(piece);
  SceneObject& mission = bomber.Object();
  SceneObject& fires = mission.AddChild("AllFire");
  const Vec3 clearing = sites.forestClearing.centre;
  for (int i = 0; i < 3; ++i) AddFire(fires, clearing + Vec3(-14 + 14.f * float(i), 0, 6.f * float(i % 2)), i);
  bomber.myBucket = heli_actors::AddBucketOnChain(mission, LadderAnchor());
  SceneObject& fall = bomber.myBucket->Object().AddChild("FallingWater", {0, -3.5f, 0});
  fall.SetLayer(Layer::MagnetRange);
  fall.Add<BoxCollider>(Vec3(3, 6, 3)).isTrigger = true;
  // The falling water belongs to the bucket's body, whose component would take the sea it reaches for a scoop.
  Physics::SetLayersCollide(Layer::MagnetRange, Layer::Water, false);
  bomber.audioWaterfall = AddSound(fall, sounds::Thud(), 0.6f);
  bomber.audioWaterfall->loop = true;
  bomber.audioOk = AddSound(mission, sounds::Coin());
  bomber.JaugeWater = GaugeFramePicture("water_drop");
  bomber.JaugeFill = PlainPicture(palette::kBlue);
  Zone(mission, "SlowModeCanadair", clearing, {60, 40, 60}).Add<SlowModeCanadair>();
  bomber.myBeacon = AddBeacon(mission, sites.openWater.centre, palette::kBlue);
  const kinds::EndZone end = AddLandingPad(piece, bomber);
  AddAirStar<CanadairStar>(mission, Lerp(sites.openWater.centre, clearing, 0.5f), 30);
  kinds::AddFlyBy(bomber, clearing + Vec3(-40, 25, -40), clearing);
  kinds::AddForcedPose(bomber, PadPose());
  (void)end;
}

/// The oxygen cylinders wait on the mountain road's highest bend, in a storm.
void BuildStorm(SceneObject& piece) {
  const world::Track& mountain = world::Island().TrackOf(world::District::Mountain);
  Vec3 top = mountain.line.PointAt(0);
  for (float at = 0; at < mountain.line.Length(); at += 10) {
    const Vec3 point = kinds::Ground(mountain.line.PointAt(at));
    if (point.y > top.y) top = point;
  }
  auto& storm = kinds::AddMission<TempestMain>(piece);
  SceneObject& mission = storm.Object();
  SceneObject& colis = mission.AddChild("Colis", kinds::Ground(top));
  for (int i = 0; i < 3; ++i) {
    MeshBuilder mesh;
    mesh.Smooth().Tint(i == 1 ? palette::kGreen : kWhite).Cylinder({0, 0, 0}, {0, 1.5f, 0}, 0.25f, 12);
    mesh.Tint(palette::kSteel).Cylinder({0, 1.5f, 0}, {0, 1.75f, 0}, 0.08f, 8);
    colis.AddChild("Cylinder", {0.6f * float(i) - 0.6f, 0, 3}).Add<MeshRenderer>(mesh.Build(), materials::Glossy());
  }
  AddLightColumn(colis, palette::kYellow, 1.5f, 10);
  storm.Colis = colis;
  Zone(mission, "TempestSlowmode", top, {24, 20, 24}).Add<TempestSlowmode>();
  storm.myBeacon = AddBeacon(mission, top, palette::kYellow);
  const kinds::EndZone end = AddLandingPad(piece, storm);
  storm.beaconPos2 = end.object;
  SceneObject& second = mission.AddChild("Star2");
  storm.Star2 = second;
  AddAirStar<TempestStar>(second, Lerp(top, PadPose().position, 0.5f), 30);
  storm.audioOk = AddSound(mission, sounds::Coin());
  kinds::AddFlyBy(storm, top + Vec3(-30, 20, -30), top);
  kinds::AddForcedPose(storm, PadPose());
}

CanMagnet& AddLoad(SceneObject& parent, Vec3 ground, float heading, bool container, int index) {
  SceneObject& load =
      parent.AddChild(container ? "Container" : "Wreck", kinds::Ground(ground) + kUp * 0.1f, Euler(0, heading, 0));
  load.SetTag("Aimant");
  auto& body = load.Add<Body>();
  body.mass = 80;
  body.angularDrag = 0.5f;
  if (container) {
    constexpr Color kPaints[] = {palette::kRed, palette::kBlue, palette::kGreen, palette::kOrange};
    MeshBuilder mesh;
    mesh.Tint(kPaints[index % 4]).Box({0, 1.2f, 0}, {2.4f, 2.4f, 5});
    for (int i = -2; i <= 2; ++i) mesh.Tint(palette::kGraphite).Box({1.21f, 1.2f, float(i)}, {0.04f, 2.2f, 0.12f});
    load.Add<MeshRenderer>(mesh.Build(), materials::Matte());
    load.Add<BoxCollider>(Vec3(2.4f, 2.4f, 5), Vec3(0, 1.2f, 0));
  } else {
    const cars::Kind kind = index % 2 ? cars::Kind::Saloon : cars::Kind::Hatchback;
    cars::BuildCarModel(load, {.kind = kind, .paint = 3 + index});
    const Bounds box = cars::LayoutOf(kind).bounds;
    load.Add<BoxCollider>(box.Size(), box.Center());
  }
  load.SetLayerOfAll(Layer::Load);
  auto& magnet = load.Add<CanMagnet>();
  magnet.canFlip = container;
  return magnet;
}

void AddDropZone(SceneObject& mission, const char* name, Vec3 ground, Vec3 size, bool docker) {
  SceneObject& yard = Zone(mission, name, ground, size);
  if (docker) {
    yard.Add<DockerBend>();
  } else {
    yard.Add<WreckEnd>();
  }
  Block(yard, "Floor", {0, 0, 0}, {size.x, 0.15f, size.z}, docker ? palette::kSteel : palette::kGraphite, false);
  AddLightColumn(yard, palette::kYellow, 0.4f * size.x, 8);
}

/// Two wrecks in the forest clearing, for the wrecking yard on the car park.
void BuildWreck(SceneObject& piece) {
  heli_actors::KeepRopesOffThePlayer();
  const world::Sites& sites = world::Island().sites;
  auto& wreck = kinds::AddMission<WreckMain>(piece);
  SceneObject& mission = wreck.Object();
  SceneObject& loads = mission.AddChild("AllMagnet");
  const Vec3 clearing = sites.forestClearing.centre;
  for (int i = 0; i < 2; ++i) AddLoad(loads, clearing + Vec3(8.f * float(i), 0, 0), 30.f + 50.f * float(i), false, i);
  wreck.myAimant = heli_actors::AddMagnetOnChain(mission, LadderAnchor());
  wreck.audioOk = AddSound(mission, sounds::Coin());
  auto& grab = Zone(mission, "WreckSlowmode", clearing, {50, 40, 50}).Add<WreckSlowmode>();
  grab.ID = 0;
  wreck.SlowModeGrab = grab.Object();
  const Vec3 yard = sites.carPark.centre;
  AddDropZone(mission, "WreckEnd", yard, {16, 6, 16}, false);
  Zone(mission, "WreckDropSlowmode", yard, {50, 40, 50}).Add<WreckSlowmode>().ID = 1;
  wreck.myBeacon = AddBeacon(mission, clearing, palette::kOrange);
  wreck.beaconPos2 = mission.AddChild("BeaconPos2", kinds::Ground(yard));
  AddLandingPad(piece, wreck);
  AddAirStar<WreckStar>(mission, Lerp(clearing, yard, 0.5f), 25);
  kinds::AddFlyBy(wreck, clearing + Vec3(-30, 20, -30), clearing);
  kinds::AddForcedPose(wreck, PadPose());
}

/// Three containers on the quay's edge, for the platform inland.
void BuildDocker(SceneObject& piece) {
  heli_actors::KeepRopesOffThePlayer();
  const world::Site& quay = world::Island().sites.quay;
  auto& docker = kinds::AddMission<DockerBoat>(piece);
  SceneObject& mission = docker.Object();
  SceneObject& loads = mission.AddChild("AllMagnet");
  const Vec3 edge = quay.centre - Vec3(0.35f * quay.size.x, 0, 0);
  for (int i = 0; i < 3; ++i) AddLoad(loads, edge + Vec3(0, 0, -8 + 8.f * float(i)), 0, true, i);
  docker.myAimant = heli_actors::AddMagnetOnChain(mission, LadderAnchor());
  docker.audioOk = AddSound(mission, sounds::Coin());
  auto& grab = Zone(mission, "DockerBslowGrab", edge, {40, 40, 40}).Add<DockerBslow>();
  docker.slowModeGrab = grab.Object();
  const Vec3 platform = quay.centre + Vec3(0.3f * quay.size.x, 0, 0);
  // Low, so that a container is let go only just over the floor, and lands flat.
  AddDropZone(mission, "DockerBend", platform, {14, 1, 14}, true);
  auto& drop = Zone(mission, "DockerBslowDrop", platform, {40, 40, 40}).Add<DockerBslow>();
  drop.ID = 1;
  docker.slowModeDrop = drop.Object();
  AddLandingPad(piece, docker);
  AddAirStar<DockerBstar>(mission, Lerp(PadPose().position, edge, 0.5f), 25);
  kinds::AddFlyBy(docker, edge + Vec3(-30, 20, -30), edge);
  kinds::AddForcedPose(docker, PadPose());
}

/// The landing plate that rides on a vehicle at that mark: it carries the kind, and its trigger slows the helicopter.
TruckMain& AddLandingPlate(SceneObject& piece, const Ref<SceneObject>& mark) {
  SceneObject& pad = kinds::MissionObject(piece);
  pad.SetPosition(mark->Position());
  pad.SetLayer(Layer::World);  // ground that the skids may land on
  auto& body = pad.Add<Body>();
  body.kinematic = true;
  pad.Add<BoxCollider>(Vec3(5, 0.3f, 6));
  pad.Add<BoxCollider>(Vec3(14, 8, 16), Vec3(0, 4, 0)).isTrigger = true;
  MeshBuilder mesh;
  mesh.Tint(palette::kGraphite).Box({0, 0, 0}, {5, 0.3f, 6});
  // The mount under it, down to the roof or deck, so that the plate does not seem to float.
  mesh.Tint(palette::kSteel).Box({0, -0.26f, 0}, {1.4f, 0.22f, 3.6f});
  mesh.Tint(palette::kYellow).Torus({0, 0.16f, 0}, 2.1f, 0.1f, 24, 4);
  mesh.Tint(kWhite).Box({0, 0.16f, 0}, {0.3f, 0.02f, 2.2f}).Box({0, 0.16f, 0}, {1.6f, 0.02f, 0.3f});
  pad.Add<MeshRenderer>(mesh.Build(), materials::Matte());
  auto& truck = pad.Add<TruckMain>();
  truck.myTruckPad = mark;
  AddSound(pad, sounds::EngineOn(sounds::Voice::Four), 0.6f);
  truck.CameraFirstPos = pad.AddChild("CameraFirstPos", Vec3(-20, 12, -20));
  truck.ForcePositionCopter = piece.AddChild("ForcePositionCopter", PadPose().position, PadPose().rotation);
  return truck;
}

/// A van drives the home district's circuit with a landing plate on its roof.
void BuildTruck(SceneObject& piece) {
  const world::Track& track = world::Island().TrackOf(world::District::Home);
  SceneObject& convoy = piece.AddChild("Convoy");
  // It sets off from the circuit's point nearest the helipad, so that it is in reach while it still has its way.
  const float length = track.line.Length();
  float start = 0;
  for (float at = 0; at < length; at += 4) {
    if (Distance(track.line.PointAt(at), PadPose().position) < Distance(track.line.PointAt(start), PadPose().position))
      start = at;
  }
  std::vector<Vec3> way;
  for (float at = 10; at < 0.9f * length; at += 4) way.push_back(track.line.PointAt(std::fmod(start + at, length), 2));
  const Ref<AIChecks> route = kinds::AddRoute(convoy, way, 24);
  AIMain& van = kinds::AddRouteCar(convoy, track.line.PoseAt(start, 2), cars::Kind::Van, 2, route);
  van.Get<kinds::RouteDriver>()->cruiseSpeed = 7;
  const float roof = cars::LayoutOf(cars::Kind::Van).bounds.max.y;
  TruckMain& truck = AddLandingPlate(piece, van.Object().AddChild("TruckPad", {0, roof + 0.35f, -0.3f}));
  truck.myCar = van;
}

/// A launch sails three laps round the open water off the quay, far across the island, with the same plate on its
/// deck.
void BuildBoatLanding(SceneObject& piece) {
  const world::Site& sea = world::Island().sites.openWater;
  const float level = world::Island().seaLevel + BoatMove::kHullHeight;
  SceneObject& fleet = piece.AddChild("Fleet");
  constexpr float kRadius = 60;  // metres
  std::vector<Vec3> way;
  for (int i = 1; i <= 3 * 32; ++i) {
    const float angle = float(i) * 2 * kPi / 32;
    way.push_back(Vec3(sea.centre.x + kRadius * std::cos(angle), level, sea.centre.z + kRadius * std::sin(angle)));
  }
  const Ref<AIChecks> route = kinds::AddRoute(fleet, way, 12);
  const Vec3 start{sea.centre.x + kRadius, level, sea.centre.z};
  SceneObject& boat = fleet.AddChild("Boat", start, LookRotation(way.front() - start));
  MeshBuilder hull;
  hull.Tint(kWhite).Box({0, -0.6f, 0}, {3.2f, 1.6f, 9});
  hull.Tint(palette::kBlue).Box({0, -1.3f, 0}, {3.25f, 0.3f, 9.05f});
  hull.Tint(palette::kGraphite).Box({0, 0.5f, -3.2f}, {2.4f, 1.4f, 2});
  boat.Add<MeshRenderer>(hull.Build(), materials::Glossy());
  boat.Add<BoxCollider>(Vec3(3.2f, 1.6f, 9), Vec3(0, -0.6f, 0));
  boat.Add<Body>().kinematic = true;
  auto& sail = boat.Add<BoatMove>();
  sail.firstCheck = route;
  sail.MAXSPEED = 6;
  sail.MAXTURN = 25;
  TruckMain& truck = AddLandingPlate(piece, boat.AddChild("TruckPad", {0, 0.35f, 1.2f}));
  truck.isBoat = true;
  truck.myBoat = sail;
  // It scrapes and rings when the helicopter hits it, and a deckhand waits on the quay.
  boat.Add<HeliScratch>().myAudio = AddSound(boat, sounds::Grind());
  const world::Site& quay = world::Island().sites.quay;
  heli_variants::AddDeckhand(piece, quay.centre - Vec3(0.3f * quay.size.x, 0, 0));
}

/// The helipad turned about, so that the traitor's helicopter waits in front and sets off in view.
Pose FacingTheTraitor() {
  const Pose pad = PadPose();
  return {pad.position, Euler(0, kPadHeading - 180, 0)};
}

/// A police helicopter flies a loop out over the meadow and back, clear of the town's towers: a minute of chase.
void BuildFollowCopter(SceneObject& piece) {
  const world::Sites& sites = world::Island().sites;
  const Vec3 pad = PadPose().position;
  SceneObject& ai = piece.AddChild("AI", pad + Vec3(0, 6, 30));
  auto& body = ai.Add<Body>();
  body.useGravity = false;
  body.mass = 1500;
  body.constraints = Body::kFreezeRotation;
  ai.Add<BoxCollider>(Vec3(2, 2, 6), Vec3(0, 1.2f, 0));
  SceneObject& model = ai.AddChild("AIModele");
  const HelicopterModel parts = BuildHelicopterModel(model, helicopter_looks::kPolice);
  parts.mainRotor->SetName("ai_pale1");
  parts.tailRotor->SetName("ai_pale2");
  parts.mainRotor->Add<HeliRotateY>();
  parts.tailRotor->Add<HeliRotateX>();
  AudioSource& rotor = AddSound(ai, sounds::Rotor(), 0.8f);
  rotor.loop = true;
  ai.Add<AiPhysique>();
  ai.Add<AiMove>();
  ai.Add<AiPointToPointMove>();
  auto& follow = ai.Add<FollowMeCopter>();
  follow.DistanceFailed = 70;
  follow.waitBegin = 2;

  // Each point's place, and its height over the ground there: the sites' centres are not all at ground level.
  struct Leg {
    Vec3 over;
    float height;
  };
  const Vec3 meadow = sites.meadow.centre;
  const std::vector<Leg> legs = {{pad + Vec3(0, 0, 80), 30},
                                 {Lerp(pad, meadow, 0.5f), 35},
                                 {meadow, 30},
                                 {meadow + Vec3(-100, 0, -120), 40},
                                 {Lerp(pad, meadow, 0.5f) + Vec3(-110, 0, 0), 35}};
  SceneObject& route = piece.AddChild("Route");
  Ref<ParcoursInit> previous;
  for (std::size_t i = 0; i < legs.size(); ++i) {
    const std::string name = "ParcoursPos" + std::to_string(i + 1);
    auto& point = route.AddChild(name.c_str(), kinds::Ground(legs[i].over) + kUp * legs[i].height).Add<ParcoursInit>();
    point.minDistanceOK = 10;
    if (previous) previous->nextId = {point};
    previous = point;
  }
  follow.ForcePosHeli = piece.AddChild("ForcePosHeli", PadPose().position, PadPose().rotation);
}

Template RocketShot() {
  return {"Rocket", [](SceneObject& root) {
            root.SetTag("Rocket");
            auto& body = root.Add<Body>();
            body.useGravity = false;
            body.mass = 5;
            root.Add<CapsuleCollider>(0.12f, 1.2f).axis = 2;
            MeshBuilder mesh;
            mesh.Smooth().Tint(kWhite).Cylinder({0, 0, -0.6f}, {0, 0, 0.4f}, 0.1f, 8);
            mesh.Tint(palette::kRed).Cone({0, 0, 0.4f}, {0, 0, 0.65f}, 0.1f, 0.01f, 8);
            mesh.Tint(palette::kOrange).Cone({0, 0, -0.6f}, {0, 0, -1.1f}, 0.09f, 0.01f, 8);
            root.Add<MeshRenderer>(mesh.Build(), materials::Glowing());
            auto& rocket = root.Add<Rocket>();
            rocket.rocketExplosion = StarBurst();
            root.SetLayerOfAll(Layer::Player);
          }};
}

/// Four rockets on a pod under the helicopter.
WeaponSystem& AddRocketPod(bool carMission) {
  // The rockets leave from under the helicopter's own hull.
  Physics::SetLayersCollide(Layer::Player, Layer::Player, false);
  const Ref<SceneObject> player = FindObject("Player");
  SceneObject& pod = player->AddChild("RocketPod", {0, 0.5f, 0.8f});
  auto& weapons = pod.Add<WeaponSystem>();
  weapons.RocketT = RocketShot();
  weapons.isCarMission = carMission;
  Ref<SceneObject>* slots[] = {&weapons.m1, &weapons.m2, &weapons.m3, &weapons.m4};
  MeshBuilder mesh;
  mesh.Smooth().Tint(kWhite).Cylinder({0, 0, -0.5f}, {0, 0, 0.5f}, 0.09f, 8);
  mesh.Tint(palette::kRed).Cone({0, 0, 0.5f}, {0, 0, 0.7f}, 0.09f, 0.01f, 8);
  const MeshPtr shape = mesh.Build();
  for (int i = 0; i < 4; ++i) {
    SceneObject& model = pod.AddChild("Rocket", {(i < 2 ? -1.35f : 1.35f) + (i % 2 ? 0.2f : -0.2f), 0, 0});
    model.Add<MeshRenderer>(shape, materials::Glossy());
    *slots[i] = model;
  }
  pod.SetLayerOfAll(Layer::Player);
  return weapons;
}

/// Crates piled across the church road: a rocket blows each pile apart.
void AddPile(SceneObject& targets, const Pose& pose, int index) {
  SceneObject& pile = targets.AddChild("Obstacle", pose.position, pose.rotation);
  pile.SetLayer(Layer::RocketTarget);
  pile.Add<BoxCollider>(Vec3(6, 4, 3), Vec3(0, 2, 0)).isTrigger = true;
  for (int i = 0; i < 5; ++i) {
    const Vec3 at{-2.f + float(i % 3) * 2.f, 0.6f + (i < 3 ? 0.f : 1.2f), 0};
    SceneObject& crate = Block(pile, "Crate", at + Vec3(i >= 3 ? 1.f : 0.f, -0.6f, 0), {1.2f, 1.2f, 1.2f},
                               (i + index) % 2 ? palette::kOrange : Rgb(0x8a5a32));
    crate.Add<Body>().mass = 30;
  }
  pile.Add<DemolitionHeliOne>();
}

void BuildRoadClearing(SceneObject& piece) {
  const world::Track& track = world::Island().TrackOf(world::District::Church);
  auto& demolition = kinds::AddMission<DemolitionHeli>(piece);
  SceneObject& mission = demolition.Object();
  SceneObject& targets = mission.AddChild("AllTarget");
  for (int i = 0; i < 4; ++i) {
    const float along = 60 + 45 * float(i);
    AddPile(targets, {kinds::Ground(track.line.PointAt(along)), LookRotation(track.line.DirectionAt(along))}, i);
  }
  demolition.myRockets = AddRocketPod(false);
  demolition.audioOk = AddSound(mission, sounds::Coin());
  const Vec3 church = track.line.PointAt(260);
  demolition.myBeacon = AddBeacon(mission, track.line.PointAt(60), palette::kRed);
  const kinds::EndZone end = kinds::AddEndZone(piece, church, true, 12);
  end.zone->onArrival.Add(demolition, &DemolitionHeli::MissionOK);
  // The fly-by looks down the road over the piles, high enough to see it past the roofs.
  demolition.CameraFirstPos =
      mission.AddChild("CameraFirstPos", kinds::Ground(track.line.PointAt(20)) + Vec3(0, 45, 0));
  demolition.CameraFirstPosEnd = mission.AddChild("CameraFirstPosEnd", kinds::Ground(track.line.PointAt(105)));
  kinds::AddForcedPose(demolition, PadPose());
}

/// Three gangsters flee round the speedway; the helicopter stops them with rockets or picks them up with the magnet.
template <class Kind>
void BuildGangsters(SceneObject& piece, bool magnet) {
  auto& kind = kinds::AddMission<Kind>(piece);
  SceneObject& mission = kind.Object();
  AddSound(mission, sounds::Explosion());
  kind.audioOk = AddSound(mission, sounds::Coin());
  kinds::AddGangsters(piece, mission.AddChild("AllTarget"), [magnet](AIMain& car) {
    // No arrow leads to them: each flees under a column of light that the pilot can see from the pad.
    AddFarColumn(car.Object(), palette::kRed, 2, 60);
    if (magnet) {
      car.Object().SetTag("Aimant");
      car.Object().SetLayerOfAll(Layer::Load);
      car.Object().Add<CanMagnet>();
    } else {
      car.Object().Add<NoEscapeOne>();
    }
  });
}

void BuildRocketChase(SceneObject& piece) {
  BuildGangsters<NoEscapeRocket>(piece, false);
  FindOn<NoEscapeRocket>("Mission")->myRockets = AddRocketPod(true);
}

void BuildMagnetChase(SceneObject& piece) {
  heli_actors::KeepRopesOffThePlayer();
  BuildGangsters<NoEscapeMagnet>(piece, true);
  const Ref<NoEscapeMagnet> kind = FindOn<NoEscapeMagnet>("Mission");
  kind->myRockets = heli_actors::AddMagnetOnChain(kind->Object(), LadderAnchor());
  const kinds::EndZone end = kinds::AddEndZone(piece, PadPose().position + kBesideThePad, false, 12);
  end.object->SetName("EndMissionCopter");
  kind->myBeacon = end.object->FindChild("Beacon");
}

/// The lessons over the helipad, then a chain of rings out over the meadow.
void BuildTutorial(SceneObject& piece) {
  SceneObject& mission = kinds::MissionObject(piece);
  const Vec3 pad = PadPose().position;
  const Vec3 meadow = world::Island().sites.meadow.centre;
  CheckWarn* previous = nullptr;
  SceneObject& rings = mission.AddChild("Rings");
  // Along the line from the pad, where it runs clear of the houses; the town between the last two is flown over.
  constexpr float kShares[] = {0.15f, 0.3f, 0.45f, 0.9f, 1.f};
  for (int i = 0; i < 4; ++i) {
    const Vec3 ground = kinds::Ground(Lerp(pad, meadow, kShares[i]));
    const Vec3 next = Lerp(pad, meadow, kShares[i + 1]);
    CheckWarn& ring = kinds::AddRing(rings, {ground + kUp * 15.f, LookRotation(Flat(next - ground))}, 6, previous);
    previous = &ring;
  }
  auto& course = mission.Add<CheckMain>();
  course.firstCheck = rings.GetInChildren<CheckWarn>();
  // The course's own type does not link its rings: the tutorial's are linked here.
  for (const Ref<CheckWarn>& ring : rings.GetAllInChildren<CheckWarn>()) ring->myCheckmain = course;
  AddSound(mission, sounds::Coin());
  auto& tutorial = mission.Add<Tutorial>();
  tutorial.ForceHeliPos = mission.AddChild("ForceHeliPos", pad + kUp * 0.3f, PadPose().rotation);
  const kinds::EndZone end = kinds::AddEndZone(piece, meadow + Vec3(0, 0, 30), false, 12);
  (void)end;
  kinds::AddForcedPose(course, PadPose());
}

KindScene HelicopterKind(std::string className, OneMission row, std::function<void(SceneObject&)> build,
                         Pose start = PadPose()) {
  return {.className = std::move(className),
          .row = std::move(row),
          .start = start,
          .buildPiece = std::move(build),
          .vehicle = PlayerHelicopter(),
          .buildControls =
              [](SceneObject& layer) { BuildHelicopterPanel(layer, ControlsOf(*FindOn<PlayerMoveCopter2>("Player"))); },
          .fitCamera = FitCameraToHelicopter};
}

void RegisterRescues() {
  RegisterKindScene(HelicopterKind(
      "RescueHeli",
      {.Id = 134, .Type = Config::typeRescueHeli, .star3 = 2, .star2 = 1, .line1 = "Meadow Rescue", .coin = 500},
      BuildRescue));
  RegisterKindScene(HelicopterKind(
      "RescueHeli/Storm",
      {.Id = 134, .Type = Config::typeRescueHeli, .star3 = 2, .star2 = 1, .line1 = "Rescue In The Storm", .coin = 500},
      BuildRescueInStorm));
  RegisterKindScene(HelicopterKind("BirdExt",
                                   {.Id = 119,
                                    .Type = Config::typeBirds,
                                    .star3 = 0,
                                    .star2 = 1,
                                    .opt1 = WolfOne::kSheep,
                                    .line1 = "Bring The Sheep Home",
                                    .coin = 450},
                                   [](SceneObject& piece) { BuildHerd(piece, heli_actors::Animal::kSheep, 5); }));
  RegisterKindScene(HelicopterKind("BirdExt/Flock",
                                   {.Id = 119,
                                    .Type = Config::typeBirds,
                                    .star3 = 0,
                                    .star2 = 1,
                                    .opt1 = WolfOne::kSheep,
                                    .line1 = "Sheep And A Goose",
                                    .coin = 450},
                                   BuildFlock));
  // The wolves' stars go by the time alone: all away within star2 seconds, and none hurt for the third.
  RegisterKindScene(HelicopterKind("BirdExt/Wolves",
                                   {.Id = 119,
                                    .Type = Config::typeBirds,
                                    .star3 = 60,
                                    .star2 = 60,
                                    .opt1 = WolfOne::kWolves,
                                    .line1 = "Wolves At The Farm",
                                    .coin = 450},
                                   [](SceneObject& piece) { BuildHerd(piece, heli_actors::Animal::kWolf, 5); }));
}

void RegisterFireAndCargo() {
  RegisterKindScene(HelicopterKind(
      "CanadairMain",
      {.Id = 135, .Type = Config::typeCanadair, .star3 = 1, .star2 = 0, .line1 = "Forest Fire", .coin = 550},
      BuildWaterBomber));
  RegisterKindScene(HelicopterKind(
      "TempestMain",
      {.Id = 138, .Type = Config::typeTempest, .star3 = 1, .star2 = 0, .line1 = "Oxygen In The Storm", .coin = 600},
      BuildStorm));
  RegisterKindScene(HelicopterKind(
      "WreckMain",
      {.Id = 137, .Type = Config::typeWreck, .star3 = 1, .star2 = 0, .line1 = "Clean The Forest", .coin = 500},
      BuildWreck));
  RegisterKindScene(HelicopterKind(
      "DockerBoat",
      {.Id = 139, .Type = Config::typeDockerBoat, .star3 = 1, .star2 = 0, .line1 = "Unload The Ship", .coin = 550},
      BuildDocker));
  RegisterKindScene(HelicopterKind(
      "TruckMain",
      {.Id = 136, .Type = Config::typeTruck, .star3 = 40, .star2 = 60, .line1 = "Land On The Van", .coin = 500},
      BuildTruck));
  RegisterKindScene(HelicopterKind(
      "TruckMain/Boat",
      {.Id = 136, .Type = Config::typeTruck, .star3 = 40, .star2 = 60, .line1 = "Land On The Boat", .coin = 500},
      BuildBoatLanding));
}

void RegisterChases() {
  RegisterKindScene(HelicopterKind("FollowMeCopter",
                                   {.Id = 145,
                                    .Type = Config::typeFollowMeCopter,
                                    .star3 = 25,
                                    .star2 = 40,
                                    .line1 = "Follow The Traitor",
                                    .coin = 550},
                                   BuildFollowCopter, FacingTheTraitor()));
  RegisterKindScene(HelicopterKind("DemolitionHeli",
                                   {.Id = 230,
                                    .Type = Config::typeDemolitionCount,
                                    .star3 = 4,
                                    .star2 = 2,
                                    .line1 = "Clear The Church Road",
                                    .coin = 500},
                                   BuildRoadClearing));
  RegisterKindScene(HelicopterKind("NoEscapeRocket",
                                   {.Id = 140,
                                    .Type = Config::typeNoEscapeRocket,
                                    .star3 = 3,
                                    .star2 = 2,
                                    .opt2 = 3,
                                    .line1 = "Rockets On The Speedway",
                                    .coin = 550},
                                   BuildRocketChase));
  RegisterKindScene(HelicopterKind("NoEscapeMagnet",
                                   {.Id = 141,
                                    .Type = Config::typeNoEscapeMagnet,
                                    .star3 = 3,
                                    .star2 = 2,
                                    .opt2 = 3,
                                    .line1 = "Magnet On The Speedway",
                                    .coin = 550},
                                   BuildMagnetChase));
}

}  // namespace

void RegisterHelicopterKindScenes() {
  RegisterRescues();
  RegisterFireAndCargo();
  RegisterChases();
  RegisterKindScene(HelicopterKind(
      "Tutorial", {.Id = 133, .Type = Config::typeTutorial, .line1 = "Flight School", .coin = 200}, BuildTutorial));
}

}  // namespace cs
