#include <algorithm>
#include <functional>

#include "content/world/layout.h"
#include "content/world/roads/roads.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/layers.h"
#include "game/core/player/camera_move.h"
#include "game/core/player/car_physics.h"
#include "game/core/player/extras/gyro_manage.h"
#include "game/missions/actors/ai_main.h"
#include "game/missions/kinds/demolition_car.h"
#include "game/missions/write.h"
#include "packages/traffic/traffic_ai.h"
#include "packages/traffic/traffic_spawner.h"
#include "tests/play/mission_run.h"
#include "tests/play/pilot.h"

namespace cs {
namespace {

using world::District;

/// `from` to `to` metres along a district's track, `right` of its centre line.
std::vector<Vec3> AlongTrack(District district, float from, float to, float right = 0) {
  const world::CentreLine& line = world::Island().TrackOf(district).line;
  std::vector<Vec3> points;
  for (float at = from; at <= to; at += 4) points.push_back(line.PointAt(at, right));
  return points;
}

/// Across the longest bridge, in the right-hand lane.
std::vector<Vec3> AcrossTheBridge() {
  const world::Layout& island = world::Island();
  const world::Road* longest = nullptr;
  world::Span span{};
  for (const world::Road& road : island.roads) {
    if (road.kind == world::RoadKind::Circuit) continue;
    for (const world::Span& one : world::BridgeSpans(island, road.line)) {
      if (!longest || one.Length() > span.Length()) longest = &road, span = one;
    }
  }
  std::vector<Vec3> points;
  for (float at = span.from - 25; at <= span.to + 14; at += 4) points.push_back(longest->line.PointAt(at, 2));
  return points;
}

/// From the car to the end zone, in the right-hand lane of the road that both are on.
std::vector<Vec3> DownTheRoadToTheEnd(const Player& player) {
  const Vec3 from = player.Position(), to = FindObject("EndMission")->Position();
  for (const world::Road& road : world::Island().roads) {
    const world::CentreLine& line = road.line;
    const auto on = [&](Vec3 point) {
      return Distance(Flat(line.PointAt(line.Locate(point)) - point), {}) < road.width;
    };
    if (!on(from) || !on(to)) continue;
    std::vector<Vec3> points;
    for (float at = line.Locate(from); at <= line.Locate(to); at += 4)
      points.push_back(line.PointAt(at, road.width / 4));
    return points;
  }
  return {};
}

bool MissionOver() { return Config::Step == Config::stepWinMission || Config::Step == Config::stepFinFailed; }

/// One evening's errand: how to play it, and how it must end.
struct Errand {
  const char* scene;
  std::function<void(Player&, Pilot&)> play;
  int stars = 0;            // 0 for a loss
  const char* reason = "";  // shown in the lost dialog
};

void StartMission(Player& player) {
  player.TapWhenReady("Go");
  ASSERT_TRUE(player.WaitUntil(
      [] { return Config::Step == Config::stepInGameButNotReady || Config::Step == Config::stepIntroCam; }));
  if (Config::Step == Config::stepIntroCam) {
    player.Wait(5.5f);
    player.TapAt({640, 360});
    ASSERT_TRUE(player.WaitUntil([] { return Config::Step == Config::stepInGameButNotReady; }));
  }
  player.Hold(Key::Up, 0.1f);
}

void Idle(Player& player, float seconds) { player.Wait(seconds); }

/// The nearest fleeing car that still runs, as the player sees it.
Ref<AIMain> NearestGangster(const Player& player) {
  Ref<AIMain> nearest;
  const auto away = [&player](const Ref<AIMain>& car) { return Distance(car->Object().Position(), player.Position()); };
  for (const Ref<AIMain>& car : FindAllOfType<AIMain>()) {
    if (!car->isFinnish && (!nearest || away(car) < away(nearest))) nearest = car;
  }
  return nearest;
}

/// Stops for the money bag at the coffee, and takes it on to the Island House.
void StopAtTheCoffeeThenOn(Player& player, Pilot& pilot) {
  const auto distance = [] { return Config::currentScore; };
  EXPECT_FALSE(FindObject("CoffeeFromTheAir")->IsActive()) << "seen only from the air";
  EXPECT_TRUE(pilot.Drive(AlongTrack(District::Home, 0, 300), 13, 4));
  EXPECT_LT(distance(), 5.f) << "the distance shown is to the coffee";
  pilot.Stop();
  ASSERT_TRUE(player.WaitToSee("Go to the Island House", 15)) << "after its story";
  EXPECT_GT(distance(), 100.f) << "and then to the house";
  EXPECT_TRUE(pilot.Drive(AlongTrack(District::Home, 300, 620), 13, 2, MissionOver));
}

/// Again and again into whatever stands first beside the suburb's road, until the car is wrecked; its smoke rises
/// where it stands.
void IntoTheRoadside(Player& player, Pilot& pilot) {
  const world::Track& track = world::Island().TrackOf(District::Home);
  const Vec3 from = track.line.PointAt(60) + Vec3(0, 1, 0), right = world::RightOf(track.line.DirectionAt(60));
  const std::optional<RayHit> wall = Physics::Raycast({from, right}, 80, MaskOf(Layer::World, Layer::Load));
  ASSERT_TRUE(wall) << "nothing solid beside the road";
  const Vec3 into = wall->point + right * 2.f;
  // Square on to it from across the road, then back off and charge again, each charge until the car stands against it.
  EXPECT_TRUE(pilot.Drive({from - right * 4.f, wall->point - right * 14.f}, 8, 3));
  for (int charge = 0; charge < 20 && !MissionOver(); ++charge) {
    float top = 0;
    const auto stopped = [&] {
      top = std::max(top, player.Speed());
      return MissionOver() || (top > 4 && player.Speed() < 1);
    };
    (void)pilot.Drive({into}, 14, 1, stopped, 6);
    pilot.ReleaseKeys();
    if (MissionOver()) break;
    // Backing off, the wheels turned so that the nose swings back square on to it.
    HeldKeys keys{player};
    (void)player.WaitUntil(
        [&] {
          const float off = player.TurnTo(into);
          keys.Set(Key::Down, true);
          keys.Set(Key::Left, off > 3);
          keys.Set(Key::Right, off < -3);
          return MissionOver();
        },
        3.f);
    keys.ReleaseAll();
  }
  ASSERT_TRUE(MissionOver());
  const Ref<SceneObject> smoke = FindObject("CrashedSmokes");
  ASSERT_TRUE(smoke);
  EXPECT_TRUE(smoke->IsActive());
  EXPECT_LT(Distance(smoke->Position(), player.Position()), 4.f) << "over the wreck";
}

/// Off the road to the right just before the bridge, where the bank drops into the sea.
void OffTheBank(Player&, Pilot& pilot) {
  std::vector<Vec3> line = AcrossTheBridge();
  line.resize(6);
  const Vec3 last = line.back(), ahead = Normalized(last - line[1]);
  for (float out = 2; out < 40; out += 2) line.push_back(last + ahead * out + world::RightOf(ahead) * out);
  EXPECT_TRUE(pilot.Drive(line, 10, 3, MissionOver, 60));
}

/// Across the bridge among the cars that stand on it. One that the car strikes can turn it across the narrow road
/// against the railing; there it backs away with the wheels turned, so that the nose swings back down the road, and
/// goes on.
void AcrossTheBridgeThroughTheCars(Player& player, Pilot& pilot) {
  const std::vector<Vec3> line = AcrossTheBridge();
  const auto across = [&] { return MissionOver() || player.FlatDistanceTo(line.back()) < 3; };
  for (int attempt = 0; attempt < 12 && !across(); ++attempt) {
    float stood = 0;
    const auto pinned = [&] {
      stood = player.Speed() < 1 ? stood + player.FrameSeconds() : 0;
      return MissionOver() || stood > 1.5f;
    };
    (void)pilot.Drive(line, 12, 3, pinned);
    if (across()) break;
    const auto nearest = std::ranges::min_element(line, {}, [&](Vec3 point) { return player.FlatDistanceTo(point); });
    const Vec3 aim = *std::min(nearest + 3, line.end() - 1);
    HeldKeys keys{player};
    keys.Set(Key::Down, true);
    keys.Set(player.TurnTo(aim) > 0 ? Key::Left : Key::Right, true);
    player.Wait(1.5f);
    keys.ReleaseAll();
  }
  EXPECT_TRUE(across()) << player.DescribeScreen();
}

/// Gets well ahead of the gangsters round the speedway, turns about, and drives down their lane to meet the nearest
/// head on: pushed nose to nose, it stands until it counts as stopped. Then on to the next.
void RamTheGangsters(Player& player, Pilot& pilot) {
  const world::CentreLine& line = world::Island().TrackOf(District::Speed).line;
  const float lap = line.Length();
  // Metres that the car is ahead of the gangster round the lap, from half a lap behind to half a lap ahead.
  const auto ahead = [&](const Ref<AIMain>& gangster) {
    const float gap =
        std::fmod(line.Locate(player.Position()) - line.Locate(gangster->Object().Position()) + 1.5f * lap, lap);
    return gap - lap / 2;
  };
  const auto sideOf = [&](Vec3 at) {
    const float along = line.Locate(at);
    return Dot(at - line.PointAt(along), world::RightOf(line.DirectionAt(along)));
  };
  for (int round = 0; round < 12 && !MissionOver(); ++round) {
    const Ref<AIMain> gangster = NearestGangster(player);
    if (!gangster) break;
    const auto over = [&] { return MissionOver() || gangster->isFinnish; };
    (void)pilot.Chase([&]() -> std::optional<Vec3> { return line.PointAt(line.Locate(player.Position()) + 18, -4); },
                      24, [&] { return over() || ahead(gangster) > 120; }, 40);
    pilot.Stop();
    // About, forward and back with the wheels turned, until the nose points at it.
    const auto off = [&] { return player.TurnTo(gangster->Object().Position()); };
    const auto facing = [&] { return std::abs(off()) < 20; };
    for (int shunt = 0; shunt < 8 && !facing() && !over(); ++shunt) {
      HeldKeys keys{player};
      float stood = 0;
      (void)player.WaitUntil(
          [&] {
            stood = player.Speed() < 1 ? stood + player.FrameSeconds() : 0;
            keys.Set(Key::Up, player.Speed() < 4);
            keys.Set(Key::Right, off() > 0);
            keys.Set(Key::Left, off() < 0);
            return facing() || over() || stood > 1;
          },
          3);
      keys.ReleaseAll();
      if (facing()) break;
      (void)player.WaitUntil(
          [&] {
            keys.Set(Key::Down, true);
            keys.Set(Key::Left, off() > 0);
            keys.Set(Key::Right, off() < 0);
            return facing() || over();
          },
          1.5f);
      keys.ReleaseAll();
    }
    // Slowly down its lane, and at the last into its nose.
    (void)pilot.Chase(
        [&]() -> std::optional<Vec3> {
          const Vec3 at = gangster->Object().Position();
          if (ahead(gangster) < 18) return at;
          return line.PointAt(line.Locate(player.Position()) - 10, sideOf(at));
        },
        5, [&] { return over() || ahead(gangster) < -15; }, 25);
  }
  EXPECT_TRUE(player.WaitUntil(MissionOver, 30));
}

const Errand kErrands[] = {
    {"Kind/RescueMain",
     [](Player&, Pilot& pilot) {
       EXPECT_TRUE(pilot.Drive(AlongTrack(District::Mountain, 0, 420, 2), 13, 6));
       pilot.Stop();
     },
     2},
    {"Kind/RescueMain", [](Player& player, Pilot&) { Idle(player, 65); }, 0, "It is too late..."},
    {"Kind/MeetingMain", StopAtTheCoffeeThenOn, 3},
    {"Kind/MeetingMain", [](Player& player, Pilot&) { Idle(player, 110); }, 0, "You were too slow..."},
    {"Kind/MeetingMain", IntoTheRoadside, 0, "Your car is badly damaged..."},
    {"Kind/DriverMain",
     [](Player& player, Pilot& pilot) { EXPECT_TRUE(pilot.Drive(DownTheRoadToTheEnd(player), 24, 2, MissionOver)); },
     3},
    // Flat out over the limit of 100 km/h: a violation each 3 s, and the fifth ends it.
    {"Kind/DriverMain",
     [](Player& player, Pilot& pilot) { EXPECT_TRUE(pilot.Drive(DownTheRoadToTheEnd(player), 45, 2, MissionOver)); }, 0,
     "You have committed 5 violations"},
    {"Kind/DodgeMain", OffTheBank, 0, "Don't fall from the bridge !"},
    {"Kind/SanglierMain",
     [](Player&, Pilot& pilot) { EXPECT_TRUE(pilot.Drive(AlongTrack(District::Forest, 0, 640), 13, 2, MissionOver)); },
     3},
    {"Kind/SanglierMain", [](Player& player, Pilot&) { Idle(player, 95); }, 0, "Time is up..."},
    {"Kind/DodgeMain", AcrossTheBridgeThroughTheCars, 2},  // two of the cars touched
    {"Kind/NoescapeMain", RamTheGangsters, 2},             // the first meeting pins two of them
    {"Kind/NoescapeMain", [](Player& player, Pilot&) { Idle(player, 120); }, 0, "All opponents are escaped..."},
    {"Kind/DemolitionCar", [](Player& player, Pilot&) { Idle(player, 65); }, 1},
    {"Kind/DemolitionCount",
     [](Player&, Pilot& pilot) { EXPECT_TRUE(pilot.Drive(AlongTrack(District::Docker, 0, 480), 13, 2, MissionOver)); },
     2},
};

class CarKinds : public testing::TestWithParam<Errand> {};

TEST_P(CarKinds, PlaysToItsEnd) {
  const Errand& errand = GetParam();
  Player player(errand.scene);
  StartMission(player);
  Pilot pilot(player);
  errand.play(player, pilot);
  if (errand.stars > 0) {
    ASSERT_TRUE(player.WaitUntil([] { return Config::Step == Config::stepWinMission; }, 10));
    EXPECT_EQ(Config::winNbStar, errand.stars) << "score " << Config::winScore;
    // Named as the star lines name it, such as "Time left : 23.4 s".
    EXPECT_TRUE(player.WaitToSee(Concat(" : ", Config::winScore), 5));
  } else {
    ASSERT_TRUE(player.WaitUntil([] { return Config::Step == Config::stepFinFailed; }, 10));
    EXPECT_TRUE(player.WaitToSee(errand.reason, 5));
  }
}

INSTANTIATE_TEST_SUITE_P(Errands, CarKinds, testing::ValuesIn(kErrands));

TEST(CarKinds, TheDemolitionStartsAmongTrafficToCrash) {
  Player player("Kind/DemolitionCar");
  StartMission(player);
  // Straight at the nearest traffic car that still runs, from one to the next.
  const auto nearestCar = [&player]() -> std::optional<Vec3> {
    const TrafficAI* nearest = nullptr;
    const auto away = [&](const TrafficAI* car) { return player.FlatDistanceTo(car->Object().Position()); };
    for (const TrafficAI* car : FindOfType<TrafficSpawner>()->Cars()) {
      if (!car->crashed && (!nearest || away(car) < away(nearest))) nearest = car;
    }
    return nearest ? std::optional(nearest->Object().Position()) : std::nullopt;
  };
  Pilot pilot(player);
  EXPECT_TRUE(pilot.Chase(nearestCar, 18, MissionOver, 70));
  ASSERT_EQ(Config::Step, Config::stepWinMission);
  EXPECT_GE(ParseFloat(Config::winScore).value_or(0), 1) << "cars crashed";
}

TEST(CarKinds, ShowTheScoreLinesOfTheirTypeAndNoOthers) {
  struct Case {
    const char* scene;
    std::vector<const char*> lines;
    const char* objective = nullptr;  // of a kind without lines, seen once the story is over
  };
  const Case kCases[] = {
      {"Kind/MeetingMain", {"Timeleft : ", "Distance : "}},
      {"Kind/DriverMain", {"Violations : 0", "Maxspeed : 100 km/h"}},
      {"Kind/DemolitionCar", {"Destroyed Cars : 0", "Timeleft : "}},
      {"Kind/RescueMain", {}, "Go to the plane accident location"},
      {"Kind/DodgeMain", {}, "Go to the end of the bridge"},
      {"Kind/SanglierMain", {}, "Drive quickly & safely to the goal"},
      {"Kind/NoescapeMain", {}, "Crash all the gangsters !"},
      {"Kind/DemolitionCount", {}, "Clear the road : Remove all of the"},
      {"Kind/RadarMain", {}, "Chase and collide the car"},
  };
  for (const Case& one : kCases) {
    Player player(one.scene);
    StartMission(player);
    for (const char* line : one.lines) EXPECT_TRUE(player.WaitToSee(line, 14)) << one.scene;  // after any story text
    if (!one.objective) continue;
    ASSERT_TRUE(player.WaitToSee(one.objective, 14)) << one.scene;
    for (const char* line : {"Timeleft", "Distance :", "Touched", "Stopped Cars", "Removed Objects", "Arrest :"})
      EXPECT_FALSE(player.Sees(line)) << one.scene;
  }
}

/// What a kind changes while it runs, all of which an abort must put back.
struct Changes {
  const char* scene;
  bool damageGauge = false;       // shows the damage or arrest gauge
  bool countsCollisions = false;  // listens to the car's hard collisions
  bool demolition = false;        // takes the traffic's crashes
  bool gaugeOfItsOwn = false;     // draws a gauge of its own where the damage gauge was, and moves that down
  bool arrestPicture = false;     // the damage gauge is drawn as the arrest gauge
  bool holdsTheView = false;      // keeps the view turned away in its opening
  bool lightBar = false;          // puts the player's light bar on
  float speedCap = 0;             // km/h the car may reach while it runs; 0 leaves the cap alone
};

const Changes kChanges[] = {
    {"Kind/CheckMain"},
    {"Kind/RaceCheckpoint"},
    {"Kind/ParcoursMain"},
    {"Kind/ParkingMain"},
    {.scene = "Kind/FollowCar", .damageGauge = true, .countsCollisions = true, .gaugeOfItsOwn = true},
    {.scene = "Kind/ShakeoffMain", .damageGauge = true, .gaugeOfItsOwn = true, .arrestPicture = true},
    {"Kind/ArrestMain"},
    {.scene = "Kind/RadarMain", .holdsTheView = true, .lightBar = true},
    {.scene = "Kind/MeetingMain", .damageGauge = true, .countsCollisions = true, .speedCap = 300},
    {"Kind/DriverMain", false, true},
    {"Kind/RescueMain"},
    {"Kind/DodgeMain"},
    {"Kind/SanglierMain"},
    {"Kind/NoescapeMain"},
    {"Kind/DemolitionCar", false, false, true},
    {"Kind/DemolitionCount"},
};

class AbortingAKind : public testing::TestWithParam<Changes> {};

TEST_P(AbortingAKind, PutsBackWhatItChanged) {
  const Changes& changes = GetParam();
  Player player(changes.scene);
  const auto listening = [] { return FindOfType<CarPhysics>()->GetCarDamageFunc.HasListeners(); };
  ASSERT_TRUE(player.WaitUntil([] { return bool(FindOfType<CarPhysics>()); }));
  const float speedCap = FindOfType<CarPhysics>()->GetRealMaxspeed();
  const bool listenedBefore = listening();
  const Write& hud = *FindOn<Write>("Main Camera");
  const CameraMove& camera = *FindOn<CameraMove>("Main Camera");
  const GyroManage& lights = *FindOfType<GyroManage>();
  const bool lightsBefore = lights.isActive;
  StartMission(player);
  player.Hold(Key::Up, 1);
  EXPECT_EQ(Config::ShowCarDamage, changes.damageGauge);
  EXPECT_EQ(listening(), listenedBefore || changes.countsCollisions);
  EXPECT_EQ(bool(Config::mDemolitionCar), changes.demolition);
  EXPECT_EQ(hud.nextAvailableLeftY > 0, changes.gaugeOfItsOwn);
  EXPECT_EQ(hud.JaugeRightCurrent == hud.JaugeArrest, changes.arrestPicture);
  EXPECT_EQ(!camera.isRetourAngleNormal, changes.holdsTheView);
  EXPECT_EQ(FindOfType<CarPhysics>()->GetRealMaxspeed(), changes.speedCap > 0 ? changes.speedCap : speedCap);
  if (changes.lightBar) {
    EXPECT_TRUE(player.WaitUntil([&] { return lights.isActive; }, 5));
  }

  // Its objective and score lines, not the speed or the coins.
  std::vector<std::string> lines = player.Texts();
  std::erase_if(lines, [](const std::string& text) { return text.size() < 8; });
  EXPECT_FALSE(lines.empty());

  player.Tap("Pause");
  player.TapWhenReady("Abort");
  ASSERT_TRUE(player.WaitUntil([] { return !FindObject("Mission"); }, 5));
  for (const std::string& line : lines) EXPECT_FALSE(player.Sees(line)) << "still shown in free roam";
  EXPECT_FALSE(Config::ShowCarDamage);
  EXPECT_EQ(listening(), listenedBefore);
  EXPECT_FALSE(Config::mDemolitionCar);
  EXPECT_EQ(FindOfType<CarPhysics>()->GetRealMaxspeed(), speedCap);
  EXPECT_EQ(hud.nextAvailableLeftY, 0);
  EXPECT_EQ(hud.JaugeRightCurrent, hud.JaugeDamage);
  EXPECT_TRUE(camera.isRetourAngleNormal);
  EXPECT_EQ(lights.isActive, lightsBefore);
}

INSTANTIATE_TEST_SUITE_P(Errands, AbortingAKind, testing::ValuesIn(kChanges));

}  // namespace
}  // namespace cs
