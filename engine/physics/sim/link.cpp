/*
 * Ties two bodies, or a body and the world, together with one Bullet constraint of six freedoms,
 * set up from a hinge or configurable joint. ReadOrders decides whether the link holds; TakeHold
 * and Release keep the two body pointers here and the `links` lists of the bodies in agreement,
 * which the walk along a chain of bodies relies on. Constrain then works for a link that moves: it
 * evens out the rest times, builds the constraint at first need, refreshes its frames and adds it
 * to the solver.
 */
#include "engine/physics/sim/link.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/sim/rigid.h"
#include "engine/physics/sim/world.h"

namespace cs::sim {
namespace {

using Constraint = btGeneric6DofSpring2Constraint;
constexpr int kFirstTurn = 3;  // the freedoms are x, y, z, then the turns about them

void SetSpring(Constraint& constraint, int freedom, float spring, float damper) {
  if (spring <= 0 && damper <= 0) return;
  constraint.enableSpring(freedom, true);
  constraint.setStiffness(freedom, spring);
  constraint.setDamping(freedom, damper);
}

/// A range that ends before it begins means none.
void SetFree(Constraint& constraint, int freedom) { constraint.setLimit(freedom, 1, -1); }

// Loosens one turn only; the other five freedoms keep the zero limits from CreateConstraint.
// TakeHold has already turned the frame so that this turn is about the hinge's axis.
void Configure(Constraint& constraint, const HingeJoint& hinge) {
  SetFree(constraint, kFirstTurn);
  if (hinge.useLimits) constraint.setLimit(kFirstTurn, hinge.minAngle * kDegToRad, hinge.maxAngle * kDegToRad);
  SetSpring(constraint, kFirstTurn, hinge.spring, hinge.damper);
}

void Configure(Constraint& constraint, const ConfigurableJoint& joint) {
  using enum ConfigurableJoint::Freedom::Motion;
  int index = 0;
  for (const ConfigurableJoint::Freedom& freedom : {joint.x, joint.y, joint.z, joint.pitch, joint.yaw, joint.roll}) {
    // Turns are given in degrees and Bullet wants radians: a limit of 30 on pitch becomes 0.524
    // either way, while on x it stays 30.
    const float limit = freedom.limit * (index < kFirstTurn ? 1 : kDegToRad);
    if (freedom.motion == Limited) constraint.setLimit(index, -limit, limit);
    if (freedom.motion == Free) SetFree(constraint, index);
    if (freedom.motion != Locked) SetSpring(constraint, index, freedom.spring, freedom.damper);
    ++index;
  }
}

// The frames are kept from the object's origin, but Bullet counts from the centre of mass. An
// anchor at height 1 on a body whose centre is at 0.4 becomes 0.6.
btTransform FromCenterOfMass(Rigid* rigid, const Pose& frame) {
  return ToBullet(Pose{frame.position - (rigid ? rigid->LocalCenter() : Vec3()), frame.rotation});
}

}  // namespace

Link::Link(Joint& joint) : m_joint(joint) {}
Link::~Link() { Leave(); }

void Link::Enter() {
  m_entered = true;
  World::Get().Add(*this);
}

void Link::Leave() {
  Release();
  // The flag makes a second Leave, such as the destructor's, do nothing.
  if (std::exchange(m_entered, false)) World::Get().Remove(*this);
}

void Link::ReadOrders() {
  Rigid* connected = m_joint.connectedBody ? &Rigid::Of(*m_joint.connectedBody) : nullptr;
  // A link without a hold gets past this, so it tries again at each call until both bodies are
  // simulated.
  if (m_own && connected == m_connected) return;
  Release();
  const Ref<Body> body = m_joint.Get<Body>();
  Rigid* own = body ? &Rigid::Of(*body) : nullptr;
  if (own && own != connected && own->IsSimulated() && (!connected || connected->IsSimulated())) {
    TakeHold(*own, connected);
  }
}

void Link::TakeHold(Rigid& own, Rigid* connected) {
  m_own = &own;
  m_connected = connected;
  m_ownFrame = {m_joint.anchor * m_joint.Object().WorldScale()};
  if (const auto* hinge = dynamic_cast<const HingeJoint*>(&m_joint)) {
    m_ownFrame.rotation = RotationBetween(kRight, hinge->axis);
  }
  // Taken from where the bodies are now, so the present pose becomes the joint's zero, from which
  // its limits and angles count.
  m_connectedFrame = Relative(connected ? connected->ObjectPose() : Pose{}, Combine(own.ObjectPose(), m_ownFrame));
  // A given anchor replaces the position only; the rotation still comes from the present pose. For
  // the world the anchor is not scaled.
  if (!m_joint.autoConnectedAnchor) {
    m_connectedFrame.position = m_joint.connectedAnchor * (connected ? connected->body.Object().WorldScale() : Vec3(1));
  }
  for (Rigid* rigid : {m_own, m_connected}) {
    if (!rigid) continue;
    rigid->links.push_back(this);
    rigid->Wake();
  }
  own.Repair();
}

void Link::Release() {
  if (!m_own) return;
  for (Rigid* rigid : {m_own, m_connected}) {
    if (!rigid) continue;
    std::erase(rigid->links, this);
    rigid->Wake();
  }
  // Needs m_own, so it runs before the pointers are cleared, and after the lists have dropped this
  // link, so that IsLinkedTo no longer finds it.
  m_own->Repair();
  m_own = m_connected = nullptr;
  m_constraint.reset();
}

void Link::CreateConstraint() {
  Solver& solver = World::Get().solver;
  const btTransform& unset = btTransform::getIdentity();
  m_constraint = std::make_unique<Constraint>(solver.BodyOf(m_own), solver.BodyOf(m_connected), unset, unset);
  // Equal limits lock a freedom. All six start locked, and Configure loosens those that the joint
  // leaves open.
  for (int freedom = 0; freedom < 2 * kFirstTurn; ++freedom) m_constraint->setLimit(freedom, 0, 0);
  if (const auto* hinge = dynamic_cast<const HingeJoint*>(&m_joint)) Configure(*m_constraint, *hinge);
  if (const auto* joint = dynamic_cast<const ConfigurableJoint*>(&m_joint)) Configure(*m_constraint, *joint);
}

bool Link::IsMoving() const {
  if (!m_own) return false;
  // Two kinematic ends, or a kinematic body tied to the world, leave the solver nothing to move.
  const bool yields = !m_own->IsKinematic() || (m_connected && !m_connected->IsKinematic());
  return yields && (m_own->IsAwake() || (m_connected && m_connected->IsAwake()));
}

bool Link::IsInMovingChain() const {
  // Each list includes this link itself, so more than one means a further joint.
  return IsMoving() && (m_own->links.size() > 1 || (m_connected && m_connected->links.size() > 1));
}

void Link::Constrain() {
  if (!IsMoving()) return;
  // Both ways, so that the shorter rest time wins: with 0.2 and 0.5 both end at 0.2. A sleeping
  // end is woken by the other.
  if (m_connected && m_own->IsAwake()) m_own->ShareRestWith(*m_connected);
  if (m_connected && m_connected->IsAwake()) m_connected->ShareRestWith(*m_own);

  Solver& solver = World::Get().solver;
  solver.BodyOf(m_own);
  solver.BodyOf(m_connected);
  if (!m_constraint) CreateConstraint();
  // Written anew each time, because weighing the fixtures again can move a body's centre of mass.
  m_constraint->getFrameOffsetA() = FromCenterOfMass(m_own, m_ownFrame);
  m_constraint->getFrameOffsetB() = FromCenterOfMass(m_connected, m_connectedFrame);
  solver.Add(*m_constraint);
}

}  // namespace cs::sim
