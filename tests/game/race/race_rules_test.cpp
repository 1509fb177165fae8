/*
 * Enters career levels and checks the rules of plain, knockout, time trial and drift races, then
 * the track's props and the way the car rides. EnterLevel writes the choice of level into the
 * shared DataHandler before it loads the track, so a test can reach a level that the menu would
 * keep locked. Most tests then wait out the countdown and read the race through RunningRace, while
 * the player's car is driven by keys or set down where it is needed. Results are read back from
 * the saved record.
 */
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/core/assets/runtime_data.h"
#include "game/core/layers.h"
#include "game/core/save/data_handler.h"
#include "game/race/car/car.h"
#include "game/race/car/vehicle_movement.h"
#include "game/race/managers/game_manager.h"
#include "game/race/props/sound_manager.h"
#include "game/race/props/track_props.h"
#include "tests/play/menu.h"
#include "tests/play/race_driving.h"

namespace cs {
namespace {

// Indices into the list of levels, counted on across chapters. A chapter has three, so level 3 is
// the first of the second chapter and its result is stored under chapters[1].completeLevels[0].
constexpr int kTimeTrial = 1, kKnockout = 2, kDrift = 3;

const GameData& Record() { return DataHandler::Instance->data; }

/// A career level on its own track, whichever chapters are open.
void EnterLevel(Player& player, int level) {
  ReachHomeScreen(player);
  // The three fields describe one choice and have to agree: level 3 is chapter 1, level 0 within
  // it.
  DataHandler::Instance->selectedLevelIndex = level;
  DataHandler::Instance->selectedChapterIndex = level / GameData::kLevelsPerChapter;
  DataHandler::Instance->selectedChapterLevel = level % GameData::kLevelsPerChapter;
  const std::string& scene = RuntimeData::Instance().levels.at(level).sceneName;
  Scenes::Load(scene);
  ASSERT_TRUE(player.WaitForScene(scene));
}

TEST(RaceRules, CarsAreOrderedByTheDistanceTheyHaveCovered) {
  Player player("MainMenu");
  EnterLevel(player, 0);
  ASSERT_TRUE(WaitForTheStart(player));
  player.Wait(20);  // the player stays on the grid and falls to last
  const GameManager& race = RunningRace();
  ASSERT_EQ(race.cars.size(), 5u);
  // The list runs from the leader to the last car, so no car may have covered less than the one
  // after it.
  for (std::size_t i = 1; i < race.cars.size(); ++i)
    EXPECT_GE(race.cars[i - 1]->myTotalDistance(), race.cars[i]->myTotalDistance());
  EXPECT_EQ(race.cars.back(), race.playerCar);
  EXPECT_EQ(race.playerPosition, 5);
  EXPECT_TRUE(player.Sees("5/5"));
}

TEST(RaceRules, AKnockoutDropsTheLastCarEachTimeAnyCarClearsALap) {
  Player player("MainMenu");
  EnterLevel(player, kKnockout);
  ASSERT_TRUE(WaitForTheStart(player));
  GameManager& race = RunningRace();
  ASSERT_EQ(race.cars.size(), 4u);
  int lapsCleared = 0;
  // The race serves as the key under which the handler is taken off again at the end.
  Car::OnLapCleared->Add(race, [&](Car&) { ++lapsCleared; });
  ASSERT_TRUE(player.WaitUntil([&] { return lapsCleared == 1; }, 90));
  // One more frame lets the knockout that follows the lap take effect before the cars are counted.
  player.RunFrame();
  EXPECT_EQ(race.cars.size(), 3u);
  EXPECT_TRUE(KnockedOut(*race.playerCar)) << "the player, still on the grid, was last";
  EXPECT_TRUE(race.playerCar->Object().IsActiveSelf()) << "a car knocked out stays where it stopped";
  EXPECT_TRUE(player.CanTap("Menu")) << "the end panel offers the way out";
  EXPECT_TRUE(SoundManager::Instance()->carEliminated->IsPlaying());
  EXPECT_TRUE(player.Sees("4/4")) << "the place the player dropped out in, not a place among the cars left";
  // The cars come round bunched, so two may clear the lap within a frame of each other.
  ASSERT_TRUE(player.WaitUntil([&] { return lapsCleared >= 2; }, 30));
  EXPECT_EQ(race.cars.size(), std::size_t(4 - lapsCleared)) << "each car to clear a lap knocks out another";
  Car::OnLapCleared->Remove(race);
}

TEST(RaceRules, APlayerKnockedOutInSlowMotionSeesTheRestAtFullSpeed) {
  Player player("MainMenu");
  EnterLevel(player, kKnockout);
  ASSERT_TRUE(WaitForTheStart(player));
  GameManager& race = RunningRace();
  // Slowing down only in the last tenth of the leader's maxDistance keeps the slow part of the
  // test short.
  const auto leaderNearsTheLine = [&] {
    const Car& leader = *race.cars.front();
    return leader.myTotalDistance() > 0.9f * leader.maxDistance();
  };
  ASSERT_TRUE(player.WaitUntil(leaderNearsTheLine, 90));
  player.TapWhenReady("Pause");
  // Pause slows the clock and does not stop it, so the cars drive on and the knockout still comes.
  ASSERT_LT(Clock::Scale(), 1.f);
  ASSERT_TRUE(player.WaitUntil([&] { return KnockedOut(*race.playerCar); }, 120));
  player.RunFrame();
  EXPECT_FLOAT_EQ(Clock::Scale(), 1);
  EXPECT_FALSE(race.pause);
  EXPECT_FALSE(player.CanTap("Resume")) << "no pause note left under the end panel";
  EXPECT_TRUE(player.CanTap("Menu"));
  EXPECT_EQ(Record().chapters[0].completeLevels[kKnockout], 0);
}

TEST(RaceRules, ResumingFromSlowMotionOnTheGridGoesBackToFullSpeed) {
  Player player("MainMenu");
  EnterLevel(player, 0);
  player.Wait(4);
  player.TapWhenReady("Pause");
  ASSERT_LT(Clock::Scale(), 1.f);
  player.TapWhenReady("Resume");
  player.RunFrame();
  EXPECT_FLOAT_EQ(Clock::Scale(), 1);
  // The physics step has to come back together with the time scale, so both are checked.
  EXPECT_FLOAT_EQ(Clock::PhysicsStep(), GameManager::kPhysicsStep);
  EXPECT_TRUE(WaitForTheStart(player)) << "the countdown runs out on time";
}

TEST(RaceRules, ATimeTrialsClockRunsDownFromTheLevelsTimeThroughTheCountdown) {
  Player player("MainMenu");
  EnterLevel(player, kTimeTrial);
  const float levelTime = RuntimeData::Instance().levels[kTimeTrial].levelTime;
  ASSERT_TRUE(WaitForTheStart(player));
  player.Wait(10);
  // The cast to a reference throws if the level was given another kind of race manager, which
  // fails the test.
  const auto& trial = dynamic_cast<const TimeTrailManager&>(RunningRace());
  // The clock already runs during the countdown, so that is taken off along with the 10 s waited.
  // The half second covers the frames spent between the steps.
  EXPECT_NEAR(trial.timeFoRace, levelTime - GameManager::kCountdown - 10, 0.5f);
  EXPECT_FALSE(trial.gameover);
  EXPECT_TRUE(player.Sees("Laps 0/2"));
  EXPECT_FALSE(player.Sees("POS")) << "alone on the track, the player has no position to be told";
  // The limit is worked out from the time left at this moment, plus one second, so a clock that
  // runs slow fails.
  ASSERT_TRUE(player.WaitUntil([&] { return trial.gameover; }, trial.timeFoRace + 1));
  EXPECT_EQ(Record().chapters[0].completeLevels[kTimeTrial], 0);
}

TEST(RaceRules, ADriftRaceIsWonWhenTheDriftReachesItsTarget) {
  Player player("MainMenu");
  EnterLevel(player, kDrift);
  ASSERT_TRUE(WaitForTheStart(player));
  const auto& drift = dynamic_cast<const DriftManagers&>(RunningRace());
  EXPECT_EQ(drift.targetDrifAmount, RuntimeData::Instance().levels[kDrift].driftAmount);
  player.KeyDown(Key::Up);
  player.Hold(Key::Space, 5);  // a handbrake slide counts as drifting
  EXPECT_GT(drift.currentDriftAmount, 0);
  EXPECT_FALSE(drift.gameover);
  // From here the handbrake stays down together with the throttle, and the slide goes on until the
  // target is met.
  player.KeyDown(Key::Space);
  ASSERT_TRUE(player.WaitUntil([&] { return drift.gameover; }, 60));
  EXPECT_GE(drift.currentDriftAmount, drift.targetDrifAmount);
  EXPECT_EQ(Record().chapters[1].completeLevels[0], 1);
}

TEST(RaceProps, AnObstacleScattersForEveryCarThatHitsItAndOnlyThePlayerIsTold) {
  Player player("MainMenu");
  EnterLevel(player, 0);
  ASSERT_TRUE(WaitForTheStart(player));
  const Ref<Obstacles> obstacles = FindOfType<Obstacles>();
  ASSERT_TRUE(obstacles);
  const Vec3 place = obstacles->Object().Position() + kUp;
  GameManager& race = RunningRace();
  // Sets the car down at rest on the obstacle, gives the contact time to register, then moves it
  // 40 to the side so that it is out of the way of the next car.
  const auto driveInto = [&](Car& car) {
    car.Object().SetPosition(place);
    car.Get<Body>()->SetVelocity({});
    player.Wait(0.2f);
    car.Object().SetPosition(place + kRight * 40.f);
    player.Wait(0.2f);
  };
  // The rival goes first, so that the player's hit is tested on an obstacle that has already been
  // scattered.
  driveInto(*race.enemyCars.front());
  // A piece that is no longer kinematic is moved by the physics, which is what scattering comes
  // down to.
  for (const Ref<Body>& piece : obstacles->rigids) EXPECT_FALSE(piece->kinematic);
  EXPECT_TRUE(obstacles->obsticlesHitAudio->IsPlaying());
  EXPECT_FALSE(player.Sees("Obsticles Destroyed")) << "a rival's hit goes untold";
  driveInto(*race.playerCar);
  EXPECT_TRUE(player.Sees("Obsticles Destroyed")) << "the player is told even after a rival got there first";

  const Ref<NosPickup> nitro = FindOfType<NosPickup>();
  ASSERT_TRUE(nitro);
  race.playerCar->Object().SetPosition(nitro->Object().Position());
  player.Wait(0.2f);
  EXPECT_TRUE(player.Sees("Nitro+"));
  EXPECT_TRUE(nitro->pickUpSound->IsPlaying());
}

TEST(RaceHover, TheCarRidesLevelOnTheRoadAndTopsOutAtItsTerminalVelocity) {
  Player player("MainMenu");
  EnterLevel(player, kTimeTrial);  // alone, so that no opponent brushes it on the grid
  ASSERT_TRUE(WaitForTheStart(player));
  const VehicleMovement& movement = *RunningRace().playerCar->movement;
  const float ground = player.Position().y;
  player.Wait(3);
  EXPECT_NEAR(player.Position().y, ground, 0.1f) << "it neither sinks nor bounces at rest";
  EXPECT_LT(player.Speed(), 0.5f);
  player.KeyDown(Key::Up);
  float fastest = 0, lowest = ground, highest = ground;
  // The condition also records the extremes on the way, so a short hop or dip counts even if the
  // car is level again at the end.
  ASSERT_TRUE(player.WaitUntil([&] {
    fastest = std::max(fastest, player.Speed());
    lowest = std::min(lowest, player.Position().y);
    highest = std::max(highest, player.Position().y);
    return player.Position().x > 300;  // down the long straight past the grid
  }));
  EXPECT_GT(fastest, 0.8f * movement.terminalVelocity);
  // Two per cent over the terminal velocity is allowed for; more would mean that nothing holds the
  // speed down.
  EXPECT_LT(fastest, 1.02f * movement.terminalVelocity);
  EXPECT_GT(lowest, ground - 0.3f);
  EXPECT_LT(highest, ground + 0.3f) << "it stays on the road at speed";
  EXPECT_TRUE(movement.isOnGround);
}

// A barrier is the race's wall: it stops the car and may turn it, never lifts it, and the car backs off it, at a crawl,
// and drives on.
TEST(RaceHover, ABarrierStopsTheCarWithoutLiftingItAndTheCarBacksOffIt) {
  Player player("MainMenu");
  EnterLevel(player, kTimeTrial);
  ASSERT_TRUE(WaitForTheStart(player));
  const float ground = player.Position().y;
  player.KeyDown(Key::Up);
  player.Wait(2);
  player.KeyDown(Key::Right);
  // The sound of the impact is the sign that the car has reached the barrier. The steering is held
  // until the car has stopped, so that it stays pressed against it.
  ASSERT_TRUE(player.WaitUntil([] { return SoundManager::Instance()->carImapact->IsPlaying(); }, 10));
  float highest = ground;
  ASSERT_TRUE(player.WaitUntil([&] {
    highest = std::max(highest, player.Position().y);
    return player.Speed() < 0.5f;
  }));
  player.KeyUp(Key::Right);
  const Vec3 stop = player.Position();
  const float heading = player.Heading() * kDegToRad;
  // The heading is measured from +z towards +x: 0 gives (0, 0, 1) and 90 degrees gives (1, 0, 0).
  const Vec3 forward(std::sin(heading), 0, std::cos(heading));
  const std::optional<RayHit> ahead =
      Physics::Raycast({stop + kUp * 0.5f, forward}, 6, MaskOf(Layer::World, Layer::Wall));
  ASSERT_TRUE(ahead) << "stopped by nothing";
  EXPECT_EQ(ahead->collider->Object().Layer(), Layer::Wall) << ahead->collider->Object().Name();
  EXPECT_LT(highest, ground + 0.1f) << "lifted by the barrier";

  player.KeyUp(Key::Up);
  player.KeyDown(Key::Down);
  player.KeyDown(Key::Left);
  float fastestBack = 0;
  for (float backing = 0; backing < 3; backing += player.FrameSeconds()) {
    player.RunFrame();
    // Speed is taken against the direction the car faced when it stopped, so only movement away
    // from the barrier counts.
    fastestBack = std::max(fastestBack, -Dot(player.Velocity(), forward));
  }
  EXPECT_GT(fastestBack, 5);
  EXPECT_LT(fastestBack, 10) << "a reverse is a crawl";
  player.KeyUp(Key::Down);
  player.KeyUp(Key::Left);
  player.KeyDown(Key::Up);
  // Speed alone could come from sliding along the spot; the 40 from the stopping place show that
  // the car got away.
  EXPECT_TRUE(player.WaitUntil([&] { return player.Speed() > 30 && Distance(player.Position(), stop) > 40; }, 8))
      << "it drives on";
}

}  // namespace
}  // namespace cs
