/*
 * Works out a body's mass from its fixtures and carries its motion through a step. BeginStep turns
 * the pushes into an immediate kick and a steady acceleration; Accelerate and Advance then apply
 * these piece by piece, with WriteToSolver and ReadFromSolver to exchange the motion with Bullet.
 * EndStep counts the time at rest, ShareRestWith spreads it between bodies, and SleepIfRested acts
 * on it. Mass is weighed lazily: whatever changes it clears `m_weighed`. Positions and velocities
 * are those of the centre of mass, not of the object's origin.
 */
#include "engine/physics/sim/fixture.h"
#include "engine/physics/sim/rigid.h"
#include "engine/physics/sim/wheel.h"
#include "engine/physics/sim/world.h"
#include "engine/platform/log.h"

// A body's mass, and how it moves in a step.

namespace cs::sim {
namespace {

// Floor for the mass, so that dividing by it stays finite: a mass of 0 or less counts as 0.001.
constexpr float kLightest = 1e-3f;
constexpr float kFastest = 1000;
constexpr float kCenterTolerance = 1e-3f;
/// A body moves at most half its thickness between two looks at its contacts, within these bounds.
constexpr float kShortestMove = 0.1f, kLongestMove = 0.3f;
constexpr float kRestSpeed = 0.05f, kRestSpin = 0.08f;
constexpr float kTimeToSleep = 0.6f;

/// 1 for each of three axes whose flag, counted from `firstFlag`, is not set.
Vec3 FreeAxes(unsigned constraints, unsigned firstFlag) {
  // The shift binds tighter than the `&`, and the flags of the three axes must be neighbouring
  // bits in the order x, y, z.
  return Vec3(!(constraints & firstFlag), !(constraints & firstFlag << 1), !(constraints & firstFlag << 2));
}

// Stops at 0, since strong drag would otherwise turn the motion round: drag 60 over 0.02 s would
// give -0.2.
float DragFactor(float drag, float step) { return drag > 0 ? std::max(0.f, 1 - drag * step) : 1; }

/// How the solid colliders spread one kilogram.
struct MassSpread {
  Vec3 center{};
  Vec3 inertia{1};
  float halfThickness = kInfinity;  // of the stoutest
};

MassSpread SpreadOf(const std::vector<Fixture*>& fixtures) {
  float volume = 0, halfThickness = 0;
  Vec3 center, aboutOrigin;
  // What a kilogram at an offset adds about each axis: (0, 2, 0) gives (4, 0, 4).
  const auto offsetInertia = [](Vec3 offset) { return LengthSquared(offset) - offset * offset; };
  for (const Fixture* fixture : fixtures) {
    if (fixture->isTrigger) continue;
    const Vec3 extent = fixture->shape->Extent();
    const Vec3 own = fixture->shape->UnitInertia();
    const glm::mat3 axes = glm::mat3_cast(fixture->localPose.rotation);
    // Eight times less than the volume of the bounding box, but the factor cancels when the sums
    // are divided by `volume`.
    const float weight = extent.x * extent.y * extent.z;
    volume += weight;
    center += weight * fixture->localPose.position;
    // The squared entries of the rotation matrix turn the shape's own inertia into the diagonal of
    // its inertia about the body's axes. Only that diagonal is kept.
    aboutOrigin += weight * (glm::matrixCompMult(axes, axes) * own + offsetInertia(fixture->localPose.position));
    halfThickness = std::max(halfThickness, std::min({extent.x, extent.y, extent.z}));
  }
  // No solid collider: the defaults stand, with the centre at the origin, an inertia of 1 per
  // kilogram and infinite thickness.
  if (volume == 0) return {};
  center /= volume;
  // Moves the inertia from the origin to the centre found. The floor keeps WeighFixtures from
  // dividing by zero.
  return {center, glm::max(aboutOrigin / volume - offsetInertia(center), 1e-4f), halfThickness};
}

}  // namespace

void Rigid::WeighFixtures() {
  m_weighed = true;
  const MassSpread spread = SpreadOf(fixtures);
  if (!m_centerFixed) MoveCenter(spread.center);
  // A half thickness of 0.05 gives 0.1, 0.2 stays, and 1 gives 0.3. A body without solid colliders
  // may move 1.
  m_longestMove = std::isinf(spread.halfThickness) ? 1 : Clamp(spread.halfThickness, kShortestMove, kLongestMove);

  m_mass = std::isfinite(m_settings.mass) ? std::max(m_settings.mass, kLightest) : 1;
  // An inertia counts as given only when all three parts are positive; otherwise the colliders
  // decide.
  const bool given = glm::all(glm::greaterThan(m_settings.inertia, Vec3()));
  // A frozen axis gets an inverse mass of 0, so no impulse moves the body along it.
  m_inverseMass = FreeAxes(m_settings.constraints, Body::kFreezeX) / m_mass;
  m_inverseInertia =
      FreeAxes(m_settings.constraints, Body::kFreezePitch) / (given ? m_settings.inertia : spread.inertia * m_mass);
}

Vec3 Rigid::LocalCenter() {
  if (!m_weighed) WeighFixtures();
  return m_localCenter;
}

void Rigid::FixCenter(Vec3 local) {
  m_centerFixed = true;
  if (Distance(local, m_localCenter) > kCenterTolerance) MoveCenter(local);
}

void Rigid::MoveCenter(Vec3 local) {
  // Moves the centre along in the world too, so that ObjectPose, and with it the object, stays
  // where it was.
  m_center += m_rotation * (local - m_localCenter);
  m_localCenter = local;
}

Vec3 Rigid::SpinFrom(Vec3 angularImpulse) const {
  // The inertia is about the body's own axes, so the impulse is turned into them and the result
  // back.
  return m_rotation * (m_inverseInertia * (Inverse(m_rotation) * angularImpulse));
}

Motion Rigid::ResponseTo(Vec3 impulse, Vec3 arm) const {
  return {impulse * m_inverseMass, SpinFrom(Cross(arm, impulse))};
}

void Rigid::Wake(float restTime) {
  m_restTime = restTime;
  if (m_simulated && !std::exchange(m_awake, true)) World::Get().NoteAwake(*this);
}

void Rigid::BeginStep(float step) {
  if (!m_weighed) WeighFixtures();
  if (IsKinematic()) {
    // Without an aim in this step, the velocity that ReadMoves set for an earlier one must not
    // carry on.
    if (!m_destination) motion = {};
    return;
  }

  const auto changeBy = [this](ForceMode byMass, ForceMode direct) {
    const Motion& scaled = m_lastPushes[int(byMass)];
    const Motion& plain = m_lastPushes[int(direct)];
    // Forces and impulses are divided by mass and inertia; the other two modes are changes of
    // motion already. ReadOrders must have moved the pushes to m_lastPushes.
    return Motion{scaled.linear * m_inverseMass + plain.linear, SpinFrom(scaled.angular) + plain.angular};
  };
  const Motion kick = changeBy(ForceMode::Impulse, ForceMode::VelocityChange);
  motion.linear += kick.linear;
  motion.angular += kick.angular;
  m_acceleration = changeBy(ForceMode::Force, ForceMode::Acceleration);
  if (m_settings.useGravity) m_acceleration.linear += Physics::kGravity;

  if (!wheels.empty()) {
    // A car takes its whole change at once: spread over the pieces of the step, its springs would act late and rock it.
    const Motion before = motion;
    Accelerate(step);
    // Already applied in full, so the pieces must not add it again.
    m_acceleration = {};
    SolveWheels(*this, before, step);
  }

  const float linearDrag = DragFactor(body.drag, step);
  const float angularDrag = DragFactor(body.angularDrag, step);
  // Slowing the acceleration as well makes the drag count once for the whole step, however many
  // pieces it has: with speed 10, an acceleration of -10, drag 1 and 0.02 s, the end is (10 - 0.2)
  // * 0.98 = 9.604.
  for (Motion* slowed : {&motion, &m_acceleration}) {
    slowed->linear *= linearDrag;
    slowed->angular *= angularDrag;
  }
  LimitMotion();
}

void Rigid::LimitMotion() {
  if (!IsFinite(motion.linear) || !IsFinite(motion.angular)) {
    Log::Error("The motion of \"", body.Object().Name(), "\" is not finite; it was stopped");
    // The acceleration goes too, or the next Accelerate could bring the bad value back.
    motion = m_acceleration = {};
  }
  motion.linear = ClampLength(motion.linear, kFastest) * FreeAxes(m_settings.constraints, Body::kFreezeX);
  motion.angular = ClampLength(motion.angular, body.maxAngularVelocity);
  if (m_settings.constraints & Body::kFreezeRotation) {
    const Vec3 free = FreeAxes(m_settings.constraints, Body::kFreezePitch);
    // Turning is frozen about the body's own axes, unlike moving, which is frozen along the
    // world's.
    motion.angular = m_rotation * (free * (Inverse(m_rotation) * motion.angular));
  }
}

int Rigid::PiecesNeeded(float step) const {
  if (IsKinematic() || fixtures.empty()) return 1;
  // A speed of 30 over 0.02 s makes 0.6; with a longest move of 0.25 that needs 3 pieces of 0.2
  // each.
  return 1 + TruncateToInt(Length(motion.linear) * step / m_longestMove);
}

void Rigid::Accelerate(float seconds) {
  if (IsKinematic() || m_acceleration == Motion{}) return;
  motion.linear += m_acceleration.linear * seconds;
  motion.angular += m_acceleration.angular * seconds;
  LimitMotion();
}

void Rigid::Advance(float seconds) {
  m_center += motion.linear * seconds;
  if (const float spin = Length(motion.angular); spin > 1e-6f) {
    // The axis is in the world's axes, so the turn is multiplied from the left. Normalizing stops
    // rounding errors from adding up.
    m_rotation = glm::normalize(glm::angleAxis(spin * seconds, motion.angular / spin) * m_rotation);
  }
  for (Fixture* fixture : fixtures) fixture->Follow();
}

void Rigid::EndStep(float step) {
  const bool still = Length(motion.linear) < kRestSpeed && Length(motion.angular) < kRestSpin && wheels.empty();
  m_restTime = still ? m_restTime + step : 0;
  m_acceleration = {};
  if (!IsKinematic()) return;

  // Speed does not count for a kinematic body: unless it was aimed or has wheels, it has rested
  // long enough at once.
  m_restTime = m_destination || !wheels.empty() ? 0 : kTimeToSleep;
  if (!m_destination) return;
  // Set exactly, since the pieces only add up to the destination within rounding.
  m_rotation = m_destination->rotation;
  m_center = m_destination->position + m_rotation * m_localCenter;
}

void Rigid::ShareRestWith(Rigid& other) {
  // A kinematic body at rest must not keep its neighbours awake; one that moves has rest time 0
  // and does.
  if (other.IsKinematic() || (IsKinematic() && m_restTime > 0)) return;
  // The shorter rest time wins: 0.1 against 0.5 sets the other to 0.1, so neither falls asleep
  // first.
  if (!other.m_awake || m_restTime < other.m_restTime) other.Wake(m_restTime);
}

void Rigid::SleepIfRested() {
  // Ends the aim even when the body stays awake. EndStep still reads it, so this has to come
  // later.
  m_destination.reset();
  if (m_restTime < kTimeToSleep) return;
  m_awake = false;
  motion = {};
  if (!IsKinematic()) SetSmoothed(false);
}

void Rigid::WriteToSolver() {
  // Called for its effect: a stale weighing is redone before the mass, inertia and centre are read
  // below.
  LocalCenter();
  // Mass 0 makes a body immovable to Bullet. This call also resets the inverse inertia and the
  // static flag, so the flags and the inertia are set after it.
  solverBody.setMassProps(IsKinematic() ? 0 : m_mass, {0, 0, 0});
  solverBody.setCollisionFlags(IsKinematic() ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
  solverBody.setLinearFactor(ToBullet(FreeAxes(m_settings.constraints, Body::kFreezeX)));
  solverBody.setInvInertiaDiagLocal(ToBullet(IsKinematic() ? Vec3() : m_inverseInertia));
  solverBody.setWorldTransform(ToBullet(Pose{m_center, m_rotation}));
  // Derives the inertia in the world's axes from the inverse inertia and the rotation, so both
  // must be set by now.
  solverBody.updateInertiaTensor();
  solverBody.setLinearVelocity(ToBullet(motion.linear));
  solverBody.setAngularVelocity(ToBullet(motion.angular));
}

void Rigid::ReadFromSolver() {
  if (IsKinematic()) return;
  motion = {FromBullet(solverBody.getLinearVelocity()), FromBullet(solverBody.getAngularVelocity())};
  // The solver also pushes overlapping bodies apart.
  const Pose pose{FromBullet(solverBody.getCenterOfMassPosition()), FromBullet(solverBody.getOrientation())};
  // A pose that is not finite is ignored and the last good one stays.
  if (IsFinite(pose.position) && IsFinite(pose.rotation)) {
    m_center = pose.position;
    m_rotation = pose.rotation;
  }
  if (!IsFinite(motion.linear + motion.angular)) LimitMotion();
}

}  // namespace cs::sim
