/*
 * Carries poses and orders from the scene into the simulation, and poses back out. Placements,
 * aims and pushes are only stored when the game gives them; ReadOrders takes them in before a
 * step, settings first, then placement, moves and pushes. A dynamic body jumps to a new pose,
 * while a kinematic one that is aimed gets the velocity that takes it there. Enter and Leave
 * bracket all this, and Leave also lets go of links, wheels and fixtures.
 */
#include "engine/physics/sim/fixture.h"
#include "engine/physics/sim/link.h"
#include "engine/physics/sim/rigid.h"
#include "engine/physics/sim/wheel.h"
#include "engine/physics/sim/world.h"

// How a body follows the scene and the game's orders.

namespace cs::sim {
namespace {

/// The kinematic top of a chain that is put no further than this pulls the chain; further, it takes the chain along.
constexpr float kLongestPull = 5;

int BodiesAbove(const SceneObject& object) {
  const Ref<SceneObject> parent = object.Parent();
  return parent ? BodiesAbove(*parent) + bool(parent->Get<Body>()) : 0;
}

Vec3 SpinBetween(Quat from, Quat to, float seconds) {
  Quat turn = to * Inverse(from);
  // A quaternion and its negative are the same rotation; a positive w picks the short way, so a
  // turn of 350 degrees becomes 10 the other way.
  if (turn.w < 0) turn = -turn;
  const Vec3 axis(turn.x, turn.y, turn.z);
  const float sine = Length(axis);
  // The arctangent gives half the angle, and dividing by the sine makes the axis unit length. A
  // quarter turn in 0.02 s gives 78.5 radians per second.
  return sine > 0 ? axis * (2 * std::atan2(sine, turn.w) / (sine * seconds)) : Vec3();
}

}  // namespace

// Bullet switches a gyroscopic force on by default; clearing the flags turns it off.
Rigid::Rigid(Body& body) : body(body), solverBody(0, nullptr, nullptr) { solverBody.setFlags(0); }

Rigid::~Rigid() {
  if (m_simulated) Leave();
}

Rigid* Rigid::Above(const SceneObject& object) {
  for (const SceneObject* holder = &object; holder; holder = holder->Parent().Pointer()) {
    // A body that is not simulated is passed over and the search goes on upwards.
    if (const Ref<Body> body = holder->Get<Body>(); body && Of(*body).m_simulated) return &Of(*body);
  }
  return nullptr;
}

Rigid::Settings Rigid::Settings::Of(const Body& body) {
  return {body.mass, body.inertia, body.constraints, body.kinematic, body.useGravity, body.interpolate};
}

void Rigid::Enter() {
  m_simulated = true;
  serial = World::Get().NextSerial();
  World::Get().Add(*this);
  // Blank settings differ from those of a body with any mass, so the next ReadSettings takes its
  // fields in afresh.
  m_settings = {};
  m_weighed = false;
  NotePlacement();
  NoteColliders();
  Wake();
}

void Rigid::Leave() {
  if (!m_simulated) return;
  // Cleared first, so that Above no longer finds this body and the Wake calls made while links let
  // go do not list it as awake again.
  m_simulated = false;
  while (!links.empty()) links.back()->Release();
  while (!wheels.empty()) wheels.back()->Unmount();
  // Ends only because each fixture that leaves is taken off the list. It is then noted, so that
  // its place is looked at again without this body.
  while (!fixtures.empty()) {
    Fixture& fixture = *fixtures.back();
    fixture.Leave();
    fixture.NotePlacement();
  }
  World::Get().Remove(*this);
  SetSmoothed(false);
  m_awake = false;
  motion = {};
  m_pushes = m_lastPushes = {};
  m_aimedPosition.reset();
  m_aimedRotation.reset();
}

void Rigid::NoteColliders() const {
  body.Object().ForEach<Collider>([](const Collider& collider) { Fixture::Of(collider).NotePlacement(); });
}

void Rigid::NotePlacement() {
  if (!m_simulated) return;
  m_placed = m_ordered = true;
  // The flag keeps the body from being noted twice before ReadPlacement clears it.
  if (!std::exchange(m_noted, true)) World::Get().NotePlacement(body);
}

void Rigid::ReadPlacement() {
  m_noted = false;
  if (!m_simulated) return;
  ReadSettings();
  m_depth = BodiesAbove(body.Object());

  const Pose& pose = body.Object().WorldPose();
  // A pose that matches the simulated one, as after WritePose, is no jump and wakes nothing.
  if (!IsFinite(pose.position) || !IsFinite(pose.rotation) || IsSame(pose, ObjectPose())) return;
  if (IsKinematic() && !links.empty()) {
    const Vec3 offset = pose.position - ObjectPose().position;
    // Returns with m_placed still set, from which ReadOrders makes an aim: moved by 3, the body
    // pulls its chain through the joints; moved by 8, the whole chain shifts by 8.
    if (Length(offset) < kLongestPull) return;
    CarryLinked(offset);
  }
  Jump(pose);
}

void Rigid::Jump(const Pose& pose) {
  // Before the move, while the fixtures still have the neighbours of the old place.
  for (const Fixture* fixture : fixtures) fixture->WakeNeighbours();
  m_rotation = glm::normalize(pose.rotation);
  m_center = pose.position + m_rotation * m_localCenter;
  for (Fixture* fixture : fixtures) fixture->Follow();
  for (Wheel* wheel : wheels) wheel->ForgetGround();
  Wake();
}

void Rigid::CarryLinked(Vec3 offset) {
  std::vector<Rigid*> chain{this};
  // Goes by index because the list grows during the walk. The count keeps a closed ring of links
  // from going round for ever; kinematic bodies and those placed on their own end the walk.
  for (std::size_t i = 0; i < chain.size(); ++i) {
    for (const Link* link : chain[i]->links) {
      Rigid* next = link->Other(*chain[i]);
      if (!next || next->IsKinematic() || next->m_placed || std::ranges::count(chain, next)) continue;
      chain.push_back(next);
      next->Jump({next->ObjectPose().position + offset, next->m_rotation});
    }
  }
}

void Rigid::ReadSettings() {
  const Settings settings = Settings::Of(body);
  if (settings == m_settings) return;
  const Settings before = std::exchange(m_settings, settings);
  SetSmoothed(settings.interpolate);
  // Fixtures may meet others than before once a body turns kinematic or stops being so, so they
  // are noted and paired again.
  if (settings.kinematic != before.kinematic) {
    for (Fixture* fixture : fixtures) fixture->NotePlacement();
    Repair();
  }
  m_weighed = false;
  Wake();
}

void Rigid::ReadOrders(float step) {
  ReadSettings();
  if (!m_ordered) return;
  // Once more, since between steps the object may have shown a smoothed pose.
  if (m_placed) ReadPlacement();
  if (m_placed && IsKinematic() && !links.empty()) {
    // An aim that the game gave itself wins over the pose of the object.
    m_aimedPosition = m_aimedPosition.value_or(body.Object().Position());
    m_aimedRotation = m_aimedRotation.value_or(body.Object().Rotation());
  }
  ReadMoves(step);

  // A body at rest under steady forces may sleep on.
  if (m_pushes != m_lastPushes && !IsKinematic()) Wake();
  // Stays set for one more step after a push, so that the next call replaces m_lastPushes with
  // nothing; otherwise BeginStep would apply the old push again.
  m_ordered = m_pushes != Pushes{};
  m_lastPushes = std::exchange(m_pushes, {});
  m_placed = false;
}

void Rigid::ReadMoves(float step) {
  if (!m_aimedPosition && !m_aimedRotation) return;
  // Whichever half was not aimed keeps its present value.
  const Pose aim{m_aimedPosition.value_or(ObjectPose().position), m_aimedRotation.value_or(m_rotation)};
  m_aimedPosition.reset();
  m_aimedRotation.reset();
  if (!IsKinematic()) return Jump(aim);

  const Vec3 center = aim.position + aim.rotation * LocalCenter();
  // Just fast enough to arrive at the end of the step: 0.1 in 0.02 s gives 5. It is measured at
  // the centre of mass, which also moves when the body only turns about its origin.
  motion = {(center - m_center) / step, SpinBetween(m_rotation, aim.rotation, step)};
  m_destination = aim;
  Wake();
}

void Rigid::WritePose() {
  // Switches smoothing back on for a body that SleepIfRested had switched off.
  SetSmoothed(m_settings.interpolate);
  body.Object().SetSimulatedPose(ObjectPose());
}

void Rigid::SetSmoothed(bool smoothed) {
  if (std::exchange(m_smoothed, smoothed) != smoothed) body.Object().SetInterpolated(smoothed);
}

void Rigid::Attach(Fixture& fixture) {
  // Sorted by serial, so the order does not depend on when each fixture was attached.
  fixtures.insert(std::ranges::upper_bound(fixtures, fixture.serial, {}, &Fixture::serial), &fixture);
  // Triggers carry no mass, so one more or less leaves the weighing valid.
  m_weighed = m_weighed && fixture.isTrigger;
  Wake();
}

void Rigid::Detach(Fixture& fixture) {
  std::erase(fixtures, &fixture);
  m_weighed = m_weighed && fixture.isTrigger;
  Wake();
}

void Rigid::Repair() {
  for (Fixture* fixture : fixtures) fixture->Follow(true);
}

void Rigid::Push(Vec3 force, Vec3 torque, ForceMode mode) {
  m_pushes[int(mode)].linear += force;
  m_pushes[int(mode)].angular += torque;
  m_ordered = true;
  // The same kick given in every step equals the last one, so ReadOrders would not wake the body;
  // this restarts its rest time. Steady forces do not, and let it fall asleep.
  if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange) m_restTime = 0;
}

void Rigid::AimAt(Vec3 position) {
  m_aimedPosition = position;
  m_ordered = true;
}

void Rigid::AimAt(Quat rotation) {
  m_aimedRotation = rotation;
  m_ordered = true;
}

bool Rigid::IsLinkedTo(const Rigid* other) const {
  return other && std::ranges::any_of(links, [&](const Link* link) { return link->Other(*this) == other; });
}

Pose Rigid::PoseOf(const SceneObject& part) const {
  // From the local poses, which are exact, however far from the origin the body is.
  if (&part == &body.Object()) return {};
  const SceneObject& parent = *part.Parent();
  // Climbs to the body's object, so `part` must lie at or below it. The parent's scale turns the
  // local position into metres.
  return Combine(PoseOf(parent), {part.LocalPosition() * parent.WorldScale(), part.LocalRotation()});
}

}  // namespace cs::sim
