/*
 * Counts speeding and knocks as violations while the player drives to the end zone. Speeding is
 * tested in OnFrame and knocks arrive through the car's damage callback, but both set the same
 * waitBeforeNextViolation, so one holds off the other. OnFrame fails the mission at MaxViolation;
 * otherwise MissionOK rates the count, where fewer is better.
 */
#include "game/missions/kinds/driver_main.h"

#include "engine/math/format.h"
#include "game/core/player/car_physics.h"
#include "game/missions/write.h"

namespace cs {

void DriverMain::OnCreate() {
  OlderMission::OnCreate();
  StepIntro = false;
}

void DriverMain::OnEnable() {
  myCar = PlayerCar();
  if (myCar) myCar->GetCarDamageFunc.Add(*this, &DriverMain::GetCarDamage);
}

void DriverMain::OnDisable() {
  if (myCar) myCar->GetCarDamageFunc.Remove(*this);
}

void DriverMain::OnFirstFrame() {
  Story(
      "Hey, you’re now the official driver of the big boss. Don't commit any violations, don't go too quick or "
      "damage the car!",
      10, 0.5f);
  Objective("City speed 100 km/h - Otherwise 150 km/h\nGo to the GPS location", Write::kInkWhite, true);
  Config::winScore = "0";
  Config::currentScore = 0;
}

void DriverMain::GetCarDamage() {
  if (!InGame() || isFinnished || waitBeforeNextViolation > 0) return;
  waitBeforeNextViolation = TimeViolation;
  Config::currentScore += 1;
  After(1, [this] { PlayOwnSound(); });
}

void DriverMain::OnFrame() {
  currentmaxspeedM = myCar->isInCity ? kCityLimit : kOpenRoadLimit;
  Config::currentScore2 = currentmaxspeedM;
  if (!InGame() || isFinnished) return;
  if (waitBeforeNextViolation > 0) {
    // Clamped to 0 so that a later frame can test the speed again. At a steady 120 km/h in the
    // city, with the default 3 s and 8 violations, the first counts at once and the eighth about
    // 21 s later, after seven waits.
    waitBeforeNextViolation = std::max(0.f, waitBeforeNextViolation - Clock::Delta());
  } else if (myCar->Speed * Config::SpeedAdjust > currentmaxspeedM) {
    Violation();
  }
  if (Config::currentScore >= float(MaxViolation)) missionFailed();
}

void DriverMain::Violation() {
  Config::currentScore += 1;
  PlayOwnSound();
  waitBeforeNextViolation = TimeViolation;
}

void DriverMain::missionFailed() {
  isFinnished = true;
  Fail("You have committed " + ToText(MaxViolation) + " violations");
}

void DriverMain::MissionOK() {
  // A run already lost keeps its result if the end zone is reached afterwards.
  if (!InGame() || isFinnished) return;
  isFinnished = true;
  const float violations = Config::currentScore;
  Config::winNbStar = StarsFor(violations, Passes::kAtMost, Row().star2, Row().star3);
  Config::winScore = FormatFixed(violations, 0);
}

}  // namespace cs
