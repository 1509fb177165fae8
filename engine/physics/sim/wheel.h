#pragma once

#include "engine/physics/wheel_collider.h"

namespace cs::sim {

class Rigid;
struct Motion;

/// The simulated side of a wheel collider: its spin and its touch with the ground.
class Wheel {
 public:
  explicit Wheel(WheelCollider& collider) : collider(collider) {}
  ~Wheel() { Leave(); }

  void Enter();
  void Leave();
  /// Finds its body and its place on it, and the ground if that is not known.
  void ReadOrders();
  void Unmount();
  void ForgetGround() { m_knowsGround = false; }
  /// Casts for the ground from where the body stands now, and measures the slips.
  void FindGround();
  /// Turns the contact's directions to the steering angle.
  void Steer();
  /// From the centre of mass to where the tyre's forces act.
  Vec3 ForceArm() const;

  WheelCollider& collider;
  Pose mount;           // the top of travel, on the body's object
  float spin = 0;       // rad/s
  float roll = 0;       // radians
  float extension = 0;  // metres below the top of travel
  float load = 0;       // newtons
  std::optional<WheelHit> hit;
  Vec3 groundVelocity{};

 private:
  Rigid* m_rigid = nullptr;
  Quat m_rotation{};
  bool m_entered = false;
  bool m_knowsGround = false;
};

/// How a tyre slides, and the speeds that this is measured against.
struct Slip {
  Slip(float forwardSpeed, float sidewaysSpeed, float treadSpeed);

  float forwardPerSpeed, forward;    // the slip for each m/s of sliding, and the slip
  float sidewaysPerSpeed, sideways;  // the same, for the present slide, as sideways slip levels off
};

/// Adds one step of springs, tyres and brakes to the body's motion. `before` is that motion without the step's forces.
void SolveWheels(Rigid& rigid, const Motion& before, float step);

}  // namespace cs::sim
