/*
 * Runs a drift from the controller's first report to its points. UpdateDriftStatus only sets the
 * gauge's direction and opens the drift; AdvanceDriftGauge, called each frame while isDrifting
 * holds, fills or drains the gauge and lets it score near the top. A drift ends well when the
 * gauge drains to zero, or fails through a collision, and DriftEnd closes both cases.
 */
#include "engine/physics/body.h"
#include "engine/platform/log.h"
#include "engine/scene/clock.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/graphics.h"
#include "game/core/player/car_physics.h"
#include "game/core/player/hud/drift_manager.h"
#include "game/core/player/player_vehicle.h"
#include "game/missions/drift_levels/level_stats.h"
#include "game/missions/drift_levels/main_menu_manager.h"
#include "game/missions/drift_levels/timer.h"

namespace cs {
namespace {

constexpr float kGaugeScoring = 1, kGaugeFull = 1.2f;
constexpr float kGaugeTicksPerSecond = 45;
constexpr float kFastestDrain = -0.48f, kFastestFill = 1.1f;  // of the rate limit
constexpr float kPointsPerSecond = 100;                       // for each step of the multiplier
constexpr float kFailedCoolDown = 1;
/// The points beyond which each multiplier steps up to the next.
constexpr std::array<float, 4> kFactorSteps{-1, 200, 1200, 3200};

}  // namespace

void CarPhysics::UpdateDriftStatus(bool isdrift) {
  sensDrift = isdrift ? 1 : -1;
  if (!isdrift || isDrifting || waitDriftFailed > 0) return;
  isDrifting = true;
  driftManager->canvasWheelAll->SetActive(true);
}

void CarPhysics::AdvanceDriftGauge() {
  const float dt = Clock::Delta();
  // With the default limits the gauge reaches scoring in about 0.4 seconds. Once full, it keeps
  // scoring for about 0.3 seconds after the slide stops and empties in about 1.1, so short gaps do
  // not break a drift.
  speedDelayDrift = Clamp(speedDelayDrift + dt * accspeedDelayDrift * float(sensDrift),
                          kFastestDrain * maxspeedDelayDrift, kFastestFill * maxspeedDelayDrift);
  delayDrift += speedDelayDrift * dt * kGaugeTicksPerSecond;
  isDriftScoring = delayDrift >= kGaugeScoring;

  if (delayDrift <= 0) {
    delayDrift = 0;
    // A new drift can still have an empty gauge in a frame where no time passes, and must not end
    // there.
    if (dt > 0) DriftEnd(true);
    return;
  }
  if (delayDrift >= kGaugeFull) {
    delayDrift = kGaugeFull;
    speedDelayDrift = 0;
  }
  if (isDriftScoring && !isWrongWay) ScoreDrift();
}

void CarPhysics::ScoreDrift() {
  driftPoint += Clock::Delta() * float(driftFactor) * kPointsPerSecond;
  driftManager->UpdatePoint(driftPoint);
  // The first threshold, -1, lifts the multiplier from 0 to 1 in the first scoring frame. At 100
  // points a second, 200 is passed after two seconds and the multiplier becomes 2. The size check
  // stops it at 4.
  if (driftFactor < std::ssize(kFactorSteps) && driftPoint > kFactorSteps[driftFactor]) {
    driftManager->UpdateFactor(++driftFactor);
  }
}

void CarPhysics::DriftEnd(bool ok) {
  driftManager->UpdatePointEnd(ok);
  if (ok) {
    // Has to come before DropDrift, which clears the points.
    BankDrift(RoundToInt(driftPoint));
  } else {
    waitDriftFailed = kFailedCoolDown;
  }
  DropDrift();
}

void CarPhysics::BankDrift(int points) {
  driftPointTotal = SaturatingAdd(driftPointTotal, points);
  if (GetDriftPointFunc.HasListeners()) {
    GetDriftPointFunc.Raise();
  } else {
    driftManager->UpdatePointFreeFlight(points);
  }
  // After the drift's own coins, so that a level's result shows the balance with them.
  if (MainMenuManager::IsPlayingLevel()) CountTowardsDriftLevel(points);
}

void CarPhysics::DropDrift() {
  driftPoint = 0;
  driftFactor = 0;
  speedDelayDrift = maxspeedDelayDrift;
  isDrifting = isDriftScoring = false;
  driftManager->UpdatePoint(0);
  driftManager->UpdateFactor(0);
  driftManager->canvasWheelAll->SetActive(false);
}

void CarPhysics::CountTowardsDriftLevel(int points) {
  if (IsComplete) return;
  const int total = SaturatingAdd(SettingsStore::GetInt("DriftPoint"), points);
  SettingsStore::SetInt("DriftPoint", total);
  driftManager->M_BonusCoinCount->text = ToText(total);

  MainMenuManager& levels = *MainMenuManager::instance;
  const bool isLost = Timer::instance && Timer::instance->HasRunOut();
  // The target must be beaten, not just met: with 500 asked, 500 plays on and 501 wins.
  if (total <= levels.Level().DriftPoints || isLost) return;
  IsComplete = true;
  levels.CompleteLevel();
  thisRigidbody->drag = PlayerVehicle::kStalledDrag;
}

void CarPhysics::StartDriftCounting() { Log::Info("DriftPoint: ", MainMenuManager::instance->Level().DriftPoints); }

}  // namespace cs
