/*
 * Times the player through a chain of rings and turns the result into stars. The current ring
 * calls validCheckPoint, which hides it and lights the next; when no ring follows, LastRingPassed
 * stops the clock and settles the stars. Cones and the speed bonus act on that result through
 * isTouchCone and isReach240, which are read at the last ring.
 */
#include "game/missions/kinds/check_main.h"

#include "engine/audio/audio.h"
#include "engine/math/format.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "engine/scene/find.h"
#include "game/core/layers.h"
#include "game/core/player/car_physics.h"
#include "game/missions/kinds/check_warn.h"
#include "game/missions/markers/clignote.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kBonusSpeed = 240, kRaisedSpeedCap = 300;  // km/h

}  // namespace

void CheckMain::OnCreate() {
  OlderMission::OnCreate();
  StepIntro = false;
  mytime = 0;
  Config::winScore = "0";
  Config::currentScore = 0;
  currentCheck = firstCheck;
}

void CheckMain::OnFirstFrame() {
  // Lighting waits for the first frame because the ring's own OnCreate leaves it idle and could
  // undo an earlier call.
  currentCheck->startClignote();
  if (Row().Type == Config::typeTutorial) {
    isCheckpointMainMission = false;
  } else {
    Story(MsgBegin, 10, 0.5f);
  }
  Objective("Finish the slalom", Write::kInkWhite, true);
  PointAt(currentCheck->Object());
  const Ref<CarPhysics> car = PlayerCar();
  if (HighSpeed && car) {
    lastMaxRealSpeed = car->GetRealMaxspeed();
    car->SetRealMaxspeed(kRaisedSpeedCap);
    m_speedRaised = true;
  }
}

void CheckMain::OnFrame() {
  if (!isCheckpointMainMission || !InGame() || isFinnished) return;
  mytime += Clock::Delta();
  Config::winScore = FormatFixed(mytime, 1);
  const Ref<CarPhysics> car = PlayerCar();
  if (HighSpeed && !isReach240 && car && car->Speed * Config::SpeedAdjust >= kBonusSpeed) ReachSpeed();
}

void CheckMain::OnDisable() {
  // Clearing the flag as it is read makes the restore happen once, and a car whose cap was not
  // raised is not given the initial 0.
  if (!std::exchange(m_speedRaised, false)) return;
  if (const Ref<CarPhysics> car = PlayerCar()) car->SetRealMaxspeed(lastMaxRealSpeed);
}

void CheckMain::ReachSpeed() {
  isReach240 = true;
  Config::currentScore += 1;
  if (audioStar) audioStar->Play();
}

void CheckMain::TouchCone() {
  Config::currentScore += 1;
  isTouchCone = true;
}

void CheckMain::getStar() {
  if (audioStar) audioStar->Play();
  Config::currentScore += 1;
}

void CheckMain::validCheckPoint() {
  if (!InGame()) return;
  passFirstCheck = true;
  currentCheck->stopClignote(true);
  PlayOwnSound();
  if (const Ref<CheckWarn> next = currentCheck->nextCheck) {
    currentCheck = next;
    next->startClignote();
    PointAt(next->Object());
  } else {
    LastRingPassed();
  }
}

void CheckMain::LastRingPassed() {
  if (myWarn) {
    myWarn->isWarning = true;
    myWarn->CancelCalls();
    myWarn->Warn1();
    PointAt(myWarn->Object());
  }
  isFinnished = true;
  Objective(MsgEnd, Write::kInkGreen, false);
  if (!isCheckpointMainMission) return;
  // A time of 42.34 s becomes 423 tenths, so 42.3, and passes a star2 limit of 42.3. Rounding
  // first keeps the stars in step with the time shown.
  const float time = float(RoundToInt(mytime * 10)) / 10;  // halves to even, on tenths
  // Reaching 240 km/h makes up for a touched cone: within the time limit that still gives three
  // stars, while a cone alone gives two. A late run gets one either way.
  const bool clean = !isTouchCone || isReach240;
  Config::winNbStar = time <= Row().star2 ? (clean ? 3 : 2) : 1;
  Config::winScore = FormatFixed(time, 1);
  ForcePose();
}

void CheckMain::MissionOK() {
  isFinnished = true;
  Config::winNbStar = StarsFor(Config::currentScore, Passes::kAtLeast, Row().star2, Row().star3);
  Config::winScore = FormatGeneral(Config::currentScore);
}

void ConeTouched::OnFirstFrame() { myCheckmain = FindOn<CheckMain>("Mission"); }

void ConeTouched::OnTriggerEnter(Collider& other) {
  if (other.Object().Layer() == Layer::Player && Config::Step == Config::stepInGame) myCheckmain->TouchCone();
}

}  // namespace cs
