/*
 * Drives whole races, with keys, touch or no input at all, and checks how they run and end. A test
 * either enters through the menus, when the career or the menu's choice matters, or loads a
 * track's scene directly. It then waits for the start before reading the running race, and
 * advances the game through the player's waits, whose conditions are looked at as time passes.
 * Suites with parameters repeat one test for several tracks or several ways of leaving a race.
 */
#include "engine/audio/audio.h"
#include "engine/scene/clock.h"
#include "engine/scene/find.h"
#include "game/core/assets/runtime_data.h"
#include "game/core/save/data_handler.h"
#include "game/race/car/car.h"
#include "game/race/car/player_input.h"
#include "game/race/car/track_path.h"
#include "game/race/car/vehicle_movement.h"
#include "game/race/hud/notification_manager.h"
#include "game/race/managers/game_manager.h"
#include "game/race/menus/level_selection.h"
#include "game/race/props/sound_manager.h"
#include "tests/play/menu.h"
#include "tests/play/race_driving.h"

namespace cs {
namespace {

const GameData& Record() { return DataHandler::Instance->data; }

/// From the home screen, as a player would start it.
void StartCareerLevel(Player& player, int level) {
  // Levels count from zero and buttons from one, so level 0 taps RaceLevel1. The function returns
  // void because ASSERT macros leave it with a bare return; that ends this helper, not the test
  // calling it.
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
  EXPECT_TRUE(SoundManager::Instance()->finishLine->IsPlaying());
  EXPECT_EQ(race.playerPosition, 1);
  EXPECT_EQ(Record().chapters[0].completeLevels[0], 1);
  // The car drives on under the AI behind the result, which raises no toast of its drifts.
  const NotificationManager_1& toasts = *NotificationManager_1::Instance();
  // A slot of the list may be empty, hence the test for null before its type is read.
  const auto driftToast = [](const Ref<SmallNotification>& toast) {
    return toast && toast->notifType == SmallNotifType::drift;
  };
  // Passing means that the full 40 seconds went by without a drift toast; the first one to appear
  // ends the wait early and fails the test.
  EXPECT_FALSE(player.WaitUntil([&] { return std::ranges::any_of(toasts.smaalNotif, driftToast); }, 40));
}

/// A race that comes to nothing, and how the player leaves it.
struct WayOut {
  const char* name;
  int level;
  // Called once the race has started; it has to end on a screen where the button below can be
  // tapped.
  std::function<void(Player&)> play;
  const char* button;  // that leads to the menu
};

void DawdleToTheEnd(Player& player) { ASSERT_TRUE(Dawdle(player)); }

// Touches nothing and lets the race run out, which must happen within 150 seconds.
void Idle(Player& player) {
  ASSERT_TRUE(player.WaitUntil([] { return RunningRace().gameover; }, 150));
}

void WaitForKnockOut(Player& player) {
  // The player stays on the grid and is last when the first car clears its lap.
  ASSERT_TRUE(player.WaitUntil([] { return KnockedOut(*RunningRace().playerCar); }, 90));
}

void PauseMidRace(Player& player) {
  player.Wait(5);
  player.Press(kBackKey);
  ASSERT_TRUE(player.WaitToSee("SLOW MOTION", 2));
}

// Found by GoogleTest through the namespace of WayOut, so a failure prints the name of the case
// instead of the raw bytes of the struct.
void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

class RaceLeft : public testing::TestWithParam<WayOut> {};

// The career, the balance and the second car's lock must be as they were before the race, and the
// clock must be back at full speed, whichever way the player left.
TEST_P(RaceLeft, LeadsPromptlyBackToTheMenuAtNormalSpeedWithTheCareerUnchanged) {
  Player player("MainMenu");
  ReachHomeScreen(player);
  // A copy, not a reference: otherwise the comparisons at the end would hold the record against
  // itself.
  const GameData before = Record();
  StartCareerLevel(player, GetParam().level);
  ASSERT_TRUE(WaitForTheStart(player));
  GetParam().play(player);
  player.TapWhenReady(GetParam().button, 5);
  ASSERT_TRUE(player.WaitForScene("MainMenu", 10));
  player.Wait(1);
  EXPECT_FLOAT_EQ(Clock::Scale(), 1);
  EXPECT_EQ(Record().chapters, before.chapters);
  EXPECT_EQ(Record().balance, before.balance);
  EXPECT_EQ(Record().carData[1].unlocked, before.carData[1].unlocked);
  ReachHomeScreen(player);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, RaceLeft,
                         testing::Values(WayOut{"Lost", 0, DawdleToTheEnd, "Menu"}, WayOut{"TimedOut", 1, Idle, "Menu"},
                                         WayOut{"KnockedOut", 2, WaitForKnockOut, "Menu"},
                                         WayOut{"Paused", 0, PauseMidRace, "Leave"}),
                         [](const testing::TestParamInfo<WayOut>& info) { return std::string(info.param.name); });

/// Metres from the point to the nearest piece of the closed line.
float OffTheLine(const std::vector<Vec3>& line, Vec3 point) {
  // Works on the ground plane, ignoring height. For a piece from (0, 0) to (10, 0), the point (4,
  // 3) projects to 0.4 along it, so the distance is 3; the point (12, 0) gives 1.2, is clamped to
  // the end at 1, and is 2 away. An empty line gives the largest float.
  float nearest = std::numeric_limits<float>::max();
  const Vec2 at(point.x, point.z);
  for (std::size_t i = 0; i < line.size(); ++i) {
    // The index wraps, so the last point is joined to the first and the line closes.
    const Vec3 a3 = line[i], b3 = line[(i + 1) % line.size()];
    const Vec2 a(a3.x, a3.z), b(b3.x, b3.z);
    // The lower bound on the divisor keeps two equal neighbouring points from dividing zero by
    // zero.
    const float along = Clamp01(Dot(at - a, b - a) / std::max(Dot(b - a, b - a), 0.001f));
    nearest = std::min(nearest, Length(at - (a + (b - a) * along)));
  }
  return nearest;
}

class Opponents : public testing::TestWithParam<const char*> {};

TEST_P(Opponents, FinishThreeLapsWithoutStickingOrLeavingTheTrack) {
  // A car must gain more than 40 in each check of 5 seconds, an average of 8 a second, and stay
  // within 18 metres of the waypoint line.
  constexpr float kStuckSeconds = 5, kLeastProgress = 40, kWithinWalls = 18;
  Player player(GetParam());
  ASSERT_TRUE(WaitForTheStart(player));
  GameManager& race = RunningRace();
  const std::vector<Vec3>& line = race.wayPointGroup->waypointList;
  ASSERT_EQ(race.enemyCars.size(), 4u);
  struct Watch {
    Ref<Car> car;
    // The total distance at the last check, and the farthest the car has been from the line so
    // far.
    float distance = 0, worstOff = 0;
  };
  std::vector<Watch> watches;
  for (const Ref<Car>& car : race.enemyCars) watches.push_back({.car = car});
  float sinceCheck = 0;
  // Does the watching as well as telling when to stop. It adds one frame's time per call, so it
  // relies on being called once a frame.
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
        // A car that has done its three laps may slow down or stop, so its progress no longer
        // counts.
        if (watch.car->currentLap < 3) {
          const Vec3 at = watch.car->Object().Position();
          EXPECT_GT(distance - watch.distance, kLeastProgress)
              << watch.car->Object().Name() << " sticks at (" << at.x << ", " << at.z << "), waypoint "
              << watch.car->currentWayPoint;
        }
        watch.distance = distance;
      }
    }
    // Also stops at the first car found stuck. The failure is already recorded, and waiting on
    // would repeat it at every check.
    return done || testing::Test::HasFailure();
  };
  EXPECT_TRUE(player.WaitUntil(allDone, 240));
  for (const Watch& watch : watches) {
    EXPECT_LT(watch.worstOff, kWithinWalls) << watch.car->Object().Name() << " left the track";
  }
}

// A drift needs the car to move: the brake held on the grid, through the whole race, earns no point.
TEST(DriftRace, IsNotWonStandingOnTheBrake) {
  Player player("MainMenu");
  ReachHomeScreen(player);
  player.TapWhenReady("FreeRace");
  while (!player.Sees(FreeMode::kDriftRace)) player.TapWhenReady("RaceTypeRight");
  player.TapWhenReady("StartFreeRace");
  ASSERT_TRUE(player.WaitForScene(RuntimeData::Instance().levels.back().sceneName, 30));
  // Held from before the start, so the car has no moment in which to roll.
  player.KeyDown(Key::Space);
  ASSERT_TRUE(WaitForTheStart(player));
  const Vec3 grid = player.Position();
  ASSERT_TRUE(player.WaitUntil([] { return RunningRace().gameover; }, RuntimeData::Instance().levels.back().levelTime));
  player.KeyUp(Key::Space);
  EXPECT_LT(player.FlatDistanceTo(grid), 1);
  EXPECT_TRUE(player.Sees("0/500"));
  // The cast to a reference throws if the running race is of another type, so this line also
  // proves that a drift race was started.
  EXPECT_EQ(dynamic_cast<DriftManagers&>(RunningRace()).currentDriftAmount, 0);
}

TEST(RaceSounds, ARunIntoTheBarrierIsHeard) {
  Player player("HarbourCircuit");
  ASSERT_TRUE(WaitForTheStart(player));
  // The throttle stays down while the car turns right, so it runs into the barrier under power.
  player.KeyDown(Key::Up);
  player.Wait(2);
  player.KeyDown(Key::Right);
  EXPECT_TRUE(player.WaitUntil([] { return SoundManager::Instance()->carImapact->IsPlaying(); }, 10));
}

class Track : public testing::TestWithParam<const char*> {};

TEST_P(Track, TheStartingCarLapsItInAboutFortySeconds) {
  Player player(GetParam());
  ASSERT_TRUE(WaitForTheStart(player));
  ASSERT_TRUE(DriveLaps(player, 2));
  // Read after two laps, so that the lap from a standing start is not the one measured. The bounds
  // are 40 seconds, give or take 6.
  const float flyingLap = RunningRace().playerCar->totalLapTime;
  EXPECT_GT(flyingLap, 34);
  EXPECT_LT(flyingLap, 46);
}

const auto kTracks = testing::Values("HarbourCircuit", "AlpinePass", "SunsetBoulevard", "StormRing");
INSTANTIATE_TEST_SUITE_P(EveryTrack, Opponents, kTracks);
INSTANTIATE_TEST_SUITE_P(EveryTrack, Track, kTracks);

TEST(RaceTouch, TiltSteersTheCarAndAFingerOnTheLeftBrakes) {
  Player player("HarbourCircuit", {.touch = true});
  ASSERT_TRUE(WaitForTheStart(player));
  player.Wait(3);
  EXPECT_GT(player.Speed(), 20) << "the throttle is always open";
  const float straight = player.Heading();
  player.Tilt({0.15f, 0, -1});
  player.Wait(0.4f);
  EXPECT_GT(player.Heading(), straight + 2) << "tilted right, it turns right";
  player.Tilt({-0.15f, 0, -1});
  // Twice as long as the tilt to the right, because the car must first undo that turn before it
  // can point left of its old heading.
  player.Wait(0.8f);
  EXPECT_LT(player.Heading(), straight - 2);
  player.Tilt({0, 0, -1});
  const float fast = player.Speed();
  // The point (256, 360), well inside the left half of a 1280 by 720 screen.
  const Vec2 left(1280 * 0.2f, 720 * 0.5f);
  player.FingerDown(1, left);
  player.Wait(1);
  const float braked = player.Speed();
  EXPECT_LT(braked, fast * 0.5f);
  player.FingerUp(1, left);
  player.Wait(1);
  EXPECT_GT(player.Speed(), braked + 5) << "let go, it speeds up again";
}

// With the throttle always open, the brake held at a stop is the only way off a barrier: the car backs up. Alone on
// the track, in a time trial, so that it backs into no opponent leaving the grid behind it.
TEST(RaceTouch, TheBrakeHeldAtAStopBacksTheCarUp) {
  constexpr int kTimeTrial = 1;
  Player player("MainMenu", {.touch = true});
  StartCareerLevel(player, kTimeTrial);
  const Vec2 left(1280 * 0.2f, 720 * 0.5f);
  // Down before the start, so the open throttle does not get the car moving first.
  player.FingerDown(1, left);
  ASSERT_TRUE(WaitForTheStart(player));
  const Vec3 start = player.Position();
  const float heading = player.Heading() * kDegToRad;
  // The direction the car faces on the grid: heading 0 looks along +z and 90 degrees along +x. Dot
  // products with it are positive ahead of the start and negative behind it.
  const Vec3 forward(std::sin(heading), 0, std::cos(heading));
  player.Wait(0.3f);
  EXPECT_LT(Distance(player.Position(), start), 1.5f) << "held by the brake at first";
  player.Wait(1.5f);
  EXPECT_LT(Dot(player.Position() - start, forward), -2) << "then backing up";
  player.Wait(5);
  EXPECT_LT(-Dot(player.Velocity(), forward), 10) << "at a crawl";
  player.FingerUp(1, left);
  EXPECT_TRUE(player.WaitUntil([&] { return Dot(player.Velocity(), forward) > 5; }, 3)) << "let go, it drives on";
}

// A finger on one of the HUD's buttons presses only the button, on either half of the screen.
TEST(RaceTouch, AFingerOnAButtonDoesNotDrive) {
  Player player("HarbourCircuit", {.touch = true});
  ASSERT_TRUE(WaitForTheStart(player));
  player.Wait(2);
  // A moment on the brake makes the car slide, which earns some nitro.
  const Vec2 left(1280 * 0.2f, 720 * 0.5f);
  player.FingerDown(1, left);
  player.Wait(0.5f);
  player.FingerUp(1, left);
  player.Wait(2);
  const Car& car = *RunningRace().playerCar;
  const PlayerInput& input = *car.Get<PlayerInput>();
  const float nitro = car.movement->nosAmount;
  // With no nitro in store, the check that the pause button fires none would prove nothing.
  ASSERT_GT(nitro, 0);
  // A car still sliding would go on earning nitro, which could hide some being spent.
  ASSERT_FALSE(car.movement->drifting);
  player.Tap("Pause");
  player.Wait(0.2f);
  EXPECT_FALSE(car.movement->onNOS) << "the pause button fired the nitro";
  EXPECT_GE(car.movement->nosAmount, nitro);

  const Vec2 resume = player.MiddleOf("Resume");
  // The button must lie on the half that brakes, or the checks below would pass without testing
  // anything.
  ASSERT_LT(resume.x, 1280 / 2) << "on the braking half";
  player.FingerDown(1, resume);
  for (int frame = 0; frame < 3; ++frame) {
    player.RunFrame();
    EXPECT_FALSE(input.braking) << "held on resume";
  }
  player.FingerUp(1, resume);
  player.RunFrame();
  EXPECT_FALSE(input.braking) << "lifted from resume";
  EXPECT_FALSE(RunningRace().pause) << "resumed";
}

}  // namespace
}  // namespace cs
