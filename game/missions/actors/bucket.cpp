/*
 * Holds the chain's top at its anchor on each physics step until the mission ends either way, then
 * drops it, and keeps isWatter from the trigger events, using the last two step heights to tell
 * rising from sinking.
 */
#include "game/missions/actors/bucket.h"

#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/layers.h"
#include "game/missions/actors/aimant.h"

namespace cs {

void Bucket::OnCreate() {
  thisT = Object();
  if (!Target) Target = FindObject("PlayerLadder");
  newY = lastY = Object().Position().y;
}

void Bucket::OnPhysicsStep() {
  if (Config::Step == Config::stepFin || Config::Step == Config::stepFinFailed) {
    if (firstJoin) DropChainTop(firstJoin);
    return;
  }
  // Shift the old height first, or the exit test would compare equal values.
  lastY = newY;
  newY = thisT->Position().y;
  if (firstJoin && Target) HangChainTop(firstJoin, *Target, kAboveAnchor);
}

void Bucket::OnTriggerEnter(Collider& other) {
  if (other.Object().Layer() == Layer::Water) isWatter = true;
}

// Only lifting it out ends the dip: sliding out sideways or downwards does not.
void Bucket::OnTriggerExit(Collider& other) {
  if (other.Object().Layer() == Layer::Water && newY > lastY) isWatter = false;
}

}  // namespace cs
