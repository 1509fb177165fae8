/*
 * Carries a collider's state into the simulation. Changes are noted once and taken in by Read,
 * which settles shape, body and place and then calls Follow to update bounds, tree and pairs.
 * Leave undoes all of that and may be repeated.
 */
#include "engine/physics/sim/fixture.h"

#include "engine/physics/sim/rigid.h"
#include "engine/physics/sim/world.h"

namespace cs::sim {
namespace {

constexpr float kSkin = 0.02f;
constexpr float kRoomToMove = 0.15f;
constexpr float kLookAhead = 0.06f;  // seconds

}  // namespace

void Fixture::NotePlacement() {
  if (m_noted || !collider.IsRunning()) return;
  m_noted = true;
  World::Get().NotePlacement(collider);
}

void Fixture::NoteChange() {
  // Set even while the collider is not running, so the next full Read still rebuilds the shape.
  m_changed = true;
  NotePlacement();
}

void Fixture::Leave() {
  if (tree) {
    // Neighbours are found through the pairs, so they are woken before Unpair. The body is left
    // last, because the exit calls queued by Unpair find its object through `rigid`.
    WakeNeighbours();
    World::Get().contacts.Unpair(*this);
    World::Get().broadphase.Remove(*this);
  }
  JoinBody(nullptr);
}

bool Fixture::IsDynamic() const { return rigid && !rigid->IsKinematic(); }

void Fixture::WakeNeighbours() const {
  for (const Pair* pair : pairs) {
    if (const Fixture& other = pair->Other(*this); other.IsDynamic() && !pair->IsTrigger()) other.rigid->Wake();
  }
}

void Fixture::JoinBody(Rigid* body) {
  if (rigid) rigid->Detach(*this);
  rigid = body;
  if (rigid) rigid->Attach(*this);
}

void Fixture::ResetContacts() {
  WakeNeighbours();
  for (Pair* pair : pairs) pair->ForgetPoints();
}

void Fixture::Read() {
  m_noted = false;
  if (!collider.IsRunning()) return;
  if (serial == 0) serial = World::Get().NextSerial();

  const SceneObject& object = collider.Object();
  Rigid* body = Rigid::Above(object);
  const bool solid = collider.isTrigger || (body && !body->IsKinematic());
  // The exchange stands first so that the flag is cleared whatever the other tests say.
  const bool reshaped = std::exchange(m_changed, false) || !shape || !shape->Suits(object.WorldScale(), solid);
  if (reshaped) shape.emplace(collider, object.WorldScale(), solid);
  const Pose place = shape->PoseOn(body ? body->PoseOf(object) : object.WorldPose());
  if (shape->IsEmpty() || !IsFinite(place.position) || !IsFinite(place.rotation)) return Leave();

  const bool altered = !tree || reshaped || body != rigid || layer != object.Layer() || isTrigger != collider.isTrigger;
  // A piece that merely rides along with its body keeps its local pose and stops here, with its
  // contacts intact.
  if (!altered && IsSame(place, localPose)) return;
  if (isTrigger != collider.isTrigger && tree) Leave();
  ResetContacts();
  layer = object.Layer();
  isTrigger = collider.isTrigger;
  localPose = place;
  // Also runs when the body is the same, so that it is given the fixture anew after a change.
  if (body || rigid) JoinBody(body);
  Follow(altered);
  WakeNeighbours();
  World::Get().contacts.Review(*this);
}

void Fixture::Follow(bool repair) {
  pose = rigid ? Combine(rigid->ObjectPose(), localPose) : localPose;
  bounds = Grown(shape->BoundsAt(pose), kSkin);
  // While the bounds stay inside the old reach, tree and pairs need no work. At 10 m/s along x,
  // the reach extends 0.6 + 0.15 = 0.75 ahead of the bounds and 0.15 behind.
  if (!repair && Encloses(reach, bounds)) return;

  reach = bounds;
  if (rigid) {
    const Vec3 ahead = rigid->motion.linear * kLookAhead;
    reach.Add({bounds.min + ahead, bounds.max + ahead});
    reach = Grown(reach, kRoomToMove);
  }
  World::Get().broadphase.Place(*this);
  World::Get().contacts.Repair(*this);
}

}  // namespace cs::sim
