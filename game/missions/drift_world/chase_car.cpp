/*
 * Handles the chase car's driving, health and marker arrow. AiCar finds the scene's AI driver and
 * restarts its control, AIHealth lowers a slider with each hit and wrecks the car at the limit,
 * and ArrowControll turns towards the target held by AiCar.
 */
#include "game/missions/drift_world/chase_car.h"

#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "game/core/player/car_physics.h"
#include "game/core/player/player_vehicle.h"
#include "game/missions/drift_world/on_trigger_cash.h"
#include "game/vehicle/ai/ai_car_controller.h"
#include "game/vehicle/car_controller.h"
#include "packages/arcade_ai/arcade_driver.h"
#include "packages/hud_marker/hud_marker.h"

namespace cs {

void AiCar::OnFirstFrame() {
  instance = this;
  const Ref<Quorv1_AICarController> driver = FindOfType<Quorv1_AICarController>();
  if (!driver) return;
  Ai_Car = driver->Object();
  Start(ResetDriver());
}

Routine AiCar::ResetDriver() {
  const Ref<Quorv1_CarControllerV3> car = Ai_Car->Get<Quorv1_CarControllerV3>();
  // AI control goes off half a second after the start and comes back a second later, at 1.5 s.
  co_await Wait(0.5f);
  car->AIController = false;
  if (const Ref<CarPhysics> physics = Ai_Car->Get<CarPhysics>()) physics->isDrifting = false;
  co_await Wait(1);
  car->AIController = true;
}

void AIHealth::OnEnable() {
  // The hit count is kept by OnTriggerCash, so a newly enabled chase car must clear the hits of
  // the one before.
  if (OnTriggerCash::instance) OnTriggerCash::instance->index = 0;
}

void AIHealth::OnFirstFrame() { After(1, &AIHealth::SetSlider); }

void AIHealth::SetSlider() { HealthSlider = HNE->healthSlider; }

void AIHealth::HealthDecrease(int hits) {
  // The slider is fetched a second after the start; earlier hits still count towards the wreck but
  // don't move it.
  if (HealthSlider) HealthSlider->SetValue(HealthSlider->Value() - HealthValue);
  if (hits < kHitsToWreck) return;
  ExplosionParticles->SetActive(true);
  SetCarDrag(Object(), PlayerVehicle::kStalledDrag);
  Get<ArcadeDriver>()->SetEnabled(false);
}

void ArrowControll::OnFrame() {
  GetTarget();
  if (Target) Object().LookAt(Target->Position());
}

void ArrowControll::GetTarget() { Target = AiCar::instance ? AiCar::instance->target : nullptr; }

void SetCarDrag(const Ref<SceneObject>& car, float drag) {
  if (!car) return;
  for (const Ref<SceneObject>& part : {car, car->Child(0)}) {
    if (const Ref<Body> body = part ? part->Get<Body>() : nullptr) body->drag = drag;
  }
}

}  // namespace cs
