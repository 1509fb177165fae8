/*
 * Races the car against a countdown. Each frame in play takes time off mytime and fails the
 * mission once it drops below zero; otherwise the mission is won as soon as the car is both within
 * the arrival radius and under the arrival speed. The time left passes to the win through
 * Config::winScore, as text.
 */
#include "game/missions/kinds/rescue_main.h"

#include "engine/math/format.h"
#include "game/core/player/car_physics.h"
#include "game/missions/kinds/errands.h"
#include "game/missions/write.h"

namespace cs {

void RescueMain::OnCreate() {
  OlderMission::OnCreate();
  StepIntro = false;
  myPlayer = PlayerCar();
}

void RescueMain::OnFirstFrame() {
  isFinnished = false;
  Config::currentScore = 0;
  StartTimeLimit();
  if (Row().opt2 == 1) Msg1 = "Go to the car accident location\nGo fast !!";
  Objective(Msg1, Write::kInkWhite, true);
}

void RescueMain::OnFrame() {
  if (isFinnished || !InGame()) return;
  mytime -= Clock::Delta();
  if (mytime < 0) {
    mytime = 0;
    Config::winScore = FormatFixed(mytime, 1);
    missionFailed("It is too late...");
    return;
  }
  Config::winScore = FormatFixed(mytime, 1);
  const float distance = errands::GroundDistance(Beacon->Position(), myPlayer->Object().Position());
  Config::currentScore = errands::ShownDistance(distance);
  if (distance < kArrivalRadius && myPlayer->Speed < kArrivalSpeed) missionOK();
}

void RescueMain::missionFailed(std::string msg) {
  isFinnished = true;
  Fail(std::move(msg));
}

void RescueMain::missionOK() {
  isFinnished = true;
  // The shown text is read back instead of mytime, so the stars agree with the one-decimal figure
  // on screen.
  const float timeLeft = ParseFloat(Config::winScore).value_or(0);
  Succeed(StarsFor(timeLeft, Passes::kAbove, Row().star2, Row().star3), FormatGeneral(timeLeft));
}

}  // namespace cs
