#include <functional>

#include "content/world/layout.h"
#include "content/world/roads/roads.h"
#include "game/core/config.h"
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

const Errand kErrands[] = {
    {"Kind/RescueMain",
     [](Player&, Pilot& pilot) {
       EXPECT_TRUE(pilot.Drive(AlongTrack(District::Mountain, 0, 420, 2), 13, 6));
       pilot.Stop();
     },
     2},
    {"Kind/RescueMain", [](Player& player, Pilot&) { Idle(player, 65); }, 0, "It is too late..."},
    {"Kind/MeetingMain",
     [](Player&, Pilot& pilot) { EXPECT_TRUE(pilot.Drive(AlongTrack(District::Home, 0, 480), 13, 2, MissionOver)); },
     3},
    {"Kind/MeetingMain", [](Player& player, Pilot&) { Idle(player, 80); }, 0, "You were too slow..."},
    {"Kind/DriverMain",
     [](Player&, Pilot& pilot) { EXPECT_TRUE(pilot.Drive(AlongTrack(District::Church, 0, 520), 13, 2, MissionOver)); },
     3},
    {"Kind/SanglierMain",
     [](Player&, Pilot& pilot) { EXPECT_TRUE(pilot.Drive(AlongTrack(District::Forest, 0, 640), 13, 2, MissionOver)); },
     3},
    {"Kind/SanglierMain", [](Player& player, Pilot&) { Idle(player, 95); }, 0, "Time is up..."},
    {"Kind/DodgeMain", [](Player&, Pilot& pilot) { EXPECT_TRUE(pilot.Drive(AcrossTheBridge(), 12, 3, MissionOver)); },
     1},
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
  } else {
    ASSERT_TRUE(player.WaitUntil([] { return Config::Step == Config::stepFinFailed; }, 10));
    EXPECT_TRUE(player.WaitToSee(errand.reason, 5));
  }
}

INSTANTIATE_TEST_SUITE_P(Errands, CarKinds, testing::ValuesIn(kErrands));

}  // namespace
}  // namespace cs
