/*
 * Turns trigger contacts of the player's vehicle into calls on the mission script found above the
 * object. The script is looked up on the first frame, and the triggers use it without a null test,
 * so these objects must hang somewhere below a kind.
 */
#include "game/missions/kinds/frame/pick_ups.h"

#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/missions/kinds/frame/older_mission.h"

namespace cs {
namespace {

/// The nearest kind above: stars shown only on the way back hang from a group under it.
Ref<OlderMission> KindAbove(const SceneObject& object) {
  for (Ref<SceneObject> parent = object.Parent(); parent; parent = parent->Parent())
    if (const Ref<OlderMission> kind = parent->Get<OlderMission>()) return kind;
  return nullptr;
}

bool IsPlayer(const Collider& other) { return other.Object().Layer() == Layer::Player; }

}  // namespace

void StarPickup::OnFirstFrame() { m_mission = KindAbove(Object()); }

void StarPickup::OnTriggerEnter(Collider& other) {
  // The active test keeps a second collider of the vehicle from counting a star that is already
  // hidden.
  if (!IsPlayer(other) || !Object().IsActive()) return;
  Object().SetActive(false);
  m_mission->getStar();
}

void SlowZone::OnFirstFrame() { m_mission = KindAbove(Object()); }

void SlowZone::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  ++nbCol;
  // Called for each collider that enters, so the kind has to put up with repeats.
  m_mission->EnterSlowMode(ID);
}

void SlowZone::OnTriggerExit(Collider& other) {
  if (!HandlesExit || !IsPlayer(other)) return;
  // A vehicle with two colliders counts to 2 on entry; only when the second one leaves does the
  // zone end.
  if (--nbCol > 0) return;
  nbCol = 0;
  if (ExitCallsKind) m_mission->ExitSlowMode();
}

}  // namespace cs
