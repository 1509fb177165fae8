/*
 * Turns overlapping reaches into pairs, and pairs into solver contacts and game calls. Repair and
 * Unpair maintain the pairs; within a step, Collide and the trigger tests claim them piece by
 * piece and list them as tested. Report then compares each listed pair's `touched` with `entered`
 * from before, and makes the calls. Calls are queued first and made last, so that game code never
 * runs while the pair lists are being walked.
 */
#include "engine/physics/sim/contacts.h"

#include "engine/physics/sim/fixture.h"
#include "engine/physics/sim/rigid.h"
#include "engine/physics/sim/world.h"

namespace cs::sim {
namespace {

// Equal `rigid` rules out two pieces of one body and also two pieces of scenery, where both are
// null. Triggers return before the last test, so they also meet kinematic bodies, scenery and
// linked bodies.
bool MayMeet(const Fixture& a, const Fixture& b) {
  if (a.rigid == b.rigid || !World::Get().LayersCollide(a.layer, b.layer)) return false;
  if (!a.shape->IsConvex() && !b.shape->IsConvex()) return false;
  if (a.isTrigger || b.isTrigger) return true;
  return (a.IsDynamic() || b.IsDynamic()) && !(a.rigid && a.rigid->IsLinkedTo(b.rigid));
}

// The same key results whichever fixture is named first: serials 7 and 3 give (3, 7) either way.
std::pair<std::uint64_t, std::uint64_t> KeyOf(const Fixture& a, const Fixture& b) {
  return std::minmax(a.serial, b.serial);
}

bool Listens(const SceneObject& object, unsigned calls) {
  return std::ranges::any_of(object.Components(), [&](const Component* component) { return component->Wants(calls); });
}

}  // namespace

void Contacts::Repair(Fixture& fixture) {
  // Runs backwards because Drop erases the pair from this very list.
  for (std::size_t i = fixture.pairs.size(); i-- > 0;) {
    Pair& pair = *fixture.pairs[i];
    // A reshaped fixture may have stopped being convex; its pair is then dropped here and made
    // again below with the sides swapped.
    if (!Overlap(pair.a.reach, pair.b.reach) || !MayMeet(pair.a, pair.b) || !pair.a.shape->IsConvex()) Drop(pair);
  }

  Broadphase& broadphase = World::Get().broadphase;
  for (Fixture* other : fixture.rigid ? broadphase.Within(fixture.reach) : broadphase.OnBodiesWithin(fixture.reach)) {
    if (!MayMeet(fixture, *other)) continue;
    // The first side must be convex, so a crate leads against a concave mesh, whichever of them is
    // being repaired. When both are convex, a fixture with a body leads scenery.
    const bool leads = !other->shape->IsConvex() || (fixture.shape->IsConvex() && fixture.rigid);
    Fixture& first = leads ? fixture : *other;
    Fixture& second = leads ? *other : fixture;
    // An existing pair is left as it is, with its contact state. Map nodes do not move, so the
    // pointers stored below stay valid until Drop erases the entry.
    const auto [entry, isNew] = m_pairs.try_emplace(KeyOf(first, second), first, second);
    if (!isNew) continue;
    first.pairs.push_back(&entry->second);
    second.pairs.push_back(&entry->second);
  }
}

void Contacts::Unpair(Fixture& fixture) {
  while (!fixture.pairs.empty()) Drop(*fixture.pairs.back());
}

void Contacts::Drop(Pair& pair) {
  // A pair that touched but was not yet reported gets its Enter before its Exit, so listeners see
  // both. Queueing must precede the erasures, as it reads the pair.
  if (pair.touched && !pair.entered) Queue(pair, Phase::Enter);
  if (pair.touched || pair.entered) Queue(pair, Phase::Exit);
  if (pair.listed) std::erase(m_tested, &pair);
  if (pair.entered) std::erase(m_occupied, &pair);
  std::erase(pair.a.pairs, &pair);
  std::erase(pair.b.pairs, &pair);
  m_pairs.erase(KeyOf(pair.a, pair.b));
}

void Contacts::Review(const Fixture& fixture) {
  if (!fixture.rigid && !fixture.pairs.empty()) m_reviewed.emplace_back(fixture.collider);
}

/// Whether the pair is still to be tested in this piece, and near enough for that.
bool Contacts::Claim(Pair& pair) {
  // A pair between two bodies is reached from both; only the first claim in a piece succeeds.
  if (std::exchange(pair.testedInPiece, m_piece) == m_piece) return false;
  // Listed even when the bounds are apart, so that Report can notice that the two have parted.
  if (!std::exchange(pair.listed, true)) m_tested.push_back(&pair);
  if (Overlap(pair.a.bounds, pair.b.bounds)) return true;
  pair.ForgetPoints();
  return false;
}

void Contacts::Collide(Rigid& rigid) {
  Solver& solver = World::Get().solver;
  for (const Fixture* fixture : rigid.fixtures) {
    for (Pair* pair : fixture->pairs) {
      if (pair->IsTrigger() || !Claim(*pair)) continue;
      btPersistentManifold* points = pair->FindPoints();
      if (!points) continue;
      solver.Add(*points);
      m_solved.push_back(pair);
      if (Rigid* other = pair->Other(*fixture).rigid) {
        rigid.ShareRestWith(*other);
        if (other->IsAwake()) other->ShareRestWith(rigid);
      }
    }
  }
}

// `m_solved` holds bare pointers that Drop does not clear, so no pair may be dropped between
// Collide and this call.
void Contacts::RecordImpulses() {
  for (Pair* pair : m_solved) pair->RecordImpulse();
  m_solved.clear();
}

void Contacts::TestTriggers(const Fixture& fixture) {
  for (Pair* pair : fixture.pairs) {
    // One touch in any piece counts for the whole step, so a touched trigger is not tested again.
    if (!pair->IsTrigger() || pair->touched || !Claim(*pair)) continue;
    pair->touched = pair->a.shape->Touches(pair->a.pose, *pair->b.shape, pair->b.pose);
  }
}

void Contacts::TestReviewed() {
  for (const Ref<Collider>& collider : m_reviewed) {
    // The collider may have been destroyed since it was put up for review.
    if (collider) TestTriggers(Fixture::Of(*collider));
  }
  m_reviewed.clear();
}

void Contacts::Report() {
  // An occupied trigger that nothing tested in this step has not been left, so it still gets its
  // Stay.
  for (const Pair* pair : m_occupied) {
    if (!pair->listed) Queue(*pair, Phase::Stay);
  }
  for (Pair* pair : m_tested) {
    if (pair->touched || pair->entered) {
      // A pair that touches in steps 1 and 2 but not in 3 gets Enter, Stay, Exit.
      Queue(*pair, !pair->entered ? Phase::Enter : pair->touched ? Phase::Stay : Phase::Exit);
    }
    if (pair->IsTrigger() && pair->touched && !pair->entered) m_occupied.push_back(pair);
    if (pair->IsTrigger() && pair->entered && !pair->touched) std::erase(m_occupied, pair);
    pair->entered = std::exchange(pair->touched, false);
    pair->listed = false;
  }
  m_tested.clear();
  // The queue is emptied before the first call: game code may cause drops, and the calls these
  // queue wait for the next Report.
  for (const Call& call : std::exchange(m_calls, {})) Make(call);
}

void Contacts::Queue(const Pair& pair, Phase phase) {
  QueueFor(pair.a, pair, phase);
  QueueFor(pair.b, pair, phase);
}

void Contacts::QueueFor(const Fixture& own, const Pair& pair, Phase phase) {
  SceneObject* colliderObject = &own.collider.Object();
  SceneObject* bodyObject = own.rigid ? &own.rigid->body.Object() : nullptr;
  // A collider on the body's own object is told once; one on a child object is told there and on
  // the body's object.
  for (SceneObject* listener : {colliderObject, bodyObject != colliderObject ? bodyObject : nullptr}) {
    if (!listener || !Listens(*listener, pair.IsTrigger() ? Component::kTriggers : Component::kCollisions)) continue;
    Collision collision{own.collider, pair.Other(own).collider};
    if (!pair.IsTrigger() && phase != Phase::Exit) {
      // The pair stores its values as seen from `a`, so `b` gets them negated: (0, -3, 0) becomes
      // (0, 3, 0).
      const float side = &own == &pair.a ? 1 : -1;
      collision.relativeVelocity = pair.relativeVelocity * side;
      collision.impulse = pair.impulse * side;
      for (const ContactPoint& point : pair.points) collision.contacts.push_back({point.point, point.normal * side});
    }
    m_calls.push_back({phase, pair.IsTrigger(), listener, std::move(collision)});
  }
}

void Contacts::Make(const Call& call) {
  const Collision& collision = call.collision;
  for (std::size_t i = 0; call.listener && i < call.listener->Components().size(); ++i) {
    // Checked again before each component, since the previous call may have deactivated the
    // listener or destroyed a collider. The size is read anew for the same reason.
    if (!call.listener->IsActive() || !collision.own || !collision.other) return;
    Component& component = *call.listener->Components()[i];
    if (!component.Wants(call.isTrigger ? Component::kTriggers : Component::kCollisions)) continue;
    Guarded(&component, [&] {
      switch (call.phase) {
        case Phase::Enter:
          return call.isTrigger ? component.OnTriggerEnter(*collision.other) : component.OnCollisionEnter(collision);
        case Phase::Stay:
          return call.isTrigger ? component.OnTriggerStay(*collision.other) : component.OnCollisionStay(collision);
        case Phase::Exit:
          return call.isTrigger ? component.OnTriggerExit(*collision.other) : component.OnCollisionExit(collision);
      }
    });
  }
}

}  // namespace cs::sim
