#include <algorithm>
#include <functional>
#include <utility>

#include "content/world/layout.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/player/helicopter/helicopter_controller.h"
#include "game/core/player/helicopter/weapon_system.h"
#include "game/missions/actors/ai_main.h"
#include "game/missions/actors/aimant.h"
#include "game/missions/actors/bucket.h"
#include "game/missions/actors/wolf_one.h"
#include "game/missions/kinds/bird_ext.h"
#include "game/missions/kinds/canadair_main.h"
#include "game/missions/kinds/heli_kind.h"
#include "game/missions/kinds/magnet_kinds.h"
#include "game/missions/kinds/no_escape_heli.h"
#include "game/missions/kinds/rescue_heli.h"
#include "game/missions/kinds/truck_main.h"
#include "game/missions/kinds/tutorial.h"
#include "game/missions/write.h"
#include "tests/play/heli_pilot.h"

namespace cs {
namespace {

[[maybe_unused]] bool MissionOver() {
  return Config::Step == Config::stepWinMission || Config::Step == Config::stepFinFailed;
}

Vec3 At(std::string_view path) {
  const Ref<SceneObject> object = FindObject(path);
  EXPECT_TRUE(object) << path;
  return object ? object->Position() : Vec3{};
}

/// The stars under that object, in their order.
std::vector<Vec3> Stars(std::string_view path) {
  std::vector<Vec3> stars;
  if (const Ref<SceneObject> parent = FindObject(path)) {
    for (const SceneObject* child : parent->Children())
      if (child->Name() == "Star") stars.push_back(child->Position());
  }
  EXPECT_FALSE(stars.empty()) << path;
  return stars;
}

/// Into each star in turn, until it counts.
testing::AssertionResult CollectStars(HeliPilot& pilot, const std::vector<Vec3>& stars) {
  for (const Vec3& star : stars) {
    const float score = Config::currentScore;
    testing::AssertionResult result = pilot.FlyTo(star, [&] { return Config::currentScore > score; });
    if (!result) return result;
  }
  return testing::AssertionSuccess();
}

/// What the objective's arrow points at.
Ref<SceneObject> Arrow() { return FindOn<Write>("Main Camera")->radarTarget; }

[[maybe_unused]] Vec3 Above(Vec3 point, float metres) { return point + Vec3(0, metres, 0); }

/// One flight: how to play it, and how it must end.
struct Sortie {
  const char* scene;
  const char* name;  // of the case
  std::function<void(Player&, HeliPilot&)> play;
  int stars = 0;
  const char* reason = nullptr;  // of a loss, shown in its dialog
};

void StartMission(Player& player) {
  player.TapWhenReady("Go");
  // Some kinds call themselves ready at once.
  const auto flying = [] {
    return Config::Step == Config::stepInGameButNotReady || Config::Step == Config::stepInGame;
  };
  ASSERT_TRUE(player.WaitUntil([&] { return flying() || Config::Step == Config::stepIntroCam; }));
  if (Config::Step == Config::stepIntroCam) {
    player.Wait(2.5f);
    player.TapAt({640, 360});
    ASSERT_TRUE(player.WaitUntil(flying));
  }
}

void FlyTheSchool(Player& player, HeliPilot& pilot) {
  // The two opening texts go on a tap; each lesson then waits for its stick, which it is given now and then.
  player.Wait(1.5f);
  player.TapAt({640, 360});
  player.Wait(0.5f);
  player.TapAt({640, 360});
  const Ref<Tutorial> school = FindOn<Tutorial>("Mission");
  ASSERT_TRUE(school);
  for (int lesson = 0; school->isActive && lesson < 60; ++lesson) {
    player.Hold(std::array{Key::W, Key::Left, Key::D, Key::Up}[lesson % 4], 0.2f);
    player.Wait(1);
  }
  ASSERT_FALSE(school->isActive);
  const Ref<SceneObject> rings = FindObject("Mission/Rings");
  ASSERT_TRUE(rings);
  std::vector<Vec3> course;
  for (const SceneObject* ring : rings->Children()) course.push_back(ring->Position());
  ASSERT_TRUE(pilot.TakeOff());
  ASSERT_TRUE(pilot.FlyThrough(course));
  ASSERT_TRUE(pilot.Land(At("EndMission")));
}

/// Into the rescue zone, the ladder down over its checkpoint, and home with the person aboard.
void FlyTheRescue(Player& player, HeliPilot& pilot) {
  const Ref<RescueHeli> rescue = FindOn<RescueHeli>("Mission");
  ASSERT_TRUE(rescue);
  ASSERT_TRUE(pilot.TakeOff());
  const Vec3 ladder = At("Mission/CheckLadder");
  ASSERT_TRUE(pilot.FlyTo(Above(ladder, 20), [&] { return rescue->Step == RescueHeli::stepSlowMode; }));
  ASSERT_TRUE(pilot.FlyTo(ladder, [&] { return rescue->Step >= RescueHeli::stepManClimbLadder; }));
  ASSERT_TRUE(player.WaitUntil([&] { return rescue->Step == RescueHeli::stepGoBack; }, 60)) << "he climbs";
  ASSERT_TRUE(player.WaitToSee("Go back to the base", 5));
  ASSERT_TRUE(CollectStars(pilot, Stars("Mission/Star2")));
  ASSERT_TRUE(pilot.Land(At("EndMission")));
}

/// How far the load on its chain hangs below the helicopter, once it has settled in a hover.
float Dangle(Player& player, HeliPilot& pilot, std::string_view load) {
  pilot.Hover(player.Position(), 3);
  return player.Position().y - At(load).y;
}

/// The bucket dipped in the sea until full, water dropped on each fire until it is out, and down on the pad.
void FlyTheWaterBomber(Player& player, HeliPilot& pilot) {
  const Ref<CanadairMain> bomber = FindOn<CanadairMain>("Mission");
  ASSERT_TRUE(bomber);
  ASSERT_TRUE(pilot.TakeOff(20));
  const float dangle = Dangle(player, pilot, "Mission/Bucket");
  EXPECT_FALSE(bomber->myBucket->isWatter) << "nothing scooped over the pad";
  EXPECT_EQ(bomber->FillwaterCL, 0);
  const Vec3 sea = At("Mission/Beacon");
  ASSERT_TRUE(pilot.FlyTo(Vec3(sea.x, world::Island().seaLevel + dangle + 8, sea.z)));
  ASSERT_TRUE(pilot.FlyTo(Vec3(sea.x, world::Island().seaLevel + dangle - 1, sea.z),
                          [&] { return bomber->myBucket->isWatter; }));
  ASSERT_TRUE(pilot.HoverUntil(
      Vec3(sea.x, world::Island().seaLevel + dangle - 1, sea.z), [&] { return bomber->FillwaterCL >= 1; }, 30));
  ASSERT_TRUE(pilot.TakeOff(40)) << "straight up, so that the bucket clears the shore";
  EXPECT_TRUE(player.WaitToSee("Fire Extinguished : 0 / 3", 5)) << "the count, from 5 s after the first scoop";
  ASSERT_TRUE(CollectStars(pilot, Stars("Mission")));
  for (const Ref<CanadairFire>& fire : bomber->allChildren) {
    const Vec3 over = fire->Object().Position() + Vec3(0, dangle + 6, 0);
    ASSERT_TRUE(pilot.FlyTo(over));
    pilot.Action();
    ASSERT_TRUE(pilot.HoverUntil(
        over, [&] { return fire->isLife <= 0; }, 20))
        << "water " << bomber->FillwaterCL;
    if (bomber->isVidange) pilot.Action();
  }
  ASSERT_TRUE(player.WaitToSee("Good Work !", 5)) << "told to land";
  ASSERT_TRUE(pilot.Land(At("EndMission"), 150)) << "the clearing is across the island from the pad";
}

/// Down by the cylinders on the mountain top, through the star and onto the pad, all in the gusts.
void FlyTheStorm(Player& player, HeliPilot& pilot) {
  pilot.clearance = 70;  // the gusts push it down, and the mountain's flanks are high
  ASSERT_TRUE(pilot.TakeOff(20));
  ASSERT_TRUE(pilot.Land(At("Mission/Colis") + Vec3(0, 0, -4), 120));
  ASSERT_TRUE(player.WaitToSee("Good, you have the oxygen cylinders ! Now land on the pad.", 10));
  ASSERT_TRUE(pilot.TakeOff(20));
  ASSERT_TRUE(CollectStars(pilot, Stars("Mission/Star2")));
  ASSERT_TRUE(pilot.Land(At("EndMission"), 120));
}

/// Each load under "Mission/AllMagnet" picked up with the magnet, carried to the drop zone and lowered into it.
void CarryLoads(Player& player, HeliPilot& pilot, const MagnetKind& kind, std::string_view drop) {
  ASSERT_TRUE(pilot.TakeOff(20));
  const float dangle = Dangle(player, pilot, "Mission/Magnet");
  // Each load to a place of its own in the zone, not onto the last.
  float place = -4.5f;
  for (const Ref<CanMagnet>& load : kind.allChildren) {
    const Vec3 zone = At(drop) + Vec3(std::exchange(place, place + 4.5f), 0, 0);
    const Vec3 at = load->Object().Position();
    ASSERT_TRUE(pilot.FlyTo(at + Vec3(0, dangle + 6, 0)));
    pilot.Hover(at + Vec3(0, dangle + 6, 0), 4);  // till the magnet hangs still, so that it takes the load flat
    // Down a little at a time, keeping the magnet itself over the load, until it touches the load and holds it.
    const Vec3 off = player.Position() - At("Mission/Magnet");
    for (float over = 6; !load->isConnect && over > -2; over -= 0.25f) {
      (void)pilot.HoverUntil(
          at + Vec3(off.x, dangle + over, off.z), [&] { return load->isConnect; }, 0.5f);
    }
    ASSERT_TRUE(load->isConnect) << "the magnet holds it";
    ASSERT_TRUE(pilot.TakeOff(20));
    // Gently: a light load swung fast comes up into the helicopter.
    const float cruise = std::exchange(pilot.cruise, 12);
    ASSERT_TRUE(pilot.FlyTo(
        zone + Vec3(0, dangle + 10, 0), [&] { return load->isInTrash; }, 240));
    pilot.cruise = cruise;
    for (float over = 10; !load->isInTrash && over > -1; over -= 0.5f)
      (void)pilot.HoverUntil(
          zone + Vec3(0, dangle + over, 0), [&] { return load->isInTrash; }, 0.5f);
    ASSERT_TRUE(load->isInTrash) << "delivered";
    ASSERT_TRUE(pilot.TakeOff(15));
  }
  ASSERT_TRUE(player.WaitToSee("Good Job ! Land on the pad", 5));
  ASSERT_TRUE(CollectStars(pilot, Stars("Mission")));
  ASSERT_TRUE(pilot.Land(At("EndMission"), 150));
}

void CarryTheWrecks(Player& player, HeliPilot& pilot) {
  const Ref<WreckMain> kind = FindOn<WreckMain>("Mission");
  ASSERT_TRUE(kind);
  CarryLoads(player, pilot, *kind, "Mission/WreckEnd");
}

void UnloadTheShip(Player& player, HeliPilot& pilot) {
  const Ref<DockerBoat> kind = FindOn<DockerBoat>("Mission");
  ASSERT_TRUE(kind);
  CarryLoads(player, pilot, *kind, "Mission/DockerBend");
}

/// Over each animal that stands, low enough to scare it on to the next post of its way out, until all are out.
void HerdTheRest(Player& player, HeliPilot& pilot) {
  const Ref<BirdExt> herd = FindOn<BirdExt>("Mission");
  ASSERT_TRUE(herd);
  const auto allOut = [&] {
    return std::ranges::all_of(herd->allChildren, [](const Ref<WolfOne>& animal) { return animal->isOut; });
  };
  for (int round = 0; round < 60 && !allOut(); ++round) {
    Ref<WolfOne> next;
    for (const Ref<WolfOne>& animal : herd->allChildren) {
      if (animal->isOut || animal->isAlmostOut) continue;
      if (!next || Distance(animal->Object().Position(), player.Position()) <
                       Distance(next->Object().Position(), player.Position()))
        next = animal;
    }
    if (!next) {
      player.Wait(1);  // all on the move
      continue;
    }
    ASSERT_TRUE(pilot.FlyTo(next->Object().Position() + Vec3(0, 7, 0), [&] { return next->isAlmostOut; }));
  }
  const bool wolves = Config::currentMISSION->opt1 == WolfOne::kWolves;
  EXPECT_TRUE(
      player.WaitToSee(wolves ? "Good !! The Wolfs have left the property" : "Good !! The Sheep are in the farm"));
  ASSERT_TRUE(player.WaitUntil(MissionOver, 20));
}

void DriveTheHerd(Player& player, HeliPilot& pilot) {
  ASSERT_TRUE(pilot.TakeOff());
  HerdTheRest(player, pilot);
}

/// Low across the lawn from behind the first wolf and into it as it runs off, which hurts it; then the others, driven
/// off as usual.
void HurtAWolf(Player& player, HeliPilot& pilot) {
  const Ref<BirdExt> herd = FindOn<BirdExt>("Mission");
  ASSERT_TRUE(herd);
  const Ref<WolfOne> wolf = herd->allChildren.front();
  const Vec3 at = wolf->Object().Position(), way = Flat(wolf->Object().Forward());
  ASSERT_TRUE(pilot.TakeOff());
  ASSERT_TRUE(pilot.FlyTo(at - way * 32.f + Vec3(0, 1.5f, 0)));
  const float clearance = std::exchange(pilot.clearance, 0.f), reach = std::exchange(pilot.reach, 0.5f);
  (void)pilot.FlyTo(
      at + way * 60.f + Vec3(0, 0.5f, 0), [] { return Config::currentScore > 0; }, 20);
  pilot.clearance = clearance;
  pilot.reach = reach;
  EXPECT_EQ(Config::currentScore, 1) << "wolves hurt";
  EXPECT_TRUE(wolf->isOut) << "a wolf that is hurt is out";
  HerdTheRest(player, pilot);
}

/// Low over the goose first, which flies off to its home ahead and lands there, and then the sheep: five animals.
void DriveTheFlock(Player& player, HeliPilot& pilot) {
  const Ref<BirdExtOne> goose = FindOn<BirdExtOne>("Mission/Bird");
  ASSERT_TRUE(goose);
  ASSERT_TRUE(pilot.TakeOff());
  ASSERT_TRUE(pilot.FlyTo(goose->Object().Position() + Vec3(0, 4, 0), [&] { return goose->isOut; }));
  EXPECT_TRUE(player.WaitToSee("Find and bring back the 5 sheep : 1 / 5", 2)) << "the goose is one of the five";
  const Vec3 home = At("Mission/BirdHome");
  EXPECT_TRUE(player.WaitUntil(
      [&] { return goose->AnimStep == 0 && Distance(Flat(goose->Object().Position()), Flat(home)) < 1.5f; }, 15))
      << "landed at its home";
  ASSERT_TRUE(pilot.FlyTo(goose->Object().Position() + Vec3(0, 4, 0), [&] { return goose->AnimStep != 0; }));
  EXPECT_TRUE(player.WaitUntil(
      [&] { return goose->AnimStep == 0 && Distance(Flat(goose->Object().Position()), Flat(home)) < 1.5f; }, 40))
      << "frightened again, it comes back to its home";
  EXPECT_TRUE(player.Sees("Find and bring back the 5 sheep : 1 / 5")) << "and counts once";
  DriveTheHerd(player, pilot);
  EXPECT_EQ(FindOn<BirdExt>("Mission")->nbWolfFind, 5);
}

/// Shoots each live target from where it stands: a hover a little off it at its height, nose on (a rocket turns only
/// a little), a rocket, and another if it missed.
testing::AssertionResult ShootAll(Player& player, HeliPilot& pilot, const std::vector<Ref<RocketTarget>>& targets) {
  for (const Ref<RocketTarget>& target : targets) {
    for (int shot = 0; !target->isDead && shot < 6; ++shot) {
      const Vec3 at = target->Object().Position(), here = player.Position();
      const Vec3 back = Normalized(Vec3(here.x - at.x, 0, here.z - at.z));
      testing::AssertionResult near = pilot.FlyTo(at + back * 25.f + Vec3(0, 2, 0), [&] { return target->isDead; });
      if (!near) return near;
      if (testing::AssertionResult nose = pilot.Face(at); !nose) return nose;
      pilot.Action();
      (void)player.WaitUntil([&] { return target->isDead; }, WeaponSystem::kCoolDown + 0.5f);
    }
    if (!target->isDead) return testing::AssertionFailure() << "a target still stands after six rockets";
  }
  return testing::AssertionSuccess();
}

/// Each pile on the church road blown apart, then down in the end zone by the church.
void ClearTheRoad(Player& player, HeliPilot& pilot) {
  ASSERT_TRUE(pilot.TakeOff());
  const Ref<SceneObject> piles = FindObject("Mission/AllTarget");
  ASSERT_TRUE(piles);
  std::vector<Ref<RocketTarget>> targets;
  for (SceneObject* pile : piles->Children()) targets.push_back(pile->Get<RocketTarget>());
  ASSERT_TRUE(ShootAll(player, pilot, targets));
  ASSERT_TRUE(pilot.Land(At("EndMission")));
}

/// Where the chase flies: that far behind a fleeing car and a little above it, along its way.
Vec3 Behind(const SceneObject& car, float metres, float above) {
  const Vec3 back = -Normalized(Vec3(car.Forward().x, 0, car.Forward().z));
  return car.Position() + back * metres + Vec3(0, above, 0);
}

/// Each gangster's car chased from behind and shot once it is in range and nose on: the rockets home in on it.
/// A rocket turns only a little on its way, so it is fired from well back and high: close behind and low it leaves at
/// the helicopter's shallow pitch and strikes the road just short of the car or flies over its roof.
void ShootTheGangsters(Player& player, HeliPilot& pilot) {
  ASSERT_TRUE(pilot.TakeOff());
  const Ref<SceneObject> gang = FindObject("Mission/AllTarget");
  ASSERT_TRUE(gang);
  // Always the nearest car still running.
  const auto nearest = [&]() -> SceneObject* {
    SceneObject* best = nullptr;
    for (SceneObject* car : gang->Children()) {
      const Ref<RocketTarget> target = car->Get<RocketTarget>();
      const Ref<AIMain> ai = car->Get<AIMain>();
      if (!target || target->isDead || !ai || ai->isFinnish) continue;
      if (!best || Distance(car->Position(), player.Position()) < Distance(best->Position(), player.Position()))
        best = car;
    }
    return best;
  };
  for (int shot = 0; shot < 30 && !MissionOver(); ++shot) {
    SceneObject* car = nearest();
    if (!car) break;
    const Ref<RocketTarget> target = car->Get<RocketTarget>();
    float settled = 0;
    const auto onItsTail = [&] {
      const Vec3 to = car->Position() - player.Position();
      const float off = std::fmod(std::atan2(to.x, to.z) * kRadToDeg - player.Heading() + 540.f, 360.f) - 180.f;
      const bool near = Length(to) < 70 && std::abs(off) < 15;
      settled = near ? settled + player.FrameSeconds() : 0;
      return target->isDead || MissionOver() || settled > 0.5f;
    };
    ASSERT_TRUE(pilot.Follow([&] { return Behind(*car, 35, 12); }, {}, onItsTail));
    if (target->isDead || MissionOver()) continue;
    pilot.Action();
    (void)pilot.Follow([&] { return Behind(*car, 35, 12); }, {}, [&] { return target->isDead || MissionOver(); },
                       WeaponSystem::kCoolDown);
  }
}

/// How far below the helicopter the magnet hangs with its chain straight down: the deepest it comes in a steady hover
/// long enough for a whole swing, as a swinging magnet rides higher.
float ChainDrop(Player& player, HeliPilot& pilot) {
  float deepest = 0;
  (void)pilot.Shadow([over = player.Position()] { return over; },
                     [&] {
                       deepest = std::max(deepest, player.Position().y - At("Mission/Magnet").y);
                       return false;
                     },
                     6);
  return deepest;
}

/// The middle of a car's roof.
Vec3 Roof(const SceneObject& car) {
  const Ref<BoxCollider> box = car.Get<BoxCollider>();
  return car.PointToWorld(box ? box->center + Vec3(0, box->size.y / 2, 0) : Vec3{});
}

/// The speedway as the pilot knows it: where its road runs, and where it bends.
struct Speedway {
  const world::Track& track = world::Island().TrackOf(world::District::Speed);

  float Along(Vec3 point) const { return track.line.Locate(point); }
  /// Metres along the road from one place to another, less than half a lap either way.
  float Ahead(float from, float to) const { return std::remainder(to - from, track.line.Length()); }
  /// The sharpest curve of the road over those metres ahead, per metre.
  float Bend(float from, float metres) const {
    float sharpest = 0;
    for (float further = 0; further <= metres; further += metres / 4)
      sharpest = std::max(sharpest, std::abs(track.line.CurvatureAt(from + further)));
    return sharpest;
  }
};

/// One gangster's car chased and caught with the magnet, as a careful pilot does it with a gentle stick. From afar
/// high over the stands and the floodlights; from the road behind the car, along the road to it, never across the
/// bends where the floodlights stand; over the car at its speed, down to clear its roof. Then, on a straight where
/// the magnet hangs still over the roof, the magnet let down onto it, and back up when it swings off or a bend comes.
class MagnetChase {
 public:
  static constexpr float kMagnetHalf = 0.22f;  // metres from the magnet's middle to its face
  static constexpr float kHigh = 28;           // metres above the road, over the floodlights
  static constexpr float kFloor = 4.5f;        // metres above the road: the helicopter goes no lower
  static constexpr float kClear = 3;           // metres between magnet and roof while it is not let down
  static constexpr float kPress = 0.8f;        // metres that the magnet is let down past the roof
  static constexpr float kOverIt = 4;          // metres, seen from above, from over the car
  static constexpr float kMatched = 2;         // m/s between the helicopter's speed and the car's
  static constexpr float kTrailing = 0.07f;    // seconds of its speed that the magnet trails the helicopter by
  static constexpr float kRoofSide = 1.2f;     // metres aside of the roof's middle where the magnet comes down on it
  static constexpr float kRoofLength = 2;      // metres ahead or behind
  static constexpr float kSteady = 0.3f;       // seconds that the magnet keeps near its trail before it is let down
  static constexpr float kTrailSeconds = 5;    // over which where the magnet trails is averaged
  static constexpr float kStraight = 30;       // metres of road ahead that must run straight to let the magnet down
  static constexpr float kBend = 0.012f;       // per metre: a curve sharper than this is a bend
  static constexpr float kVerge = 5;           // metres beyond the kerb where the chase along the road keeps on
  static constexpr float kFollowFrom = 150;    // metres along the road behind the car from where the chase keeps to it
  static constexpr float kGaining = 6;         // m/s faster than the car along the road
  static constexpr float kCornering = 0.6f;    // of the gentle stick's push that may go into turning round a bend

  MagnetChase(Player& player, HeliPilot& pilot, const Speedway& speedway, SceneObject& car, float drop)
      : m_player(player),
        m_pilot(pilot),
        m_speedway(speedway),
        m_car(car),
        m_body(car.Get<Body>()),
        m_road(car.Position().y),
        m_hangs(drop),
        m_trail(Flat(player.Position() - At("Mission/Magnet"))) {}

  /// Where to fly this frame.
  HeliPilot::Goal Goal() {
    const Vec3 roof = Roof(m_car), velocity = Flat(m_body->Velocity());
    const Vec3 over = roof + velocity * kTrailing;  // so that the trailing magnet hangs over the roof
    const bool near = m_player.FlatDistanceTo(over) < kOverIt;
    if (near && Length(Flat(m_player.Velocity()) - velocity) < kMatched) m_overIt = true;
    if (m_player.FlatDistanceTo(over) > 3 * kOverIt) m_overIt = false;
    const float low = std::max(m_road + kFloor, roof.y + m_hangs + kMagnetHalf + m_gap);
    if (m_overIt) return {Vec3(over.x, low, over.z), velocity};

    const world::CentreLine& line = m_speedway.track.line;
    const float here = m_speedway.Along(m_player.Position());
    const float toGo = m_speedway.Ahead(here, m_speedway.Along(roof));
    const Vec3 middle = line.PointAt(here);
    const float offTheRoad = Distance(Flat(middle), Flat(m_player.Position()));
    m_alongTheRoad = offTheRoad < m_speedway.track.width / 2 + (m_alongTheRoad ? kVerge : 0);
    if (m_alongTheRoad && toGo > kOverIt && toGo < kFollowFrom) {
      // Back onto the middle of the road and along it, no faster into a bend than the stick turns the helicopter.
      const float gaining = std::min(kGaining, std::sqrt(2 * m_pilot.gentleness * toGo));
      const float cornering = std::sqrt(kCornering * m_pilot.gentleness / m_speedway.Bend(here, kStraight));
      const float speed = std::min(Length(velocity) + gaining, cornering);
      return {Vec3(middle.x, low, middle.z), Flat(line.DirectionAt(here)) * speed};
    }
    return {Vec3(over.x, m_road + kHigh, over.z), velocity};
  }

  /// Lets the magnet down or takes it back up, as it hangs this frame; true once it holds the car.
  bool LetDown() {
    const float dt = m_player.FrameSeconds();
    const Vec3 magnet = At("Mission/Magnet");
    const Vec3 trails = Flat(m_player.Position() - magnet);
    m_trail = Lerp(m_trail, trails, dt / kTrailSeconds);
    m_hangs = Lerp(m_hangs, m_player.Position().y - magnet.y, dt);
    m_steady = Distance(trails, m_trail) < kRoofSide ? m_steady + dt : 0;
    // Seen from above, the magnet's face must come down within the roof; once it is on its way down, only a bend
    // near ahead takes it back up.
    const Vec3 off = m_car.DirectionToLocal(magnet - Roof(m_car));
    const bool onTheRoof = std::abs(off.x) < kRoofSide && std::abs(off.z) < kRoofLength;
    const bool offTheRoof = std::abs(off.x) > 2 * kRoofSide || std::abs(off.z) > 2 * kRoofLength;
    const float straightFor = m_gap < kClear ? kStraight / 3 : kStraight;
    const bool straight = m_speedway.Bend(m_speedway.Along(m_car.Position()), straightFor) < kBend;
    if (m_overIt && onTheRoof && m_steady > kSteady && straight) {
      m_gap = -kPress;
    } else if (!m_overIt || !straight || offTheRoof) {
      m_gap = kClear;
    }
    return m_car.Get<CanMagnet>()->isConnect;
  }

 private:
  Player& m_player;
  HeliPilot& m_pilot;
  const Speedway& m_speedway;
  SceneObject& m_car;
  Ref<Body> m_body;
  float m_road;          // the height of the road under the car
  float m_hangs;         // metres below the helicopter that the magnet hangs now, less while it trails
  Vec3 m_trail;          // where the magnet trails the helicopter, seen from above, averaged over its swing
  float m_steady = 0;    // seconds that the magnet has kept near its trail
  float m_gap = kClear;  // metres wanted between the magnet's face and the roof
  bool m_overIt = false, m_alongTheRoad = false;
};

/// That many of the gang caught with the magnet, the last along the road first, each let go on the road at once,
/// behind the rest of the gang; then straight up over the floodlights, until the rest have got away, and home to the
/// pad, with the gentle stick all the way: flung about, the magnet comes up into the rotor.
void GrabTheGangsters(Player& player, HeliPilot& pilot, int catches) {
  const Ref<NoEscapeMagnet> kind = FindOn<NoEscapeMagnet>("Mission");
  ASSERT_TRUE(kind);
  ASSERT_TRUE(pilot.TakeOff(20));
  const float drop = ChainDrop(player, pilot);
  const Ref<SceneObject> gang = FindObject("Mission/AllTarget");
  ASSERT_TRUE(gang);
  const auto running = [](const SceneObject& car) {
    const Ref<AIMain> ai = car.Get<AIMain>();
    return ai && !ai->isFinnish;
  };
  const Speedway speedway;
  float road = player.Position().y;
  int caught = 0;
  for (int tries = 0; tries < 6 && caught < catches && !kind->isFinnished; ++tries) {
    SceneObject* last = nullptr;
    const float here = speedway.Along(player.Position());
    const auto ahead = [&](const SceneObject& car) { return speedway.Ahead(here, speedway.Along(car.Position())); };
    for (SceneObject* car : gang->Children()) {
      if (running(*car) && (!last || ahead(*car) < ahead(*last))) last = car;
    }
    if (!last) break;
    ASSERT_TRUE(last->Get<CanMagnet>() && last->Get<Body>());
    road = last->Position().y;
    MagnetChase chase(player, pilot, speedway, *last, drop);
    const auto caughtOrGone = [&] { return chase.LetDown() || !running(*last); };
    ASSERT_TRUE(pilot.Shadow([&] { return chase.Goal(); }, caughtOrGone));
    if (!last->Get<CanMagnet>()->isConnect) continue;
    ++caught;
    pilot.Action();  // let it go
  }
  const Vec3 here = player.Position(), pad = At("EndMissionCopter");
  const float high = road + MagnetChase::kHigh;
  ASSERT_TRUE(pilot.Shadow([&] { return Vec3(here.x, high, here.z); },
                           [&] { return player.Position().y > high - pilot.reach && kind->isFinnished; }, 90));
  ASSERT_TRUE(player.WaitToSee("Good Work !", 5)) << "told to land";
  ASSERT_TRUE(pilot.Shadow([&] { return Vec3(pad.x, high, pad.z); },
                           [&] { return player.FlatDistanceTo(pad) < pilot.reach && player.Speed() < 1; }, 120));
  ASSERT_TRUE(pilot.Land(pad, 150));
}

/// On the police helicopter's tail, a little behind and above, till its route ends.
void FollowTheCopter(Player& /*player*/, HeliPilot& pilot) {
  const Ref<SceneObject> ai = FindObject("AI");
  ASSERT_TRUE(ai);
  // Behind it along its way, never in front of it, where it would run into the player.
  Vec3 last = ai->Position(), way = -kForward;
  const auto tail = [&] {
    const Vec3 now = ai->Position(), moved = Vec3(now.x - last.x, 0, now.z - last.z);
    if (Length(moved) > 0.02f) way = Normalized(moved);
    last = now;
    return now - way * 10.f + Vec3(0, 2, 0);
  };
  ASSERT_TRUE(pilot.Follow(tail, {}, MissionOver, 240));
}

/// Over the plate on the van or the boat at its speed, and slowly down onto it while right over it.
void LandOnThePlate(Player& player, HeliPilot& pilot) {
  const Ref<TruckMain> truck = FindOn<TruckMain>("Mission");
  ASSERT_TRUE(truck);
  const SceneObject& pad = truck->Object();
  EXPECT_TRUE(Arrow() == &pad) << "the arrow leads to the plate";
  // The way there crosses the town, whose tallest tower tops 130 m: up above it first, and over.
  pilot.clearance = 120;
  ASSERT_TRUE(pilot.TakeOff(115));
  // A little ahead of the plate, as the helicopter lags behind a goal that moves.
  Vec3 last = pad.Position(), lead{};
  float over = 3;
  const auto plate = [&] {
    const Vec3 now = pad.Position();
    lead = Lerp(lead, (now - last) / player.FrameSeconds() * 0.5f, 0.1f);
    last = now;
    return now + Vec3(lead.x, over, lead.z);
  };
  const auto down = [&] {
    const Vec3 gap = player.Position() - pad.Position();
    // Down while right over it, and back up while off it.
    const bool onIt = Length(Vec2(gap.x, gap.z)) < 2.5f;  // the plate is 5 m by 6
    over = std::clamp(over + (onIt ? -1.5f : 1.5f) * player.FrameSeconds(), -0.5f, 3.f);
    return MissionOver();
  };
  // Nose on the plate all the way: sliding sideways, the helicopter is slower than the van.
  pilot.turnFrom = 0;
  pilot.speedSlack = 0.3f;
  ASSERT_TRUE(pilot.Follow(plate, {}, down, 240));
}

/// Low across the meadow into the stranded man, under the ladder's checkpoint over him.
void HitThePerson(Player& player, HeliPilot& pilot) {
  ASSERT_TRUE(pilot.TakeOff());
  const Vec3 man = At("Mission/Man");
  ASSERT_TRUE(pilot.FlyTo(man + Vec3(30, 1, 0)));
  pilot.cruise = 4;
  pilot.reach = 0.3f;
  (void)pilot.FlyTo(man + Vec3(0, 1, 0), MissionOver, 30);
  ASSERT_TRUE(player.WaitUntil(MissionOver, 20));
}

/// Takes off and hovers there.
void Idle(Player& player, HeliPilot& pilot) {
  ASSERT_TRUE(pilot.TakeOff());
  pilot.Hover(player.Position(), 1);
  ASSERT_TRUE(player.WaitUntil(MissionOver, 240));
}

const Sortie kSorties[] = {
    // The course's end zone wins it; nothing gives it stars.
    {"Kind/Tutorial", "Tutorial", FlyTheSchool, 0},
    {"Kind/RescueHeli", "RescueHeli", FlyTheRescue, 3},
    {"Kind/CanadairMain", "CanadairMain", FlyTheWaterBomber, 3},
    {"Kind/TempestMain", "TempestMain", FlyTheStorm, 3},
    {"Kind/WreckMain", "WreckMain", CarryTheWrecks, 3},
    {"Kind/DockerBoat", "DockerBoat", UnloadTheShip, 3},
    {"Kind/BirdExt", "BirdExt", DriveTheHerd, 3},
    {"Kind/BirdExt/Flock", "BirdExtFlock", DriveTheFlock, 3},
    {"Kind/BirdExt/Wolves", "BirdExtWolves", DriveTheHerd, 3},
    {"Kind/BirdExt/Wolves", "BirdExtWolvesHurt", HurtAWolf, 2},
    {"Kind/DemolitionHeli", "DemolitionHeli", ClearTheRoad, 3},
    {"Kind/NoEscapeRocket", "NoEscapeRocket", ShootTheGangsters, 3},
    {"Kind/NoEscapeMagnet", "NoEscapeMagnet",
     [](Player& player, HeliPilot& pilot) { GrabTheGangsters(player, pilot, 3); }, 3},
    // One stopped and two away is a win, on the stars of one.
    {"Kind/NoEscapeMagnet", "NoEscapeMagnetOne",
     [](Player& player, HeliPilot& pilot) { GrabTheGangsters(player, pilot, 1); }, 1},
    // The van's circuit is across the town: a minute's flight that costs the time star; landing forwards, no third.
    {"Kind/TruckMain", "TruckMain", LandOnThePlate, 1},
    {"Kind/TruckMain/Boat", "TruckMainBoat", LandOnThePlate, 1},
    {"Kind/RescueHeli/Storm", "TempestSimple", FlyTheRescue, 3},
    {"Kind/FollowMeCopter", "FollowMeCopter", FollowTheCopter, 3},
    {"Kind/RescueHeli", "RescueHeliLost", HitThePerson, 0, "You have hurt the man"},
    {"Kind/FollowMeCopter", "FollowMeCopterLost", Idle, 0, "You have been outrun..."},
    {"Kind/NoEscapeRocket", "NoEscapeRocketLost", Idle, 0, "All opponents are escaped..."},
    {"Kind/NoEscapeMagnet", "NoEscapeMagnetLost", Idle, 0, "All opponents are escaped..."},
    {"Kind/TruckMain", "TruckMainLost", Idle, 0, "You take too many time"},
};

class HeliKinds : public testing::TestWithParam<Sortie> {};

TEST_P(HeliKinds, PlaysToItsEnd) {
  const Sortie& sortie = GetParam();
  Player player(sortie.scene);
  StartMission(player);
  HeliPilot pilot(player);
  sortie.play(player, pilot);
  if (!sortie.reason) {
    ASSERT_TRUE(player.WaitUntil([] { return Config::Step == Config::stepWinMission; }, 10));
    EXPECT_EQ(Config::winNbStar, sortie.stars) << "score " << Config::winScore;
  } else {
    ASSERT_TRUE(player.WaitUntil([] { return Config::Step == Config::stepFinFailed; }, 10));
    EXPECT_TRUE(player.WaitToSee(sortie.reason, 5));
  }
}

INSTANTIATE_TEST_SUITE_P(Sorties, HeliKinds, testing::ValuesIn(kSorties),
                         [](const testing::TestParamInfo<Sortie>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cs

namespace cs {
namespace {

TEST(Storm, AbortingItPutsBackTheScenesSkyAndFog) {
  Player player("Kind/TempestMain");
  const Environment before = Environment::Current();
  StartMission(player);
  HeliPilot pilot(player);
  ASSERT_TRUE(pilot.TakeOff());
  ASSERT_TRUE(player.WaitUntil([&] { return Environment::Current().fog && Environment::Current().sky != before.sky; }))
      << "the storm comes";
  player.Tap("Pause");
  player.TapWhenReady("Abort");
  ASSERT_TRUE(player.WaitUntil([] { return !FindObject("Mission"); }));
  EXPECT_TRUE(Environment::Current().sky == before.sky);
  EXPECT_EQ(Environment::Current().fog, before.fog);
}

TEST(Storm, WinningItPutsBackTheScenesSkyAndFog) {
  Player player("Kind/TempestMain");
  const Environment before = Environment::Current();
  StartMission(player);
  HeliPilot pilot(player);
  FlyTheStorm(player, pilot);
  ASSERT_TRUE(player.WaitUntil([] { return Config::Step == Config::stepWinMission; }, 10));
  player.TapWhenReady("Continue");
  ASSERT_TRUE(player.WaitUntil([] { return !FindObject("Mission"); }));
  EXPECT_TRUE(Environment::Current().sky == before.sky);
  EXPECT_EQ(Environment::Current().fog, before.fog);
}

}  // namespace
}  // namespace cs

namespace cs {
namespace {

TEST(SlowZone, HoldsTheHelicopterTo15InsideAndLetsGoOutsideAndOnAbort) {
  Player player("Kind/CanadairMain");
  player.TapWhenReady("Go");
  ASSERT_TRUE(player.WaitUntil([] { return Config::Step == Config::stepIntroCam; }));
  player.Wait(2.5f);
  player.TapAt({640, 360});
  ASSERT_TRUE(player.WaitUntil([] { return Config::Step != Config::stepIntroCam; }));
  HeliPilot pilot(player);
  const Ref<HelicopterController> heli = FindOn<HelicopterController>("Player");
  ASSERT_TRUE(heli);
  const float cap = heli->FORWARD_MAXSPEED;
  const auto slow = [&] { return heli->FORWARD_MAXSPEED == HeliKind::kSlowSpeed; };
  ASSERT_TRUE(pilot.TakeOff());
  const Vec3 zone = At("Mission/SlowModeCanadair");
  ASSERT_TRUE(pilot.FlyTo(Above(zone, 5), slow)) << "in";
  ASSERT_TRUE(pilot.FlyTo(zone + Vec3(0, 5, 90), [&] { return heli->FORWARD_MAXSPEED == cap; })) << "out";
  ASSERT_TRUE(pilot.FlyTo(Above(zone, 5), slow)) << "in again";
  pilot.ReleaseKeys();
  player.Tap("Pause");
  player.TapWhenReady("Abort");
  ASSERT_TRUE(player.WaitUntil([] { return !FindObject("Mission"); }));
  EXPECT_EQ(heli->FORWARD_MAXSPEED, cap);
}

}  // namespace
}  // namespace cs

namespace cs {
namespace {

/// Metres from the camera to the helicopter, and how far the camera sits above it.
std::pair<float, float> CameraOffset(const Player& player) {
  const Vec3 camera = FindObject("Main Camera")->Position();
  return {Distance(camera, player.Position()), camera.y - player.Position().y};
}

// The helicopter is handed to the camera only when the mission starts: the camera takes up its distance at once, as
// it does for the car, and does not creep back out from the car's.
TEST(HeliCamera, IsBehindTheHelicopterAsSoonAsTheFlyByEnds) {
  for (const char* scene : {"Kind/CanadairMain", "Kind/FollowMeCopter"}) {
    SCOPED_TRACE(scene);
    Player player(scene);
    StartMission(player);
    player.Wait(0.5f);
    const auto [distance, height] = CameraOffset(player);
    EXPECT_GT(distance, 16) << "not close in";
    EXPECT_GT(height, 6) << "not low";
    player.Wait(3);
    EXPECT_NEAR(CameraOffset(player).first, distance, 0.5f) << "and it stays there";
  }
}

}  // namespace
}  // namespace cs

namespace cs {
namespace {

TEST(Wolves, StandAndBiteWithAGrowlAtTheHelicopterThatHoversNear) {
  Player player("Kind/BirdExt/Wolves");
  StartMission(player);
  HeliPilot pilot(player);
  const Ref<BirdExt> herd = FindOn<BirdExt>("Mission");
  ASSERT_TRUE(herd);
  const Ref<WolfOne> wolf = herd->allChildren.front();
  ASSERT_TRUE(pilot.TakeOff());
  const Vec3 at = wolf->Object().Position();
  // Within 25 m of it, and not within 10.
  ASSERT_TRUE(pilot.FlyTo(at - Flat(wolf->Object().Forward()) * 16.f + Vec3(0, 6, 0),
                          [&] { return wolf->stepAnim == WolfOne::kAttacking; }));
  EXPECT_TRUE(player.WaitUntil([&] { return wolf->stepAnim == WolfOne::kAttacking; }, 5)) << "it bites";
  EXPECT_TRUE(wolf->Get<AudioSource>()->IsPlaying()) << "and growls";
  EXPECT_FALSE(wolf->isAlmostOut) << "but stays";
}

}  // namespace
}  // namespace cs
