#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <array>
#include <optional>

#include "engine/physics/body.h"
#include "engine/physics/sim/geometry.h"

namespace cs::sim {

class Fixture;
class Link;
class Wheel;

/// A linear and an angular quantity, in the world's axes: velocities, or what changes them.
struct Motion {
  Vec3 linear{};
  Vec3 angular{};

  /// The velocity at an offset from the centre of mass.
  Vec3 At(Vec3 arm) const { return linear + Cross(angular, arm); }
  bool operator==(const Motion&) const = default;
};

/// The simulated side of a body.
class Rigid {
 public:
  explicit Rigid(Body& body);
  ~Rigid();
  static Rigid& Of(const Body& body) { return *body.m_rigid; }
  /// The simulated body on the object or its nearest ancestor.
  static Rigid* Above(const SceneObject& object);

  // Between the scene and the simulation.
  void Enter();
  void Leave();
  void NotePlacement();
  /// Jumps to where its object was put.
  void ReadPlacement();
  /// Takes in the body's fields, and the moves and forces that it was given since the last step.
  void ReadOrders(float step);
  void WritePose();
  void Attach(Fixture& fixture);
  void Detach(Fixture& fixture);
  /// Has its fixtures look again at whom they may meet.
  void Repair();

  void Push(Vec3 force, Vec3 torque, ForceMode mode);
  void AimAt(Vec3 position);
  void AimAt(Quat rotation);
  void FixCenter(Vec3 local);
  void Wake(float restTime = 0);

  // One step: begin, then accelerate and advance for each piece of it, then end.
  void BeginStep(float step);
  int PiecesNeeded(float step) const;
  void Accelerate(float seconds);
  void Advance(float seconds);
  void EndStep(float step);
  /// Bodies that lean on each other fall asleep together.
  void ShareRestWith(Rigid& other);
  void SleepIfRested();
  void WriteToSolver();
  void ReadFromSolver();

  bool IsSimulated() const { return m_simulated; }
  bool IsAwake() const { return m_awake; }
  bool IsKinematic() const { return m_settings.kinematic; }
  /// Kinematic, and moved by the game in this step.
  bool WasAimed() const { return m_destination.has_value(); }
  bool IsLinkedTo(const Rigid* other) const;
  /// How many bodies lie above it in the scene.
  int Depth() const { return m_depth; }
  float Mass() const { return m_mass; }
  Vec3 LocalCenter();
  Vec3 Center() const { return m_center; }
  Pose ObjectPose() const { return {m_center - m_rotation * m_localCenter, m_rotation}; }
  /// The pose of an object at or below its own, in metres in its own axes.
  Pose PoseOf(const SceneObject& part) const;
  /// The change of motion that an impulse at an offset from the centre of mass makes.
  Motion ResponseTo(Vec3 impulse, Vec3 arm) const;

  Body& body;
  std::uint64_t serial = 0;
  Motion motion;
  std::vector<Fixture*> fixtures;
  std::vector<Link*> links;
  std::vector<Wheel*> wheels;
  btRigidBody solverBody;

 private:
  /// The body's fields whose change needs work.
  struct Settings {
    float mass = 0;
    Vec3 inertia{};
    unsigned constraints = 0;
    bool kinematic = false, useGravity = false, interpolate = false;

    static Settings Of(const Body& body);
    bool operator==(const Settings&) const = default;
  };
  using Pushes = std::array<Motion, 4>;  // by force mode

  void ReadSettings();
  void ReadMoves(float step);
  void WeighFixtures();
  void MoveCenter(Vec3 local);
  void Jump(const Pose& pose);
  void CarryLinked(Vec3 offset);
  void SetSmoothed(bool smoothed);
  void NoteColliders() const;
  Vec3 SpinFrom(Vec3 angularImpulse) const;
  void LimitMotion();

  Settings m_settings;
  bool m_simulated = false;
  bool m_awake = false;
  bool m_ordered = false;  // placed, aimed or pushed since the last step
  bool m_placed = false;
  bool m_smoothed = false;
  bool m_noted = false;
  bool m_weighed = false;
  bool m_centerFixed = false;
  int m_depth = 0;
  float m_restTime = 0;

  Vec3 m_center{};
  Quat m_rotation{};
  std::optional<Vec3> m_aimedPosition;
  std::optional<Quat> m_aimedRotation;
  std::optional<Pose> m_destination;  // of a kinematic body in this step

  float m_mass = 1;
  Vec3 m_localCenter{};
  Vec3 m_inverseMass{1};     // along the world's axes; 0 where frozen
  Vec3 m_inverseInertia{1};  // about its own
  float m_longestMove = 0;

  Pushes m_pushes{}, m_lastPushes{};
  Motion m_acceleration;
};

}  // namespace cs::sim
