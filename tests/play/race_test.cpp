#include "engine/scene/find.h"
#include "game/core/assets/runtime_data.h"
#include "game/core/save/data_handler.h"
#include "game/race/car/car.h"
#include "game/race/car/player_input.h"
#include "game/race/car/track_path.h"
#include "game/race/car/vehicle_movement.h"
#include "game/race/managers/game_manager.h"
#include "tests/play/menu.h"
#include "tests/play/race_driving.h"

namespace cs {
namespace {

const GameData& Record() { return DataHandler::Instance->data; }

/// From the home screen, as a player would start it.
void StartCareerLevel(Player& player, int level) {
  ReachHomeScreen(player);
  player.TapWhenReady("Career");
  player.TapWhenReady(Concat("RaceLevel", level + 1));
  player.TapWhenReady("StartRace");
  ASSERT_TRUE(player.WaitForScene(RuntimeData::Instance().levels.at(level).sceneName));
}

TEST(RaceCareer, TheFirstLevelIsWonWithTheStartingCar) {
  Player player("MainMenu");
  StartCareerLevel(player, 0);
  ASSERT_TRUE(WaitForTheStart(player));
  GameManager& race = RunningRace();
  ASSERT_TRUE(DriveLaps(player, 3));
  EXPECT_TRUE(race.gameover);
  EXPECT_EQ(race.playerPosition, 1);
  EXPECT_EQ(Record().chapters[0].completeLevels[0], 1);
}

/// Metres from the point to the nearest piece of the closed line.
float OffTheLine(const std::vector<Vec3>& line, Vec3 point) {
  float nearest = std::numeric_limits<float>::max();
  const Vec2 at(point.x, point.z);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Vec3 a3 = line[i], b3 = line[(i + 1) % line.size()];
    const Vec2 a(a3.x, a3.z), b(b3.x, b3.z);
    const float along = Clamp01(Dot(at - a, b - a) / std::max(Dot(b - a, b - a), 0.001f));
    nearest = std::min(nearest, Length(at - (a + (b - a) * along)));
  }
  return nearest;
}

class Opponents : public testing::TestWithParam<const char*> {};

TEST_P(Opponents, FinishThreeLapsWithoutStickingOrLeavingTheTrack) {
  constexpr float kStuckSeconds = 5, kLeastProgress = 40, kWithinWalls = 18;
  Player player(GetParam());
  ASSERT_TRUE(WaitForTheStart(player));
  GameManager& race = RunningRace();
  const std::vector<Vec3>& line = race.wayPointGroup->waypointList;
  ASSERT_EQ(race.enemyCars.size(), 4u);
  struct Watch {
    Ref<Car> car;
    float distance = 0, worstOff = 0;
  };
  std::vector<Watch> watches;
  for (const Ref<Car>& car : race.enemyCars) watches.push_back({.car = car});
  float sinceCheck = 0;
  const auto allDone = [&] {
    sinceCheck += player.FrameSeconds();
    bool done = true;
    for (Watch& watch : watches) {
      Car& car = *watch.car;
      watch.worstOff = std::max(watch.worstOff, OffTheLine(line, car.Object().Position()));
      done = done && car.currentLap >= 3;
    }
    if (sinceCheck >= kStuckSeconds) {
      sinceCheck = 0;
      for (Watch& watch : watches) {
        const float distance = watch.car->myTotalDistance();
        if (watch.car->currentLap < 3) {
          const Vec3 at = watch.car->Object().Position();
          EXPECT_GT(distance - watch.distance, kLeastProgress)
              << watch.car->Object().Name() << " sticks at (" << at.x << ", " << at.z << "), waypoint "
              << watch.car->currentWayPoint;
        }
        watch.distance = distance;
      }
    }
    return done || testing::Test::HasFailure();
  };
  EXPECT_TRUE(player.WaitUntil(allDone, 240));
  for (const Watch& watch : watches) {
    EXPECT_LT(watch.worstOff, kWithinWalls) << watch.car->Object().Name() << " left the track";
  }
}

class Track : public testing::TestWithParam<const char*> {};

TEST_P(Track, TheStartingCarLapsItInAboutFortySeconds) {
  Player player(GetParam());
  ASSERT_TRUE(WaitForTheStart(player));
  ASSERT_TRUE(DriveLaps(player, 2));
  const float flyingLap = RunningRace().playerCar->totalLapTime;
  EXPECT_GT(flyingLap, 34);
  EXPECT_LT(flyingLap, 46);
}

const auto kTracks = testing::Values("HarbourCircuit", "AlpinePass", "SunsetBoulevard", "StormRing");
INSTANTIATE_TEST_SUITE_P(EveryTrack, Opponents, kTracks);
INSTANTIATE_TEST_SUITE_P(EveryTrack, Track, kTracks);

}  // namespace
}  // namespace cs
