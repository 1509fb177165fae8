/*
 * Switches a ring between idle and current, and handles the cars that drive through it.
 * OnFirstFrame finds the course or race to notify, startClignote arms the ring, and the player's
 * entry then goes to validCheckPoint there. AI cars take a separate path: their passes are stored
 * with the lap whether or not the ring is armed, for HasPassed and PassedOn to query.
 */
#include "game/missions/kinds/check_warn.h"

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/core/layers.h"
#include "game/missions/actors/ai_car_controller.h"
#include "game/missions/kinds/check_main.h"
#include "game/missions/kinds/race_checkpoint.h"

namespace cs {

void CheckWarn::OnCreate() {
  thisRenderer = &Get<MeshRenderer>()->OwnMaterial();
  if (const Ref<SceneObject> child = Object().FindChild("torusgrand")) {
    if (const Ref<MeshRenderer> renderer = child->Get<MeshRenderer>()) childRenderer = &renderer->OwnMaterial();
  }
  SetColor(color2);
  // Passing false keeps the object active, so the ring starts visible but ignores the player until
  // startClignote.
  stopClignote(false);
}

void CheckWarn::OnFirstFrame() {
  switch (Config::CurrentMissionType()) {
    case Config::typeCheckpoint:
      myCheckmain = FindOn<CheckMain>("Mission");
      break;
    case Config::typeRace:
      myRace = FindOn<RaceCheckpoint>("Mission");
      break;
    default:
      break;
  }
}

void CheckWarn::SetColor(Color color) {
  thisRenderer->SetColor(color);
  if (childRenderer) childRenderer->SetColor(color);
}

void CheckWarn::startClignote() {
  isActive = true;
  SetColor(color1);
}

void CheckWarn::stopClignote(bool desactive) {
  isActive = false;
  SetColor(color2);
  Object().SetActive(!desactive);
}

void CheckWarn::OnTriggerEnter(Collider& other) {
  const int layer = other.Object().Layer();
  if (isActive && layer == Layer::Player) {
    if (myCheckmain) {
      myCheckmain->validCheckPoint();
    } else if (myRace) {
      myRace->validCheckPoint();
    }
  } else if (layer == Layer::Load) {
    const Ref<AICarController> car = other.Object().GetInParents<AICarController>();
    // One entry per car and lap: a car that enters again on lap 1 adds nothing, but its entry on
    // lap 2 is stored.
    if (car && !HasPassed(*car, car->lap)) AIPassCheckByTour.push_back({car, car->lap});
  }
}

bool CheckWarn::HasPassed(const AICarController& car, int lap) const {
  return std::ranges::any_of(AIPassCheckByTour,
                             [&](const Pass& pass) { return pass.car.Pointer() == &car && pass.lap == lap; });
}

int CheckWarn::PassedOn(int lap) const {
  // Entries whose car reference is empty are left out of the count.
  return int(std::ranges::count_if(AIPassCheckByTour, [&](const Pass& pass) { return pass.car && pass.lap == lap; }));
}

}  // namespace cs
