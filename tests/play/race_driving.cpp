/*
 * Drives the player's car round a running race. `DriveLaps` and `Dawdle` hand `Pilot` one lap of
 * waypoints at a time and end it when the car's lap count rises or the race is over. `DriveLaps`
 * also bends the line round knocked-out cars. All but `WaitForTheStart` need a `GameManager` to
 * exist already, since they reach it through `RunningRace`, which throws without one.
 */
#include "tests/play/race_driving.h"

#include <algorithm>

#include "game/race/car/car.h"
#include "game/race/car/track_path.h"
#include "game/race/managers/game_manager.h"

namespace cs {

GameManager& RunningRace() {
  const Ref<GameManager> manager = GameManager::instance;
  if (!manager) throw std::runtime_error("no race is running");
  return *manager;
}

bool KnockedOut(const Car& car) {
  const std::vector<Ref<Car>>& cars = RunningRace().cars;
  // Both signs are needed: a car that is inactive but still on the list does not count as knocked
  // out.
  return !car.isActive && std::ranges::none_of(cars, [&](const Ref<Car>& other) { return other.Pointer() == &car; });
}

std::vector<Vec3> Lap() {
  const std::vector<Vec3>& line = RunningRace().wayPointGroup->waypointList;
  // From the first point after the lap line round, and on over the line, so that the driver sees the bend beyond it.
  std::vector<Vec3> points(line.begin() + 1, line.end());
  // Adds up to eight points from the start of the line: 100 waypoints give 99 + 8 = 107.
  points.insert(points.end(), line.begin(), line.begin() + std::min<std::ptrdiff_t>(8, std::ssize(line)));
  return points;
}

namespace {

/// The lap, swerving round the cars that were knocked out and stand on the road where they stopped.
std::vector<Vec3> LapPastTheStopped(const GameManager& race) {
  constexpr float kNear = 35, kPassAt = 7;  // metres
  std::vector<Vec3> lap = Lap();
  for (const Ref<Car>& car : race.enemyCars) {
    if (!car || !KnockedOut(*car)) continue;
    const Vec3 stopped = car->Object().Position();
    // The first and last points stay put, as the direction of the road is taken from the
    // neighbours on both sides.
    for (std::size_t i = 1; i + 1 < lap.size(); ++i) {
      if (Distance(Flat(lap[i]), Flat(stopped)) > kNear) continue;
      const Vec3 along = Normalized(Flat(lap[i + 1] - lap[i - 1]));
      // A quarter turn to the right of `along`: for a road along +z this is +x. `offset` below is
      // thus how far right of the point the stopped car stands.
      const Vec3 across(along.z, 0, -along.x);
      const float offset = Dot(stopped - lap[i], across);
      const float left = offset - kPassAt, right = offset + kPassAt;
      // Either shift puts the point 7 m to one side of the car, and the smaller one wins. An
      // offset of 2 gives -5 and 9, so the point moves 5 m left; an offset of 0 goes right.
      lap[i] += across * (std::abs(left) < std::abs(right) ? left : right);
    }
  }
  return lap;
}

}  // namespace

testing::AssertionResult WaitForTheStart(Player& player) {
  // The manager may not exist yet while the scene loads, so it is looked up afresh each frame.
  return player.WaitUntil([] { return GameManager::instance && GameManager::instance->gameStart; },
                          GameManager::kCountdown + 5);
}

testing::AssertionResult DriveLaps(Player& player, int count, float seconds) {
  Pilot pilot(player);
  pilot.lookAhead = 40;
  pilot.steerSlack = 2;
  pilot.steerLead = 0;
  pilot.bendLookAhead = 120;
  pilot.bendSpeed = 22;
  pilot.backOffWhenPinned = true;
  GameManager& race = RunningRace();
  const Car& car = *race.playerCar;
  for (int done = 0; done < count && !race.gameover; ++done) {
    // Done at the lap line's trigger, not on reaching the point, which the next lap starts near.
    const auto crossed = [&, before = car.currentLap] {
      return race.gameover || KnockedOut(car) || car.currentLap > before;
    };
    // A reach of 0 is never met, which leaves the end to `crossed` or the timeout. The line is
    // rebuilt each lap to take in cars stopped since, and the time is shared out: 240 s over 3
    // laps allow 80 s each.
    testing::AssertionResult driven = pilot.Drive(LapPastTheStopped(race), 95, 0, crossed, seconds / float(count));
    // `crossed` also holds on a knock-out, so `Drive` reports success there and it is turned into
    // a failure here. A race that is over stays a success.
    if (driven && !race.gameover && KnockedOut(car)) driven = testing::AssertionFailure() << "Knocked out.";
    if (!driven) return driven << " On lap " << done + 1 << ".";
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult Dawdle(Player& player) {
  Pilot pilot(player);
  pilot.lookAhead = 20;
  GameManager& race = RunningRace();
  for (int lap = 0; lap < race.lapsCount && !race.gameover; ++lap) {
    const auto crossed = [&, before = race.playerCar->currentLap] {
      return race.gameover || race.playerCar->currentLap > before;
    };
    // `bendLookAhead` is left at 0, so the wanted speed is 30 m/s in bends too. Each lap gets 200
    // s of its own.
    testing::AssertionResult driven = pilot.Drive(Lap(), 30, 0, crossed, 200);
    if (!driven) return driven << " On lap " << lap + 1 << ".";
  }
  return testing::AssertionSuccess();
}

}  // namespace cs
