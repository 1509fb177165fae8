/*
 * Reads the tag of each trigger the player's car enters and passes it to the matching handler.
 * Pick-ups pay at once, while offers go to TrackComponents, which may refuse them. Hits on a chase
 * car pass through CountHit first, and the last one needed ends the chase. The hit count in index
 * is shared with AIHealth, which clears it when enabled.
 */
#include "game/missions/drift_world/on_trigger_cash.h"

#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "engine/storage/settings_store.h"
#include "game/core/save/data_handler.h"
#include "game/missions/drift_world/chase_car.h"
#include "game/missions/drift_world/track_components.h"
#include "game/vehicle/car_controller.h"

namespace cs {
namespace {

constexpr int kCashPerPickUp = 10;
constexpr int kHitsToStopSimulatedCar = 5;
// One ram brings several of the car's colliders into the other's trigger.
constexpr float kSecondsPerHit = 0.6f;

void AddCash() { SettingsStore::SetInt("Cash", SaturatingAdd(SettingsStore::GetInt("Cash"), kCashPerPickUp)); }

void ShowEffects(const SceneObject& trigger) {
  for (const int index : {0, 1}) {
    if (const Ref<SceneObject> effect = trigger.Child(index)) effect->SetActive(true);
  }
}

}  // namespace

// Chase 0 has no number in its tag: 0 gives ChaseMission and 3 gives ChaseMission3.
std::string OnTriggerCash::ChaseTag(int id) { return id == 0 ? "ChaseMission" : Concat("ChaseMission", id); }

void OnTriggerCash::OnTriggerEnter(Collider& other) {
  SceneObject& trigger = other.Object();
  if (!trigger.IsActive()) return;  // taken by another of the car's colliders in this step
  if (trigger.HasTag("Coin")) TakeCoin(trigger);
  if (trigger.HasTag("CP") || trigger.HasTag("Car1")) Offer(trigger);
  for (int id = 0; id < kChaseCount; ++id) {
    if (trigger.HasTag(ChaseTag(id))) OfferChase(trigger, id);
  }
  if (trigger.HasTag("AiCar")) HitSimulatedCar();
  if (trigger.HasTag("NewAICar")) HitArcadeCar();
  if (trigger.HasTag("Jump")) Jump(trigger);
  if (trigger.HasTag("GiftBox")) TakeGiftBox(trigger);
}

void OnTriggerCash::TakeCoin(SceneObject& coin) {
  DataHandler::Instance->IncreamentBalance(kCashPerPickUp);
  // Cash is a separate count in the settings store, the one shown at the end of a cash run. A coin
  // adds to both it and the balance, a gift box to Cash alone.
  AddCash();
  coin.SetActive(false);
  Instantiate(Resources::LoadTemplate("CashExplode"), coin.Position(), coin.Rotation());
}

void OnTriggerCash::TakeGiftBox(SceneObject& box) {
  ++*TotalGiftBox;
  ShowEffects(box);
  AddCash();
  audioSource->PlayOneShot(audioclip1);
  box.SetActive(false);
}

void OnTriggerCash::Jump(SceneObject& ramp) {
  ShowEffects(ramp);
  audioSource->PlayOneShot(audioclip);
  Log::Info("Nice Jump");
}

void OnTriggerCash::Offer(SceneObject& trigger) {
  TrackComponents& world = *TrackComponents::instance;
  // A refused offer leaves its trigger active, so driving in again later can still open it.
  if (!world.CanOffer()) return;
  trigger.SetActive(false);
  if (trigger.HasTag("CP")) {
    world.ChaseMissionpoints->SetActive(false);
    world.ShowObjective();
  } else {
    world.ShowMissionObjective();
  }
}

void OnTriggerCash::OfferChase(SceneObject& trigger, int id) {
  TrackComponents& world = *TrackComponents::instance;
  const bool isStandingOffer = id == 0;  // the others are made once
  // The standing offer keeps its trigger, so IsEnter stops the car's other colliders from
  // repeating it until OnTriggerExit clears the flag.
  if (!world.CanOffer() || (isStandingOffer && IsEnter)) return;
  MissionId = id;
  if (isStandingOffer) {
    Log::Info("MissionTriggerHere");
    chaseObject = trigger.Get<ChaseMissionObject>()->chaseObject;
    if (MAudioClip) audioSource->PlayOneShot(MAudioClip);
    IsEnter = true;
  } else {
    trigger.SetActive(false);
  }
  world.ShowChaseMissionObjective();
}

bool OnTriggerCash::CountHit() {
  // After a hit at 10.0 s, contacts before 10.6 s are ignored, so one ram counts once. Outside a
  // chase nothing counts, and the next hit time stays as it was.
  if (!TrackComponents::instance->IsChasing() || Clock::Now() < m_nextHitTime) return false;
  m_nextHitTime = Clock::Now() + kSecondsPerHit;
  ++index;
  return true;
}

void OnTriggerCash::HitSimulatedCar() {
  if (!CountHit()) return;
  Log::Info("Car Ai Is Trigger  ");
  if (index < kHitsToStopSimulatedCar) return;
  AiCar::instance->BlastPartical->SetActive(true);
  AiCar::instance->Ai_Car->Get<Quorv1_CarControllerV3>()->engineRunning = false;
  TrackComponents::instance->EndChase();
}

void OnTriggerCash::HitArcadeCar() {
  if (!CountHit()) return;
  Log::Info("Car Ai Is Trigger  ", index);
  // Called before the limit is checked, so the final hit also empties its share of the slider and
  // sets off the explosion. Both places compare with kHitsToWreck, so the wreck and the end of the
  // chase fall on the same hit.
  FindOfType<AIHealth>()->HealthDecrease(index);
  if (index < AIHealth::kHitsToWreck) return;
  TrackComponents::instance->EndChase();
  TrackComponents::instance->StopMusic();
}

}  // namespace cs
