/*
 * Drives four mission scenes along the track of a district, saving a picture after each stretch
 * and printing the mission's step, stars, score and texts at the end. It expects nothing of the
 * results: they are there to be looked at.
 */
#include "content/world/layout.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "tests/play/mission_run.h"
#include "tests/play/pilot.h"
#include "tests/play/player.h"
namespace cs {
namespace {
// One point every 4 along the centre line, so 0 to 80 gives 21. The end itself is included only if
// a step lands on it, and a start beyond the end gives no points.
std::vector<Vec3> Along(world::District district, float from, float to, float right = 0) {
  const world::CentreLine& line = world::Island().TrackOf(district).line;
  std::vector<Vec3> points;
  for (float at = from; at <= to; at += 4) points.push_back(line.PointAt(at, right));
  return points;
}
bool Over() { return Config::Step == Config::stepWinMission || Config::Step == Config::stepFinFailed; }
void Tour(const char* scene, const char* tag, world::District d, float to, float speed) {
  Player player(scene);
  StartOlderKind(player);
  Pilot pilot(player);
  int shot = 0;
  float next = 0;
  // A length of 420 makes six stretches, the last from 400 to 420. A mission won or failed ends
  // the tour early.
  for (float at = 0; at < to && !Over(); at += 80) {
    (void)pilot.Drive(Along(d, at, std::min(at + 80, to)), speed, 4, Over, 40);
    player.Shot(Concat("/tmp/a-kindfeel_tour_", tag, "_", shot++, ".png"));
    (void)next;
  }
  pilot.Stop();
  player.Wait(4);
  player.Shot(Concat("/tmp/a-kindfeel_tour_", tag, "_end.png"));
  std::printf("%s step %d stars %d score %s\n", tag, int(Config::Step), Config::winNbStar, Config::winScore.c_str());
  for (auto& t : player.Texts()) std::printf("  %s\n", t.c_str());
}
}  // namespace
TEST(Scratch, Sanglier) { Tour("Kind/SanglierMain", "boar", world::District::Forest, 640, 13); }
TEST(Scratch, Rescue) { Tour("Kind/RescueMain", "rescue", world::District::Mountain, 420, 13); }
TEST(Scratch, Race) { Tour("Kind/RaceCheckpoint", "race", world::District::Speed, 2000, 25); }
TEST(Scratch, Follow) { Tour("Kind/FollowCar", "follow", world::District::Church, 2000, 16); }
}  // namespace cs
