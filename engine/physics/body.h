#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace cs {

namespace sim {
class Rigid;
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// A rigid body: the compound of the colliders on and below its object, down to the next body.
/// Fields may change at any time and count from the next step. Moving the object teleports the body.
class Body : public Component {
 public:
  /// Positions freeze along the world's axes, rotations about the body's own.
  enum Freeze : unsigned {
    kFreezeNone = 0,
    kFreezeX = 1,
    kFreezeY = 2,
    kFreezeZ = 4,
    kFreezePitch = 8,
    kFreezeYaw = 16,
    kFreezeRoll = 32,
    kFreezePosition = kFreezeX | kFreezeY | kFreezeZ,
    kFreezeRotation = kFreezePitch | kFreezeYaw | kFreezeRoll,
  };

  float mass = 1;                // kg
  float drag = 0;                // per second
  float angularDrag = 0.05f;     // per second
  float maxAngularVelocity = 7;  // rad/s
  Vec3 inertia{};                // pitch, yaw, roll in kg m^2; zero: from the colliders
  bool useGravity = true;
  bool kinematic = false;
  bool interpolate = true;
  unsigned constraints = kFreezeNone;

  Body();
  ~Body() override;

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 AngularVelocity() const;  // rad/s
  void SetAngularVelocity(Vec3 velocity);
  Vec3 VelocityAt(Vec3 worldPoint) const;
  /// In the object's own space; from the colliders until set.
  Vec3 CenterOfMass() const;
  void SetCenterOfMass(Vec3 local);
  Vec3 WorldCenterOfMass() const;

  // All four modes add up and act in the next step. What is not finite is dropped, with an error.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

  /// Moves for the next step without breaking interpolation; a kinematic body pushes what it meets.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);
  bool IsSleeping() const;
  void WakeUp();

  int Order() const override { return kFacilityOrder; }
  void OnEnable() override;
  void OnDisable() override;
  void OnPlacementChanged() override;

 private:
  friend class sim::Rigid;

  /// The simulated side, brought up to date with the scene.
  sim::Rigid& Synced() const;

  std::unique_ptr<sim::Rigid> m_rigid;
};

}  // namespace cs
