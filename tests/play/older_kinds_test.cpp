#include <array>
#include <string>

#include "content/world/layout.h"
#include "engine/scene/find.h"
#include "engine/ui/graphics.h"
#include "game/core/config.h"
#include "game/core/player/extras/gyro_manage.h"
#include "game/missions/dialogs/win_gui.h"
#include "game/missions/kinds/frame/older_mission.h"
#include "game/missions/write.h"
#include "tests/play/mission_run.h"
#include "tests/play/player.h"
#include "tests/play/steering.h"

namespace cs {
namespace {

using world::District;

/// How a player goes about winning a kind.
enum class Drive {
  kRings,    // through the course's rings to its end zone
  kCircuit,  // round the circuit flat out
  kBehind,   // round the circuit, keeping the car named `quarry` close ahead
  kRam,      // straight at the car named `quarry`
};

struct KindPlay {
  const char* className;
  District district;
  Drive drive;
  const char* quarry = "";
  /// The stars that the kind's rule gives for the result shown.
  int (*stars)(const OneMission& row) = nullptr;
  const char* lostReason = nullptr;  // null for a kind that cannot be lost
  float loseWithin = 0;              // seconds
  bool loseCrawling = false;         // at a crawl round the circuit, else standing still
};

float Shown() { return ParseFloat(Config::winScore).value_or(-1); }

int AtLeast(float score, const OneMission& row) {
  return OlderMission::StarsFor(score, OlderMission::Passes::kAtLeast, row.star2, row.star3);
}

const KindPlay kKinds[] = {
    {"CheckMain", District::Parking, Drive::kRings, "",
     [](const OneMission& row) { return Shown() <= row.star2 ? (Config::currentScore == 0 ? 3 : 2) : 1; }},
    {"RaceCheckpoint", District::Speed, Drive::kCircuit, "",
     [](const OneMission& row) { return Shown() <= row.star3   ? 3
                                        : Shown() <= row.star2 ? 2
                                                               : 1; }, "You lost the race",
     150},
    {"ParcoursMain", District::Docker, Drive::kCircuit, "",
     [](const OneMission& row) { return AtLeast(Config::currentScore, row); }},
    {"ParkingMain", District::Home, Drive::kBehind, "Friend",
     [](const OneMission& row) { return AtLeast(Config::currentScore, row); }},
    {"FollowCar", District::Church, Drive::kBehind, "Bobby",
     [](const OneMission& row) { return Shown() <= row.star2 ? (Config::CarDamage > 0.69f ? 3 : 2) : 1; },
     "You have been outrun...", 40},
    {"ShakeoffMain", District::Forest, Drive::kCircuit, "",
     [](const OneMission& row) {
       return OlderMission::StarsFor(Shown(), OlderMission::Passes::kAtMost, row.star2, row.star3);
     },
     // Each bump of the police car adds to the gauge: some 7 s of contact in all arrest a crawling player.
     "You have been arrested...", 200, true},
    {"ArrestMain", District::Mountain, Drive::kRam, "Traitor",
     [](const OneMission& row) {
       return OlderMission::StarsFor(Shown(), OlderMission::Passes::kAbove, row.star2, row.star3);
     },
     "The traitor escaped...", 100},
    {"RadarMain", District::Bridge, Drive::kRam, "Speeder",
     [](const OneMission& row) { return AtLeast(Config::currentScore, row); }, "Criminal got away!", 150}};

bool Won() { return Config::Step == Config::stepWinMission; }

/// A tank lasts about a kilometre: on the way, the player takes the offered refill.
std::function<bool()> WonRefuelling(Player& player) {
  return [&player] {
    if (player.CanTap("Refill")) player.Tap("Refill");
    return Won();
  };
}
bool Lost() { return Config::Step == Config::stepFinFailed; }

std::vector<Vec3> Circuit(District district) {
  const world::Track& track = world::Island().TrackOf(district);
  std::vector<Vec3> points;
  for (float along = 0; along < track.line.Length(); along += 5) points.push_back(track.line.PointAt(along));
  return points;
}

/// The rings in their order, then the end zone.
std::vector<Vec3> Course() {
  std::vector<Vec3> points;
  for (const SceneObject* ring : FindObject("Checkpoints")->Children()) {
    if (ring->Name() == "Checkpoint") points.push_back(ring->Position());
  }
  points.push_back(FindObject("EndMission")->Position());
  return points;
}

class OlderKindPlay : public testing::TestWithParam<KindPlay> {};

TEST_P(OlderKindPlay, IsWonWithTheStarsOfItsRule) {
  const KindPlay& kind = GetParam();
  Player player(std::string("Kind/") + kind.className);
  StartOlderKind(player);
  Steering steering(player);
  constexpr float kLongest = 300;
  const auto won = WonRefuelling(player);
  switch (kind.drive) {
    case Drive::kRings:
      steering.topSpeed = 16;
      steering.lookAhead = 6;
      ASSERT_TRUE(steering.Follow(Course(), false, won, kLongest));
      break;
    case Drive::kCircuit:
      EXPECT_TRUE(steering.Follow(Circuit(kind.district), true, won, kLongest));
      break;
    case Drive::kBehind: {
      const Ref<SceneObject> quarry = FindObject(kind.quarry);
      ASSERT_TRUE(quarry);
      // Close the gap to some 12 m, and never run into the car ahead.
      const auto pace = [&](float bend) {
        const float gap = Length(Flat(quarry->Position() - player.Position()));
        return std::min(bend, std::clamp(gap - 10, 0.f, 30.f));
      };
      EXPECT_TRUE(steering.Follow(Circuit(kind.district), true, won, kLongest, pace));
      break;
    }
    case Drive::kRam: {
      const Ref<SceneObject> quarry = FindObject(kind.quarry);
      ASSERT_TRUE(quarry);
      // Round the circuit after it, and straight at it once close.
      steering.closeTarget = [&]() -> std::optional<Vec3> {
        const Vec3 at = quarry->Position();
        return Length(Flat(at - player.Position())) < 30 ? std::optional(at) : std::nullopt;
      };
      ASSERT_TRUE(steering.Follow(Circuit(kind.district), true, won, kLongest));
      break;
    }
  }
  const OneMission& row = *Config::currentMISSION;
  EXPECT_EQ(Config::winNbStar, kind.stars(row)) << "score " << Config::winScore;
  // The prize is paid as the dialog opens; the prize shown beside the stars reached is that payment.
  int balance = player.Balance(), paid = 0;
  ASSERT_TRUE(player.WaitUntil([&] {
    if (player.CanTap("Continue")) return paid = player.Balance() - balance, true;
    balance = player.Balance();
    return false;
  }));
  const Ref<WinGui> win = FindOn<WinGui>("GuiManager/WinBox");
  ASSERT_TRUE(win);
  const UiText& shown = *std::array{win->coinScore1, win->coinScore2, win->coinScore3}[Config::winNbStar - 1];
  EXPECT_EQ(shown.text, "+" + std::to_string(paid));
  // Back in free roam, the player's light bar is as the kind found it: off.
  player.Tap("Continue");
  ASSERT_TRUE(player.WaitUntil([] { return !FindObject("Mission"); }, 5));
  EXPECT_FALSE(FindOn<GyroManage>("Player")->isActive);
}

TEST_P(OlderKindPlay, IsLostWithItsReason) {
  const KindPlay& kind = GetParam();
  if (!kind.lostReason) GTEST_SKIP() << kind.className << " cannot be lost";
  Player player(std::string("Kind/") + kind.className);
  StartOlderKind(player);
  if (kind.loseCrawling) {
    Steering steering(player);
    ASSERT_TRUE(steering.Follow(Circuit(kind.district), true, Lost, kind.loseWithin, [](float) { return 5.f; }));
  } else {
    player.Press(Key::Up);  // the first input starts play
    ASSERT_TRUE(player.WaitUntil(Lost, kind.loseWithin));
  }
  EXPECT_TRUE(player.WaitToSee(kind.lostReason));
}

INSTANTIATE_TEST_SUITE_P(OlderKinds, OlderKindPlay, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<KindPlay>& info) { return info.param.className; });

TEST(OlderKinds, BriefingsTellTheVehicleTheStarsAndTheMostToWin) {
  // The course and the road clearing are each driven in one scene and flown in another.
  const std::pair<const char*, const char*> kLines[] = {{"Kind/CheckMain", "Vehicle : your car"},
                                                        {"Kind/DemolitionCount", "Vehicle : your car"},
                                                        {"Kind/DemolitionHeli", "Vehicle : helicopter"},
                                                        {"Kind/BirdExt", "3 stars : Sheep hurt <= 0"},
                                                        // Of 500, two stars pay 40 % more and three 10 %.
                                                        {"Kind/ShakeoffMain", "to win up to 700 DriftCoins"}};
  for (const auto& [scene, line] : kLines) {
    Player player(scene);
    EXPECT_TRUE(player.WaitToSee(line)) << scene;
  }
}

TEST(OlderKinds, TheParkingRunsArrowLeadsToTheMeetingPlaceNotBackOverTheStart) {
  Player player("Kind/ParkingMain");
  StartOlderKind(player);
  const Ref<SceneObject> target = FindOn<Write>("Main Camera")->radarTarget;
  ASSERT_TRUE(target);
  EXPECT_EQ(target, FindObject("EndMission/Beacon"));
  EXPECT_LT(std::abs(player.TurnTo(target->Position())), 120.f);
  EXPECT_GT(player.FlatDistanceTo(target->Position()), 100.f);
}

TEST(OlderKinds, TheTraitorIsNotWreckedBeforePlayStarts) {
  // The car waits on a slope behind the traitor and rolls into it long before anyone touches the controls.
  Player player("Kind/ArrestMain");
  StartOlderKind(player);
  player.Wait(80);
  EXPECT_NE(Config::Step, Config::stepWinMission);
  EXPECT_EQ(Config::Step, Config::stepInGameButNotReady);
}

TEST(OlderKinds, AbortingTheCourseTakesItsPieceAway) {
  Player player("Kind/CheckMain");
  player.TapWhenReady("Go");
  player.Hold(Key::Up, 2);
  ASSERT_TRUE(FindObject("Mission"));
  player.Tap("Pause");
  player.TapWhenReady("Abort");
  player.Wait(0.5f);
  EXPECT_FALSE(FindObject("Mission"));
  EXPECT_FALSE(Config::ShowCarDamage);
}

}  // namespace
}  // namespace cs
