/*
 * Takes the player through a timed chase, from the offer to the result panel and back to free
 * roam. Accepting puts the quarry's car on its circuit, ChaseMissionDelayCar holds it through the
 * countdown and then starts the clock, and EndChase leads after a delay to ChaseCompleted. m_stage
 * ties the steps together: EndChase acts only in Stage::Chase and ChaseCompleted only in
 * Stage::ChaseOver. PutChaseAway undoes the scenery, car and music changes made on acceptance.
 */
#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "engine/platform/log.h"
#include "engine/scene/clock.h"
#include "engine/ui/graphics.h"
#include "game/core/player/player_vehicle.h"
#include "game/core/save/data_handler.h"
#include "game/missions/drift_levels/main_menu_manager.h"
#include "game/missions/drift_levels/timer.h"
#include "game/missions/drift_world/chase_car.h"
#include "game/missions/drift_world/on_trigger_cash.h"
#include "game/missions/drift_world/track_components.h"
#include "packages/arcade_ai/arcade_driver.h"
#include "packages/arcade_ai/waypoint_circuit.h"

namespace cs {
namespace {

constexpr float kBrakingSeconds = 0.5f;
constexpr float kChaseSeconds = 120;
constexpr float kResultDelay = 3;
constexpr float kResultTimeScale = 0.8f;
constexpr float kCountSeconds = 1.5f;

}  // namespace

void TrackComponents::ShowChaseMissionObjective() {
  if (!OpenOffer(*ChaseMissionObjective)) return;
  Body& body = *PlayerCar->Get<Body>();
  // The drag moves to its holding value over half a second, so the car slows down instead of
  // stopping dead.
  TweenValue(body, body.drag, kHoldingDrag, kBrakingSeconds, [&body](float drag) { body.drag = drag; });
}

void TrackComponents::ChaseMissionAccept() {
  BeginChallenge(Stage::Chase, *ChaseMissionObjective);
  ShowChaseScenery(true);
  if (playerPosForChasing) PlayerVehicle::Find()->Place(playerPosForChasing->WorldPose());

  OnTriggerCash& player = *OnTriggerCash::instance;
  // Only an arcade quarry's health restarts the count of rams; a simulated one would be stopped by the first ram of a
  // second chase.
  player.index = 0;
  Show(player.chaseObject, false);
  // One MissionId picks the circuit, the start pose and the car, so the three lists must keep the
  // same order and length.
  const Ref<WaypointCircuit> circuit = WaypointsMsissionChase2.at(player.MissionId);
  circuit->Object().SetActive(true);
  const Pose start = PosForMsissionChase.at(player.MissionId)->WorldPose();
  AICar = Instantiate(MissionChaseCars.at(player.MissionId), start.position, start.rotation);
  // A quarry without an ArcadeDriver gets no circuit from here.
  if (const Ref<ArcadeDriver> driver = AICar->Get<ArcadeDriver>()) driver->circuit = circuit;

  ChaseMissionStartMission();
  if (GamePlayAudio) GamePlayAudio->Stop();
}

void TrackComponents::ShowChaseScenery(bool chasing) {
  ChaseMissionObject->SetActive(chasing);
  Show(ItsSpwaner, !chasing);
  Show(rampBlocks, !chasing);
  for (const Ref<SceneObject>& ramp : rampPowerUps) ramp->SetActive(!chasing);
}

Routine TrackComponents::ChaseMissionDelayCar() {
  // Drag holds the quarry at its start, so AICar must already be spawned when this routine begins.
  SetCarDrag(AICar, PlayerVehicle::kStalledDrag);
  co_await CountDown();
  SetCarDrag(AICar, PlayerVehicle::kRollingDrag);
  PlayMusic();
  TimerStartHere();
}

void TrackComponents::TimerStartHere() {
  TimerGameObject->Get<Timer>()->CountDownFrom(kChaseSeconds);
  Log::Info("TimerStartHere");
}

bool TrackComponents::IsChasing() const {
  return m_stage == Stage::Chase && TimerGameObject->IsActiveSelf() && !TimerGameObject->Get<Timer>()->HasRunOut();
}

void TrackComponents::EndChase() {
  if (!IsChasing()) return;
  // Leaving Stage::Chase makes IsChasing false, so a second call during the delay cannot schedule
  // another result.
  m_stage = Stage::ChaseOver;
  StopChaseClock();
  After(kResultDelay, &TrackComponents::ChaseCompleted);
}

void TrackComponents::StopChaseClock() {
  Timer& clock = *TimerGameObject->Get<Timer>();
  clock.TimeUp = true;
  clock.timeUpPoUpHurry->SetActive(false);
  TimerGameObject->SetActive(false);
}

void TrackComponents::ChaseCompleted() {
  if (m_stage != Stage::ChaseOver) return;  // wiped out while the quarry burnt
  OpenPanel(*MissionChaseWin);
  timer->SetActive(false);
  SetCarDrag(PlayerCar, kResultDrag);
  Clock::SetScale(kResultTimeScale);

  const Ref<MainMenuManager>& levels = MainMenuManager::instance;
  // The win panel is already open by now; without a menu manager it just lacks the counted
  // balance.
  if (!levels) return;
  const int balance = DataHandler::Instance->data.balance;
  if (levels->GainDriftPointsShowInRewardsChase) levels->GainDriftPointsShowInRewardsChase->text = ToText(balance);
  levels->CountUp(*levels->TotalDriftPointInChase, balance, kCountSeconds);
}

void TrackComponents::ChaseNext() {
  ReturnToRoaming();
  PutChaseAway();
}

void TrackComponents::PutChaseAway() {
  ShowChaseScenery(false);
  // The car may already be gone, and the scenery and music are restored all the same.
  if (AICar) AICar->Destroy();
  if (!GamePlayAudio) return;
  GamePlayAudio->loop = true;
  GamePlayAudio->Play();
}

}  // namespace cs
