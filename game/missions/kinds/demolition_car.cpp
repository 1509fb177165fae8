/*
 * Counts wrecked cars until a countdown runs out, then wins with stars for the count. OnEnable
 * publishes the mission in Config::mDemolitionCar, through which crashes are reported to
 * CarDestroyed, and OnFrame runs the clock down to missionOk. During play winScore holds the time
 * left; missionOk passes the crash count as the final score.
 */
#include "game/missions/kinds/demolition_car.h"

#include "engine/math/format.h"
#include "game/missions/write.h"

namespace cs {

void DemolitionCar::OnCreate() {
  OlderMission::OnCreate();
  StepIntro = false;
}

void DemolitionCar::OnEnable() { Config::mDemolitionCar = *this; }

void DemolitionCar::OnDisable() {
  // Cleared only if it still points here, so that another instance that has registered since is
  // kept.
  if (Config::mDemolitionCar == this) Config::mDemolitionCar = nullptr;
}

void DemolitionCar::OnFirstFrame() {
  StartTimeLimit();
  Config::currentScore = 0;
  Objective("Destroy as many cars as possible", Write::kInkWhite, false);
  Story(
      "Time for the big score, create a diversion to keep the police off of us. Destroy cars in the city to get "
      "their attention !",
      12, 0.5f);
}

void DemolitionCar::CarDestroyed() {
  if (isFinnished) return;
  PlayOwnSound();
  Config::currentScore += 1;
}

void DemolitionCar::OnFrame() {
  if (!InGame() || isFinnished) return;
  mytime -= Clock::Delta();
  Config::winScore = FormatFixed(mytime, 1);
  if (mytime < 0) {
    mytime = 0;
    missionOk();
  }
}

void DemolitionCar::missionOk() {
  // Stops both the countdown and CarDestroyed, so the count is fixed from here on.
  isFinnished = true;
  const float crashed = Config::currentScore;
  Succeed(StarsFor(crashed, Passes::kAtLeast, Row().star2, Row().star3), FormatFixed(crashed, 0));
}

}  // namespace cs
