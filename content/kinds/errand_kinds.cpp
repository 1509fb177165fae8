/*
 * Lays out five errand missions on the island and registers a scene for each: a rescue, a meeting,
 * a drive with the boss, a road with boars and a dodge across a bridge. Each build function adds
 * its mission component to the given piece, places markers, actors and triggers by distance along
 * a road's centre line, and wires arrivals to the mission. Registration supplies the table row and
 * the start pose. The drive and the dodge search the layout for their road, and the same search
 * serves both start and build, so the two agree.
 */
#include "content/cars/car_model.h"
#include "content/cars/customisation.h"
#include "content/driving/effects.h"
#include "content/kinds/kind_actors.h"
#include "content/kinds/kind_pieces.h"
#include "content/kinds/kind_scene.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/sound/sounds.h"
#include "content/world/layout.h"
#include "content/world/roads/roads.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/config.h"
#include "game/missions/actors/ai_main.h"
#include "game/missions/kinds/dodge_main.h"
#include "game/missions/kinds/driver_main.h"
#include "game/missions/kinds/frame/kinds_table.h"
#include "game/missions/kinds/meeting_main.h"
#include "game/missions/kinds/rescue_main.h"
#include "game/missions/kinds/sanglier_main.h"
#include "game/missions/markers/end_mission.h"

namespace cs {
namespace {

using world::District;

const world::Track& TrackIn(District district) { return world::Island().TrackOf(district); }

/// A car on its roof, smoking, with a second one across the road: the scene of an accident.
void AddAccident(SceneObject& parent, const Pose& pose) {
  // Everything below is placed relative to this object, so the whole scene turns with the road.
  SceneObject& accident = parent.AddChild("Accident", kinds::Ground(pose.position), pose.rotation);
  const Color paints[] = {cars::Paints()[int(cars::PaintName::Red)].base,
                          cars::Paints()[int(cars::PaintName::Steel)].base};
  // Turned over, the car hangs down from its origin, which is therefore raised by 1.45 m. The roll
  // of 178 degrees, not 180, leaves it lying slightly askew.
  SceneObject& upturned = accident.AddChild("Upturned", {3, 1.45f, 0}, Euler(0, 70, 178));
  upturned.Add<MeshRenderer>(cars::ParkedCarMesh(cars::Kind::Saloon, paints[0]), materials::Glossy());
  AddWreckSmoke(upturned);
  SceneObject& across = accident.AddChild("Across", {-2.5f, 0, 4}, Euler(0, 35, 0));
  across.Add<MeshRenderer>(cars::ParkedCarMesh(cars::Kind::Hatchback, paints[1]), materials::Glossy());
  across.Add<BoxCollider>(Vec3(1.8f, 1.4f, 4), Vec3(0, 0.7f, 0));
  MeshBuilder debris;
  debris.Tint(palette::kConcrete.Shaded(0.5f));
  // Six pieces in two rows of three, by remainder and whole division: i = 4 lands at x = 1.3 - 1 =
  // 0.3 and z = 1.6 + 1 = 2.6.
  for (int i = 0; i < 6; ++i) debris.Box({float(i % 3) * 1.3f - 1, 0.05f, float(i / 3) * 1.6f + 1}, {0.5f, 0.1f, 0.3f});
  accident.Add<MeshRenderer>(debris.Build(), materials::Matte());
}

/// The mountain road to a crash in the hairpins.
void BuildRescue(SceneObject& piece) {
  const world::Track& track = TrackIn(District::Mountain);
  auto& rescue = kinds::AddMission<RescueMain>(piece);
  // 420 m along and 0.3 of the width off the centre line, which puts the wreck to one side of the
  // road.
  const Pose site = track.line.PoseAt(420, 0.3f * track.width);
  AddAccident(piece, site);
  rescue.Beacon = piece.AddChild("Beacon", kinds::Ground(site.position));
  AddLightColumn(*rescue.Beacon, palette::kRed, 4, 25);
}

/// A run through the suburb, after a look at it from the air: a stop at the coffee for Bobby's money bag, then on to
/// the Island House with it. The goal marker moves from one to the other, and the car may go faster than usual.
void BuildMeeting(SceneObject& piece) {
  const world::Track& track = TrackIn(District::Home);
  auto& meeting = kinds::AddMission<MeetingMain>(piece);
  constexpr float kCoffee = 300, kHouse = 620;  // metres along the suburb's road
  const Vec3 coffee = kinds::Ground(track.line.PointAt(kCoffee)), house = kinds::Ground(track.line.PointAt(kHouse));
  meeting.HighSpeed = true;
  meeting.Has2Step = true;
  // Made before the end zone's own rings, so that the objective's arrow takes this one.
  meeting.Beacon = piece.AddChild("Beacon", coffee);
  AddLightColumn(*meeting.Beacon, palette::kYellow, 3, 25);
  // Two bare markers without a light, one for each place that the goal moves between; the lit
  // beacon starts at the first.
  meeting.FirstBecon = piece.AddChild("FirstBecon", coffee);
  meeting.SecondBeacon = piece.AddChild("SecondBeacon", house);
  meeting.LookAtSecondStep =
      piece.AddChild("LookAtSecondStep", coffee, LookRotation(Flat(track.line.DirectionAt(kCoffee))));

  // The first stop is a trigger over the whole road, 2 m beyond each edge, from the ground to 4 m
  // up. It takes the road's direction, as otherwise its long side would lie along the world's X
  // axis and not across the road.
  SceneObject& stop = piece.AddChild("MeetingFirst", coffee);
  stop.Add<BoxCollider>(Vec3(track.width + 4, 4, 12), Vec3(0, 2, 0)).isTrigger = true;
  stop.SetRotation(meeting.LookAtSecondStep->Rotation());
  stop.Add<MeetingFirst>();
  AddSound(stop, sounds::Checkpoint());

  // What the fly-by picks out: the coffee, lit tall enough to be seen from the air.
  meeting.IntroHide = piece.AddChild("CoffeeFromTheAir", coffee);
  AddLightColumn(*meeting.IntroHide, palette::kYellow, 7, 70);

  // The mission keeps the end zone's object, and the arrival event is hooked up through its
  // EndMission component.
  meeting.EndMission = kinds::AddEndZone(piece, house, true).object;
  meeting.EndMission->Get<EndMission>()->onArrival.Add(meeting, &MeetingMain::MissionOK);
  // The view starts 60 m off on both axes and 45 m up, and looks at the coffee.
  kinds::AddFlyBy(meeting, coffee + Vec3(-60, 45, -60), coffee);
  meeting.CrashedSmokes = AddCrashedSmokes(piece);
  kinds::AddForcedPose(meeting, track.respawn);
}

/// Round the old town to the church, with the boss on the back seat.

/// The country road with the longest straight, where the boss's driver is most tempted to speed.
const world::Road& OpenRoad() {
  // 0.97 is the cosine of about 14 degrees. Each sample is compared with the heading at the start
  // of the stretch, not with the one before, so a long gentle curve also ends a straight once it
  // has turned that far.
  constexpr float kStep = 10, kStraight = 0.97f;  // cosine of the turn that ends a straight
  const world::Road* open = nullptr;
  float longest = 0;
  for (const world::Road& road : world::Island().roads) {
    if (road.kind != world::RoadKind::Country) continue;
    const float length = road.line.Length();
    float from = 0;
    Vec3 heading = road.line.DirectionAt(0);
    for (float at = kStep; at <= length; at += kStep) {
      // The last sample closes the stretch even without a bend, or a road that runs straight to
      // its end would not be measured. On a road of 305 m that is the sample at 300, as 310 lies
      // beyond it.
      const bool ends = at + kStep > length;
      if (Dot(road.line.DirectionAt(at), heading) >= kStraight && !ends) continue;
      if (at - from > longest) longest = at - from, open = &road;
      from = at;
      heading = road.line.DirectionAt(at);
    }
  }
  // Needs a country road of at least 10 m on the island, since a shorter one yields no sample and
  // the pointer would stay null.
  return *open;
}

constexpr float kDriverFrom = 20, kDriverShortOfEnd = 25;  // metres of the open road

Pose DriverStart() {
  const world::Road& road = OpenRoad();
  // A quarter of the width off the centre line is the middle of one lane: 2 m on a road 8 m wide.
  // The end zone uses the same side, so the drive starts and ends in one lane. Flattening the
  // direction keeps the car level on a slope.
  return {road.line.PointAt(kDriverFrom, road.width / 4), LookRotation(Flat(road.line.DirectionAt(kDriverFrom)))};
}

/// Down the open road with the boss on the back seat.
void BuildDriver(SceneObject& piece) {
  const world::Road& road = OpenRoad();
  auto& driver = kinds::AddMission<DriverMain>(piece);
  driver.MaxViolation = 5;
  AddSound(driver.Object(), sounds::Horn());
  // The goal lies near the end of the whole road, not at the end of its longest straight.
  const auto end =
      kinds::AddEndZone(piece, road.line.PointAt(road.line.Length() - kDriverShortOfEnd, road.width / 4), true);
  end.zone->onArrival.Add(driver, &DriverMain::MissionOK);
}

/// The forest road, where boars root along the verges.
void BuildSanglier(SceneObject& piece) {
  const world::Track& track = TrackIn(District::Forest);
  auto& errand = kinds::AddMission<SanglierMain>(piece);
  AddSound(errand.Object(), sounds::Grunt());
  const auto end = kinds::AddEndZone(piece, track.line.PointAt(640), true);
  end.zone->onArrival.Add(errand, &SanglierMain::MissionOK);
  SceneObject& herd = piece.AddChild("Boars");
  struct Spot {
    // The side is in half widths of the road, so 1 is the edge and 1.1 just beyond it; the heading
    // is in degrees from the road's own direction.
    float along, side, heading;
    bool fast, circle;
  };
  constexpr Spot kSpots[] = {{140, 0.8f, 80, false, false},  {150, -0.9f, -70, true, true},
                             {230, 0.7f, -95, true, false},  {330, -0.8f, 90, false, true},
                             {345, 1.1f, 200, false, false}, {440, 0.6f, -80, true, true},
                             {520, -0.7f, 75, true, false},  {560, 1.0f, 250, false, true}};
  int id = 0;
  for (const Spot& spot : kSpots) {
    const Pose pose = track.line.PoseAt(spot.along, spot.side * 0.5f * track.width);
    // With the road at a yaw of 30 degrees, a heading of 250 makes the boar face 280. The ids run
    // from 0 in the order of the table.
    SanglierOne& boar = kinds::AddBoar(herd, pose.position, ToEuler(pose.rotation).y + spot.heading, id++);
    // The flags come in opposite pairs, so each boar has exactly one pace and one way of turning.
    boar.typeMoveFast = spot.fast;
    boar.typeMoveSlow = !spot.fast;
    boar.typeTurnCircle = spot.circle;
    boar.typeTurnZigZag = !spot.circle;
    boar.maxSpeed = spot.fast ? 0.12f : 0.04f;  // metres a step
    boar.accMove = 0.01f;
    boar.distMove = spot.fast ? 14 : 8;
    boar.accRot = spot.circle ? 0.6f : 3;
    boar.aRot = 1.5f;
    boar.ActiveDist = 90;
  }
}

/// The longest stretch of road that stands over water.
struct BridgeStretch {
  const world::Road* road = nullptr;
  world::Span span{};
};

// Circuits are passed over. The first span found is taken whatever its length, and later ones only
// when longer, so a tie keeps the earlier. Without a bridge the road stays null, and the callers
// use it unchecked, so the island must have one.
BridgeStretch LongestBridge() {
  BridgeStretch best;
  const world::Layout& island = world::Island();
  for (const world::Road& road : island.roads) {
    if (road.kind == world::RoadKind::Circuit) continue;
    for (const world::Span& span : world::BridgeSpans(island, road.line)) {
      if (!best.road || span.Length() > best.span.Length()) best = {&road, span};
    }
  }
  return best;
}

/// Across the long bridge against a stream of oncoming cars, in both lanes.
void BuildDodge(SceneObject& piece) {
  const BridgeStretch bridge = LongestBridge();
  const world::CentreLine& line = bridge.road->line;
  auto& dodge = kinds::AddMission<DodgeMain>(piece);
  AddSound(dodge.Object(), sounds::Thud());
  dodge.balloonExplode = StarBurst();

  const float lane = bridge.road->width / 4;
  SceneObject& cars = piece.AddChild("Oncoming");
  // Each car sets off as the player draws near, and goes once it is well behind.
  auto& traffic = cars.Add<ControlAI>();
  constexpr float kWakeDistance = 160;  // metres
  constexpr cars::Kind kKinds[] = {cars::Kind::Van,  cars::Kind::Saloon, cars::Kind::Pickup,
                                   cars::Kind::Taxi, cars::Kind::Wagon,  cars::Kind::Hatchback};
  for (int i = 0; i < 6; ++i) {
    // Cars alternate between the lanes, the even ones on the negative side. The player starts on
    // the positive side, so the first car comes in the other lane.
    const float side = i % 2 ? lane : -lane;
    // The cars stand 55 m apart, from 140 m past the start of the span for the first to 140 + 275
    // = 415 m for the sixth.
    const float along = bridge.span.from + 140 + 55 * float(i);
    std::vector<Vec3> way;
    // The points run backwards along the road, towards the player, and on to 40 m before the span.
    // The player starts 30 m before it, so the cars drive past that place and do not stop short of
    // it.
    for (float at = along; at > bridge.span.from - 40; at -= 4) way.push_back(line.PointAt(at, side));
    const Ref<AIChecks> route = kinds::AddRoute(cars, way, 20);
    const Pose start{line.PointAt(along, side), LookRotation(-line.DirectionAt(along))};
    AIMain& car = kinds::AddRouteCar(cars, start, kKinds[i], 2 + i, route);
    car.WaitPlayerStart = true;
    // On a straight bridge the first car waits about 170 m from the player's start, so it sets off
    // after some 10 m of driving.
    car.waitBeginDist = kWakeDistance;
    traffic.allAI.push_back(car);
    car.Get<kinds::RouteDriver>()->cruiseSpeed = 9;
    // The handler refers to the mission and the car themselves, so it must not run once either is
    // destroyed.
    kinds::WhenAiTouchesPlayer(car, [&dodge, &car] { dodge.CollisionAi(car); });
  }

  // The finish lies 10 m beyond the span, so the player has to leave the bridge to win. It is
  // turned along the road so that the trigger's long side reaches across it.
  SceneObject& end = piece.AddChild("EndOfBridge", kinds::Ground(line.PointAt(bridge.span.to + 10)) + kUp * 2.f);
  end.SetRotation(LookRotation(line.DirectionAt(bridge.span.to + 10)));
  WhenPlayerEnters(end, {bridge.road->width + 4, 5, 4}, [&dodge] { dodge.MissionOK(); });
  AddLightColumn(end, palette::kGreen, 3, 20);

  const float seaLevel = world::Island().seaLevel;
  // A row of triggers at the water catches whoever falls off. They are 44 m long and set 40 m
  // apart, so neighbours overlap by 4 m on a straight bridge. Their height comes from the sea and
  // not from the road: 4 m high around 1 m, they reach from 1 m below the surface to 3 m above it,
  // and 30 m out to each side.
  for (float at = bridge.span.from; at < bridge.span.to; at += 40) {
    const Vec3 point = line.PointAt(at);
    SceneObject& fall =
        piece.AddChild("FallBridge", {point.x, seaLevel + 1, point.z}, LookRotation(Flat(line.DirectionAt(at))));
    fall.Add<BoxCollider>(Vec3(60, 4, 44)).isTrigger = true;
    fall.Add<FallBridge>();
  }
}

Pose StartOf(District district) { return TrackIn(district).start; }

}  // namespace

// The start poses are worked out here, at registration, so the island's layout must be available
// by then.
void RegisterErrandKindScenes() {
  RegisterKindScene({.className = "RescueMain",
                     .row = {.Id = 131,
                             .Type = Config::typeRescue,
                             .star3 = 25,
                             .star2 = 12,
                             .opt1 = 60,
                             .line1 = "Hairpin Rescue",
                             .coin = 450},
                     .start = StartOf(District::Mountain),
                     .buildPiece = BuildRescue});
  RegisterKindScene({.className = "MeetingMain",
                     .row = {.Id = 142,
                             .Type = Config::typeMeeting,
                             .star3 = 30,
                             .star2 = 20,
                             .opt1 = 100,
                             .line1 = "Coffee with Bobby",
                             .coin = 400},
                     .start = StartOf(District::Home),
                     .buildPiece = BuildMeeting});
  RegisterKindScene({.className = "DriverMain",
                     .row = {.Id = 146,
                             .Type = Config::typeDriveBoss,
                             .star3 = 0,
                             .star2 = 2,
                             .line1 = "The Boss's Driver",
                             .coin = 500},
                     .start = DriverStart(),
                     .buildPiece = BuildDriver});
  RegisterKindScene(
      {.className = "SanglierMain",
       .row =
           {.Id = 150, .Type = kSanglierType, .star3 = 0, .star2 = 2, .opt1 = 90, .line1 = "Boar Country", .coin = 450},
       .start = StartOf(District::Forest),
       .buildPiece = BuildSanglier});
  const BridgeStretch bridge = LongestBridge();
  // The player gets 30 m of road before the bridge begins.
  const float before = bridge.span.from - 30;
  RegisterKindScene(
      {.className = "DodgeMain",
       .row = {.Id = 129, .Type = Config::typeDodge, .star3 = 0, .star2 = 2, .line1 = "Bridge Dodge", .coin = 450},
       .start = {bridge.road->line.PointAt(before, bridge.road->width / 4),
                 LookRotation(bridge.road->line.DirectionAt(before))},
       .buildPiece = BuildDodge});
}

}  // namespace cs
