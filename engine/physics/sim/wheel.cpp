#include "engine/physics/sim/wheel.h"

#include "engine/physics/sim/fixture.h"
#include "engine/physics/sim/rigid.h"
#include "engine/physics/sim/world.h"

namespace cs::sim {
namespace {

constexpr float kSteepestGround = 0.3f;  // of normal · up
constexpr float kLightestGround = 0.1f;  // a loose thing's share of the car's mass
constexpr float kSlowestSlipSpeed = 3;   // m/s
// Sideways slip is the share of the ground speed that goes sideways, doubled, and levelled off beyond a knee as the
// wheel turns across its way. A small slip reads as it would against the forward speed, so that grip driving and the
// car's drift detection stay as sharp; a wide one changes grip and the car's counter-steer only gently, so that a slide
// can be held by feel.
constexpr float kSidewaysSlope = 2;       // of the slip, for each share of the ground speed, up to the knee
constexpr float kSidewaysKnee = 0.3f;     // about 8.6 degrees of slide
constexpr float kSidewaysCeiling = 0.5f;  // the slip of a wheel sliding at right angles

float LevelledOff(float slip) {
  const float over = std::abs(slip) - kSidewaysKnee, room = kSidewaysCeiling - kSidewaysKnee;
  return over <= 0 ? slip : std::copysign(kSidewaysKnee + room * std::tanh(over / room), slip);
}

bool Carries(const Fixture& ground, const Rigid& car, int wheelLayer) {
  if (ground.isTrigger || ground.rigid == &car || !World::Get().LayersCollide(ground.layer, wheelLayer)) return false;
  if (car.IsLinkedTo(ground.rigid)) return false;
  return !ground.IsDynamic() || ground.rigid->Mass() > kLightestGround * car.Mass();
}

}  // namespace

Slip::Slip(float forwardSpeed, float sidewaysSpeed, float treadSpeed)
    : forwardPerSpeed(1 / std::max({std::abs(forwardSpeed), std::abs(treadSpeed), kSlowestSlipSpeed})),
      forward((treadSpeed - forwardSpeed) * forwardPerSpeed) {
  const float groundSpeed = std::max(std::hypot(forwardSpeed, sidewaysSpeed), kSlowestSlipSpeed);
  sideways = LevelledOff(kSidewaysSlope * sidewaysSpeed / groundSpeed);
  sidewaysPerSpeed = sidewaysSpeed != 0 ? sideways / sidewaysSpeed : kSidewaysSlope / groundSpeed;
}

void Wheel::Enter() {
  m_entered = true;
  World::Get().Add(*this);
}

void Wheel::Leave() {
  Unmount();
  if (std::exchange(m_entered, false)) World::Get().Remove(*this);
}

void Wheel::Unmount() {
  if (m_rigid) std::erase(m_rigid->wheels, this);
  m_rigid = nullptr;
  m_knowsGround = false;
  hit.reset();
  spin = 0;
}

void Wheel::ReadOrders() {
  const SceneObject& object = collider.Object();
  if (m_rigid && !object.IsUnder(m_rigid->body.Object())) Unmount();
  const bool isNew = !m_rigid;
  if (isNew) {
    m_rigid = Rigid::Above(object);
    if (!m_rigid) return;
    m_rigid->wheels.push_back(this);
    m_rigid->Wake();
  }
  mount = Combine(m_rigid->PoseOf(object), {collider.center * object.WorldScale()});
  // A wheel that appears under a moving car is already rolling.
  if (isNew) spin = Dot(m_rigid->motion.linear, object.Forward()) / collider.radius;
  if (!m_knowsGround) FindGround();
}

void Wheel::FindGround() {
  m_knowsGround = true;
  hit.reset();
  const Pose top = Combine(m_rigid->ObjectPose(), mount);
  m_rotation = top.rotation;
  const Ray ray{top.position, top.rotation * -kUp};
  float distance = collider.suspensionDistance + collider.radius;
  for (const Fixture* ground : World::Get().broadphase.Along(ray, distance, 0)) {
    if (!Carries(*ground, *m_rigid, collider.Object().Layer())) continue;
    const std::optional<RayHit> touch = ground->shape->Raycast(ground->pose, ray, distance);
    if (!touch || -Dot(touch->normal, ray.direction) < kSteepestGround) continue;
    distance = touch->distance;
    hit = WheelHit{.collider = ground->collider, .point = touch->point, .normal = touch->normal, .force = load};
    groundVelocity = ground->rigid ? ground->rigid->motion.At(touch->point - ground->rigid->Center()) : Vec3();
  }
  extension = distance - collider.radius;
  if (!hit) return;

  Steer();
  const Vec3 velocity = m_rigid->motion.At(ForceArm()) - groundVelocity;
  const Slip slip(Dot(velocity, hit->forwardDirection), Dot(velocity, hit->sidewaysDirection), spin * collider.radius);
  hit->forwardSlip = Clamp(slip.forward, -1, 1);
  hit->sidewaysSlip = slip.sideways;
}

void Wheel::Steer() {
  const float angle = std::isfinite(collider.steerAngle) ? collider.steerAngle * kDegToRad : 0;
  const Vec3 heading = m_rotation * Vec3(std::sin(angle), 0, std::cos(angle));
  hit->forwardDirection = Normalized(ProjectOnPlane(heading, hit->normal));
  hit->sidewaysDirection = Cross(hit->normal, hit->forwardDirection);
}

Vec3 Wheel::ForceArm() const {
  // In the body's own space, which stays exact far from the origin.
  const float depth = extension + collider.radius - collider.forceAppPointDistance;
  const Vec3 top = m_rigid->ObjectPose().rotation * (mount.position - m_rigid->LocalCenter());
  return top - m_rotation * kUp * depth;
}

}  // namespace cs::sim
