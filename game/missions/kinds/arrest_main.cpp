/*
 * Runs a pursuit against the clock, won by wrecking the AI car. Damage builds up through
 * SetCarDamage, or the car crashes by itself and OnFrame notices; both ways lead to MissionOK
 * after a short delay. isFinnished is the shared latch that lets just one ending through and
 * freezes the clock.
 */
#include "game/missions/kinds/arrest_main.h"

#include "engine/math/format.h"
#include "engine/scene/clock.h"
#include "game/missions/actors/ai_car_controller.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kDamageRate = 0.15f;  // a second of contact
constexpr float kWinDelay = 0.8f;

}  // namespace

void ArrestMain::OnFirstFrame() {
  isFinnished = false;
  Config::currentScore = 0;
  StartTimeLimit();
  Objective("Stop the car", Write::kInkWhite, true);
  PointAt(aiCar->Object());
  StartCameraIntro({.lookAt = CameraFirstLook->Position(), .side = -1, .minimum = 5});
  After(1, &ArrestMain::IntroMessage);
  gauge.SetUp(*myWrite, false);
}

void ArrestMain::IntroMessage() { Story(Msg1, 0, 0.5f); }

void ArrestMain::OnIntroEnd() {
  // Drops the pending IntroMessage if the fly-by ends before it is due.
  CancelCalls();
  if (DecorsIntro) DecorsIntro->SetActive(false);
}

void ArrestMain::OnFrame() {
  if (RunIntro()) return;
  if (aiCar->IsCrashed && !isFinnished) {
    isFinnished = true;
    CarDamage = 1;
    After(kWinDelay, &ArrestMain::MissionOK);
  }
  if (!InGame() || isFinnished) return;
  mytime -= Clock::Delta();
  if (mytime < 0) {
    mytime = 0;
    missionFailed(MsgFailed);
  }
  Config::winScore = FormatFixed(mytime, 1);
}

void ArrestMain::OnGui() {
  if (!StepIntro && KindGauge::Shows(*myWrite)) gauge.DrawDamage(*myWrite, CarDamage);
}

void ArrestMain::SetCarDamage() {
  // A car that rolls into the traitor before the first press has not rammed it.
  if (isFinnished || !InGame()) return;
  // At 0.15 a second, a wreck takes about 6.7 seconds of contact in all, since damage does not
  // heal between rams.
  CarDamage += Clock::Delta() * kDamageRate;
  if (CarDamage < 1) return;
  isFinnished = true;
  aiCar->ForceFinnishCrashed();
  After(kWinDelay, &ArrestMain::MissionOK);
}

void ArrestMain::missionFailed(std::string msg) {
  isFinnished = true;
  Fail(std::move(msg));
}

void ArrestMain::MissionOK() {
  // The time is read back from the displayed text, so 12.34 seconds left is judged as 12.3.
  const float timeLeft = ParseFloat(Config::winScore).value_or(0);
  Succeed(StarsFor(timeLeft, Passes::kAbove, Row().star2, Row().star3), FormatGeneral(timeLeft));
}

}  // namespace cs
