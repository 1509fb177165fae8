/*
 * Counts the objects the player's vehicle drives through and turns the count into stars.
 * DemolitionOne finds the mission by name on its first frame and reports its hit through
 * touchObject; MissionOK then ends the run with a win.
 */
#include "game/missions/kinds/demolition_count.h"

#include "engine/audio/audio.h"
#include "engine/math/format.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/core/layers.h"
#include "game/missions/write.h"

namespace cs {

void DemolitionCount::OnCreate() {
  OlderMission::OnCreate();
  StepIntro = false;
}

void DemolitionCount::OnFirstFrame() {
  isFinnished = false;
  Config::currentScore = 0;
  Objective(Msg1, Write::kInkWhite, true);
}

void DemolitionCount::MissionOK() {
  isFinnished = true;
  const float removed = Config::currentScore;
  Succeed(StarsFor(removed, Passes::kAtLeast, Row().star2, Row().star3), ToText(removed));
}

void DemolitionOne::OnFirstFrame() {
  myDemoCount = FindOn<DemolitionCount>("Mission");
  isDead = false;
}

void DemolitionOne::OnTriggerEnter(Collider& other) {
  // isDead makes an object count once, even if the vehicle has several colliders or comes back.
  if (isDead || other.Object().Layer() != Layer::Player) return;
  isDead = true;
  // Without a mission the object can still play its sound and effect.
  if (myDemoCount) myDemoCount->touchObject();
  if (const Ref<AudioSource> sound = Get<AudioSource>()) sound->Play();
  if (balloonExplode) Instantiate(balloonExplode, Object().Position() + kUp, Object().Rotation());
}

}  // namespace cs
