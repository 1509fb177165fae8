#include <functional>

#include "content/world/layout.h"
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

/// One evening's errand: how to play it, and how it must end.
struct Errand {
  const char* scene;
  std::function<void(Player&, Pilot&)> play;
  int stars = 0;            // 0 for a loss
  const char* reason = "";  // shown in the lost dialog
};

void StartMission(Player& player) {
  player.TapWhenReady("Go");
  ASSERT_TRUE(player.WaitUntil([] { return Config::Step == Config::stepInGameButNotReady; }));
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
    {"Kind/RescueMain", [](Player& player, Pilot&) { Idle(player, 55); }, 0, "It is too late..."},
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
