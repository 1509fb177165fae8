/*
 * Checks what callers give a physics body and passes it on to its sim::Rigid, which holds the
 * motion. Values that are not finite are logged and dropped before they reach the simulation.
 * Forces count only while the body runs, whereas velocities are stored at any time.
 */
#include "engine/physics/body.h"

#include "engine/physics/sim/rigid.h"
#include "engine/physics/sim/world.h"
#include "engine/platform/log.h"

namespace cs {
namespace {

bool Accepts(const Body& body, auto value, std::string_view what) {
  if (IsFinite(value)) return true;
  Log::Error("The body of \"", body.Object().Name(), "\" was given a ", what, " that is not finite");
  return false;
}

}  // namespace

Body::Body() : m_rigid(std::make_unique<sim::Rigid>(*this)) {}
Body::~Body() = default;

void Body::OnEnable() { m_rigid->Enter(); }
void Body::OnDisable() { m_rigid->Leave(); }
void Body::OnPlacementChanged() { m_rigid->NotePlacement(); }

// Brings the world up to date before the rigid is read; a body that is not running skips this.
sim::Rigid& Body::Synced() const {
  if (IsRunning()) sim::World::Get().Sync();
  return *m_rigid;
}

Vec3 Body::Velocity() const { return m_rigid->motion.linear; }
Vec3 Body::AngularVelocity() const { return m_rigid->motion.angular; }
// The arm is measured from the centre of mass, about which the body spins.
Vec3 Body::VelocityAt(Vec3 worldPoint) const { return m_rigid->motion.At(worldPoint - WorldCenterOfMass()); }

void Body::SetVelocity(Vec3 velocity) {
  // Setting the velocity it already has does not wake the body, so repeating a value leaves it
  // asleep.
  if (!Accepts(*this, velocity, "velocity") || velocity == Velocity()) return;
  m_rigid->motion.linear = velocity;
  WakeUp();
}

void Body::SetAngularVelocity(Vec3 velocity) {
  if (!Accepts(*this, velocity, "spin") || velocity == AngularVelocity()) return;
  m_rigid->motion.angular = velocity;
  WakeUp();
}

Vec3 Body::CenterOfMass() const { return Synced().LocalCenter(); }
Vec3 Body::WorldCenterOfMass() const { return Object().Position() + Object().DirectionToWorld(CenterOfMass()); }

void Body::SetCenterOfMass(Vec3 local) {
  if (Accepts(*this, local, "centre of mass")) m_rigid->FixCenter(local);
}

void Body::AddForce(Vec3 force, ForceMode mode) {
  if (Accepts(*this, force, "force") && IsRunning()) m_rigid->Push(force, {}, mode);
}

void Body::AddTorque(Vec3 torque, ForceMode mode) {
  if (Accepts(*this, torque, "torque") && IsRunning()) m_rigid->Push({}, torque, mode);
}

void Body::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(Object().DirectionToWorld(force), mode); }
void Body::AddRelativeTorque(Vec3 torque, ForceMode mode) { AddTorque(Object().DirectionToWorld(torque), mode); }

void Body::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  if (!Accepts(*this, force, "force") || !Accepts(*this, worldPoint, "position") || !IsRunning()) return;
  // Push takes one mode for both the push and the turn. Scaling by mass first gives a true force,
  // whose cross product with the arm is a true torque. With a mass of 2, an acceleration of 3
  // along y becomes a force of 6, and an arm of 1 along x gives a torque of 6 about z.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
    force *= mass;
    mode = mode == ForceMode::Acceleration ? ForceMode::Force : ForceMode::Impulse;
  }
  m_rigid->Push(force, Cross(worldPoint - WorldCenterOfMass(), force), mode);
}

void Body::MovePosition(Vec3 position) {
  if (Accepts(*this, position, "position")) m_rigid->AimAt(position);
}

void Body::MoveRotation(Quat rotation) {
  // Callers may pass a rotation that is not of unit length; it is checked first and then
  // normalized.
  if (Accepts(*this, rotation, "rotation")) m_rigid->AimAt(glm::normalize(rotation));
}

bool Body::IsSleeping() const { return !m_rigid->IsAwake(); }
void Body::WakeUp() { m_rigid->Wake(); }

}  // namespace cs
