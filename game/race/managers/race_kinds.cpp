/*
 * Sets the race kinds apart by how they start, what they check each frame and how they end. Each
 * OnFrame does nothing once gameover is set; otherwise it updates the shared clock and HUD, then
 * tests for its own ending, be it laps, time or drift points. The options passed to FinishRace
 * choose the panel, the payout and what the player's car does next. The knockout also acts outside
 * OnFrame, through the lap event.
 */
#include "engine/platform/log.h"
#include "engine/scene/find.h"
#include "game/core/assets/runtime_data.h"
#include "game/race/car/car.h"
#include "game/race/car/vehicle_movement.h"
#include "game/race/hud/player_canvas.h"
#include "game/race/managers/game_manager.h"
#include "game/race/managers/player_run_time_data.h"

namespace cs {
namespace {

template <class Kind>
Ref<Kind> FindKind(Ref<Kind>& cached) {
  if (!cached) cached = FindOfType<Kind>();
  return cached;
}

RunState<Ref<RaceManager>> s_race;
RunState<Ref<RaceManager>> s_knockout;
RunState<Ref<TimeTrailManager>> s_timeTrail;
RunState<Ref<DriftManagers>> s_drift;

}  // namespace

// The lap race.

Ref<RaceManager> RaceManager::Instance() { return FindKind<RaceManager>(s_race); }

void RaceManager::StartRace() {
  CountDown();
  // Opponents must be in place before the base call, which collects the targets, and the laps
  // follow it because it sets playerCar.
  StartEnemyCars(0);
  GameManager::StartRace();
  lapsCount = RunningLevel().laps;
  if (playerCar) playerCar->maxLaps = RunningLevel().laps;
}

void RaceManager::EndRace() { FinishRace({.logPosition = false}); }

void RaceManager::OnFrame() {
  if (gameover || !gameStart) return;
  UpdateGame();
  GivePosition();
  GivePlayerPosition();
  ShowDistanceProgress();
  if (playerCar && playerCar->currentLap >= lapsCount) EndRace();
  HandlePerfectRun();
}

// The knockout.

Ref<RaceManager> KnockoutManager::Instance() { return FindKind<RaceManager>(s_knockout); }

void KnockoutManager::OnEnable() { Car::OnLapCleared->Add(*this, &KnockoutManager::OnLapCleared); }
// The event is shared by the cars and not owned by this manager, so each Add on enabling needs its
// Remove.
void KnockoutManager::OnDisable() { Car::OnLapCleared->Remove(*this); }

void KnockoutManager::StartRace() {
  CountDown();
  StartEnemyCars(1);
  GameManager::StartRace();
  lapsCount = RunningLevel().laps;
  if (playerCar) playerCar->maxLaps = RunningLevel().laps;
}

void KnockoutManager::EndRace() { FinishRace({.fadePanel = false, .afterwards = Afterwards::StaysDisabled}); }

void KnockoutManager::OnFrame() {
  if (gameover || !gameStart) return;
  UpdateGame();
  GivePosition();
  GivePlayerPosition();
  HandleKnockOutTime();
  if (playerCar && playerCar->currentLap >= lapsCount) EndRace();
}

void KnockoutManager::HandleKnockOutTime() {
  // Running out ends nothing: the time goes below zero, the HUD shows "0:0", and the next lap
  // event sets it to 20 again.
  knockOutTime -= Clock::Delta();
  if (const Ref<PlayerCanvas> hud = PlayerCanvas::Instance()) hud->DisplayTimeLeft(knockOutTime);
}

void KnockoutManager::OnLapCleared(Car& car) {
  if (cars.empty() || gameover) return;
  // A car knocked out stays where it stopped, and one pushed over the line from there races no more.
  if (std::ranges::none_of(cars, [&car](const Ref<Car>& racing) { return racing.Pointer() == &car; })) return;
  // The last car by the latest GivePosition goes out at each lap event from a car still racing, so
  // four cars need three events to leave one.
  const Ref<Car> last = cars.back();
  cars.pop_back();
  knockOutTime = kKnockOutSeconds;
  if (!last) return;
  last->DisableCar();
  if (last->CarType == Car::type::player) {
    // The race goes on without the player; the panel offers the way out.
    FailRace(true);
  } else if (cars.size() == 1 && cars.front() == playerCar) {
    EndRace();
  }
}

// The time trial.

Ref<TimeTrailManager> TimeTrailManager::Instance() { return FindKind<TimeTrailManager>(s_timeTrail); }

void TimeTrailManager::StartRace() {
  CountDown();
  GameManager::StartRace();
  timeFoRace = RunningLevel().levelTime;
  lapsCount = RunningLevel().laps;
  if (playerCar) playerCar->maxLaps = RunningLevel().laps;
}

void TimeTrailManager::EndRace() { FinishRace({}); }

void TimeTrailManager::OnFrame() {
  if (gameover) return;
  // The clock runs from the first frame, so the countdown is taken from the level's time.
  UpdateGame();
  HandleTime();
  // HandleTime may have just failed the race; without this test a last lap in the same frame would
  // also pay a win.
  if (gameover) return;
  GivePlayerPosition();
  ShowDistanceProgress();
  if (playerCar && playerCar->currentLap >= lapsCount) EndRace();
}

void TimeTrailManager::GivePlayerPosition() {
  // FinishRace pays the win for rank 1, so the rank has to be looked up even though the HUD does
  // not show it.
  FindPlayerPosition();
  if (const Ref<PlayerCanvas> hud = PlayerCanvas::Instance(); hud && playerCar)
    hud->DisplayPlayerLaps(playerCar->currentLap, lapsCount);
}

void TimeTrailManager::HandleTime() {
  GameManager::HandleTime(timeFoRace);
  if (timeFoRace >= 0) return;
  gameover = true;
  DisableEveryCar();
  FailRace(true);
}

void TimeTrailManager::TimeTrailFail() {
  EndSlowMotion();
  GameManager::EndRace();
  gameover = true;
  DisableEveryCar();
  PlayerRunTimeData& result = PlayerRunTimeData::Instance();
  result.pos = PlayerRunTimeData::kTrialFailReward;
  result.levelScore = RunningLevel().levelScore;
  ShowEndRaceDetails();
  HandOverToAI(Afterwards::DrivesOnUnderAI);
}

// The drift race.

Ref<DriftManagers> DriftManagers::Instance() { return FindKind<DriftManagers>(s_drift); }

void DriftManagers::StartRace() {
  CountDown();
  GameManager::StartRace();
  timeFoRace = RunningLevel().levelTime;
  targetDrifAmount = float(RunningLevel().driftAmount);
}

// This race never ranks the player, so playerPosition stays 0 and the win has to be granted by
// alwaysWins.
void DriftManagers::EndRace() { FinishRace({.alwaysWins = true, .afterwards = Afterwards::BrakesToAStop}); }

void DriftManagers::OnFrame() {
  if (gameover || !gameStart) return;
  UpdateGame();
  // At 20 points a second, a target of 200 takes 10 seconds of drifting.
  if (playerCar && playerCar->movement->drifting) currentDriftAmount += kDriftPointsPerSecond * Clock::Delta();
  // Time is tested before the target, so a target met in the frame where time runs out is still a
  // loss.
  HandleTime();
  if (gameover) return;
  GetDriftUpdate();
  if (const Ref<PlayerCanvas> hud = PlayerCanvas::Instance())
    hud->ShowDistancePrecentage(targetDrifAmount, currentDriftAmount);
  if (targetDrifAmount <= currentDriftAmount) EndRace();
}

void DriftManagers::HandleTime() {
  GameManager::HandleTime(timeFoRace);
  if (timeFoRace >= 0) return;
  // Fades the panel in through the base, as this kind's own EndRace would record a win;
  // FailRace(false) then leaves the panel alone.
  GameManager::EndRace();
  gameover = true;
  DisableEveryCar();
  FailRace(false);
  HandOverToAI(Afterwards::BrakesToAStop);
}

void DriftManagers::GetDriftUpdate() {
  if (const Ref<PlayerCanvas> hud = PlayerCanvas::Instance())
    hud->ShowDriftAmountObjective(float(RoundToInt(currentDriftAmount)), targetDrifAmount);
}

}  // namespace cs
