#include "engine/physics/physics.h"
#include "engine/physics/sim/rigid.h"
#include "engine/physics/sim/wheel.h"

// Each direction of a tyre is an implicit damper whose strength comes from the friction curve. Near rest the damper
// hardens into a rigid contact of limited force, so that a parked car does not creep.

namespace cs::sim {
namespace {

constexpr int kSubSteps = 4;
constexpr int kPasses = 2;
constexpr float kGreatestLoad = 4;                   // times the wheel's weight at rest
constexpr float kSmallestShare = 0.2f;               // of an even share of the mass
constexpr float kRigidBelow = 0.2f, kSoftAbove = 1;  // m/s
constexpr float kBumpRecovery = 0.2f;                // of the overshoot, each step
constexpr float kFastestBumpRecovery = 0.5f;         // m/s
constexpr float kTiny = 1e-4f;
/// Once the car slides, its tyres' patches resist the body's swinging across the way it travels: this much of the swing
/// is lost each second with the whole weight on the wheels. A slide then grows and fades at a pace that a driver can
/// follow, while a car that turns with its path, in a bend or a steady drift, is not held back.
constexpr float kSwingDamping = 9;
constexpr float kSlidesAbove = 4, kSlidesFullyAbove = 16;   // degrees between the body's heading and its way
constexpr float kTravelsAbove = 1, kTravelsFullyAbove = 3;  // m/s

float Finite(float value) { return std::isfinite(value) ? value : 0; }

float Grip(const FrictionCurve& curve, float slip) {
  if (slip < curve.extremumSlip) return curve.stiffness * curve.extremumValue * slip / curve.extremumSlip;
  const float fade = slip < curve.asymptoteSlip ? SmoothStep(curve.extremumSlip, curve.asymptoteSlip, slip) : 1;
  return curve.stiffness * Lerp(curve.extremumValue, curve.asymptoteValue, fade);
}

float ExtremumSlip(const FrictionCurve& curve) { return std::max(curve.extremumSlip, kTiny); }

/// One direction in which a wheel pushes the body.
struct Row {
  Row() = default;
  Row(const Rigid& rigid, Vec3 arm, Vec3 direction, Vec3 groundVelocity)
      : direction(direction),
        lever(Cross(arm, direction)),
        response(rigid.ResponseTo(direction, arm)),
        groundSpeed(Dot(groundVelocity, direction)),
        inverseMass(Dot(response.At(arm), direction) + 1e-9f) {}

  float Speed(const Motion& motion) const {
    return Dot(motion.linear, direction) + Dot(motion.angular, lever) - groundSpeed;
  }
  /// The speed that there would be without this row's impulse.
  float FreeSpeed(const Motion& motion) const { return Speed(motion) - impulse * inverseMass; }
  void Push(Motion& motion, float amount) const {
    motion.linear += response.linear * amount;
    motion.angular += response.angular * amount;
  }
  void SetImpulse(Motion& motion, float total) { Push(motion, total - std::exchange(impulse, total)); }
  /// The impulse that opposes sliding at `speed`.
  float Against(float speed, float extraInverseMass = 0) const {
    return Clamp(-speed / (inverseMass + extraInverseMass + softness), -limit, limit);
  }

  Vec3 direction{}, lever{};
  Motion response;
  float groundSpeed = 0;
  float inverseMass = 1;
  float softness = 0;
  float limit = 0;
  float impulse = 0;
};

/// One wheel during one step.
class Tyre {
 public:
  Tyre(Wheel& wheel, const Rigid& rigid)
      : m_wheel(wheel),
        m_tuning(wheel.collider),
        m_inertia(std::max(m_tuning.mass * Square(m_tuning.radius) / 2, kTiny)) {
    wheel.load = 0;
    if (!wheel.hit) return;
    wheel.Steer();
    const Vec3 arm = wheel.ForceArm();
    m_normal = Row(rigid, arm, wheel.hit->normal, wheel.groundVelocity);
    m_forward = Row(rigid, arm, wheel.hit->forwardDirection, wheel.groundVelocity);
    m_sideways = Row(rigid, arm, wheel.hit->sidewaysDirection, wheel.groundVelocity);
  }

  void Spring(Motion& motion, const Motion& before, float sprungMass, float step) {
    if (!m_wheel.hit) return;
    // Beyond these a step would overshoot, as when a car is made light to be carried.
    const float spring = std::min(m_tuning.spring, sprungMass / (2 * Square(step)));
    const float damper = std::min(m_tuning.damper, sprungMass / (2 * step));
    const float weight = sprungMass * -Physics::kGravity.y;
    const float rest = m_tuning.suspensionDistance * (1 - m_tuning.targetPosition);
    const float force = std::max(0.f, weight + spring * (rest - m_wheel.extension) - damper * m_normal.Speed(before));
    m_normal.Push(motion, force * step);
    m_wheel.load = std::min(force, kGreatestLoad * weight);

    const float toStop = -m_wheel.extension / step;
    m_slowestRise = toStop < 0 ? toStop : std::min(toStop * kBumpRecovery, kFastestBumpRecovery);
  }

  void BeginSubStep(const Motion& motion, float seconds) {
    m_freeSpin = m_wheel.spin + Finite(m_tuning.motorTorque) * seconds / m_inertia;
    m_freeSpin /= 1 + m_tuning.dampingRate * seconds / m_inertia;
    m_brakeSpin = std::abs(Finite(m_tuning.brakeTorque)) * seconds / m_inertia;
    m_wheel.spin = MoveTowards(m_freeSpin, 0, m_brakeSpin);
    if (!m_wheel.hit) return;

    const Vec2 ground(m_forward.Speed(motion), m_sideways.Speed(motion));
    const float tread = m_freeSpin * m_tuning.radius;
    const Slip slip(ground.x, ground.y, tread);
    // Both directions share one grip, so that wheelspin frees the rear.
    const float combined = Length(Vec2(slip.forward / ExtremumSlip(m_tuning.forwardFriction),
                                       slip.sideways / ExtremumSlip(m_tuning.sidewaysFriction)));
    const float give = InverseLerp(kRigidBelow, kSoftAbove, std::max(Length(ground), std::abs(tread)));
    const auto tune = [&](Row& row, const FrictionCurve& curve, float slipPerSpeed) {
      const float felt = std::max(combined, kTiny) * ExtremumSlip(curve);
      const float damping = m_wheel.load * Grip(curve, felt) / felt * slipPerSpeed;
      row.softness = give / std::max(damping * seconds, kTiny);
      row.limit = std::max({curve.extremumValue, curve.asymptoteValue, 0.f}) * curve.stiffness * m_wheel.load * seconds;
    };
    tune(m_forward, m_tuning.forwardFriction, slip.forwardPerSpeed);
    tune(m_sideways, m_tuning.sidewaysFriction, slip.sidewaysPerSpeed);
  }

  /// Starts from the last sub-step's impulses.
  void WarmStart(Motion& motion) const {
    m_forward.Push(motion, m_forward.impulse);
    m_sideways.Push(motion, m_sideways.impulse);
  }

  void Solve(Motion& motion) {
    if (!m_wheel.hit) return;
    m_normal.SetImpulse(motion, std::max(0.f, (m_slowestRise - m_normal.FreeSpeed(motion)) / m_normal.inverseMass));
    SolveBrakeAndTread(motion);
    m_sideways.SetImpulse(motion, m_sideways.Against(m_sideways.FreeSpeed(motion)));
  }

  void EndSubStep(float seconds) { m_wheel.roll = Repeat(m_wheel.roll + m_wheel.spin * seconds, kTwoPi); }

 private:
  /// Takes the wheel to be locked; if that needs more than the brake has, lets it turn against the whole brake.
  void SolveBrakeAndTread(Motion& motion) {
    const float ground = m_forward.FreeSpeed(motion);
    const float spinPerImpulse = m_tuning.radius / m_inertia;
    float impulse = m_forward.Against(ground);
    const float spinToHold = m_freeSpin - impulse * spinPerImpulse;
    m_wheel.spin = 0;
    if (std::abs(spinToHold) > m_brakeSpin) {
      const float braked = m_freeSpin - Sign(spinToHold) * m_brakeSpin;
      impulse = m_forward.Against(ground - braked * m_tuning.radius, m_tuning.radius * spinPerImpulse);
      m_wheel.spin = braked - impulse * spinPerImpulse;
    }
    m_forward.SetImpulse(motion, impulse);
  }

  Wheel& m_wheel;
  const WheelCollider& m_tuning;
  float m_inertia;
  Row m_normal, m_forward, m_sideways;
  float m_slowestRise = 0;  // the bump stop: m/s along the normal
  float m_freeSpin = 0;     // before brake and ground
  float m_brakeSpin = 0;    // what the brake can take off in a sub-step
};

/// Damps, implicitly, the body's turn about the loaded wheels' mean ground normal beyond the turn of its way, by the
/// share of the weight that the wheels carry and by how far the car slides. A car backing up slides as little.
void ResistSwinging(const Rigid& rigid, const Motion& before, Motion& motion, float step) {
  Vec3 normal{};
  float load = 0;
  for (const Wheel* wheel : rigid.wheels) {
    if (!wheel->hit) continue;
    normal += wheel->hit->normal * wheel->load;
    load += wheel->load;
  }
  if (load <= 0) return;
  normal = Normalized(normal);
  const Vec3 from = ProjectOnPlane(before.linear, normal), to = ProjectOnPlane(motion.linear, normal);
  const float speed = std::min(Length(from), Length(to));
  if (speed <= kTravelsAbove) return;
  const float wayTurn = Dot(Cross(from, to), normal) / (Length(from) * Length(to) * step);
  const float swing = Dot(motion.angular, normal) - wayTurn;
  const float across = AngleBetween(ProjectOnPlane(rigid.ObjectPose().rotation * kForward, normal), to);
  const float slide = SmoothStep(kSlidesAbove, kSlidesFullyAbove, std::min(across, 180 - across));
  const float share = std::min(1.f, load / (rigid.Mass() * -Physics::kGravity.y));
  const float damping = kSwingDamping * share * slide * InverseLerp(kTravelsAbove, kTravelsFullyAbove, speed);
  motion.angular -= normal * (swing * (1 - 1 / (1 + damping * step)));
}

/// Each wheel's share of the mass at rest: the most even spread that balances the body.
std::vector<float> SprungMasses(Rigid& rigid) {
  const float count = float(rigid.wheels.size());
  Vec3 middle, spread(kTiny);
  for (const Wheel* wheel : rigid.wheels) middle += wheel->mount.position / count;
  for (const Wheel* wheel : rigid.wheels) spread += (wheel->mount.position - middle) * (wheel->mount.position - middle);
  const Vec3 lean = Flat(rigid.LocalCenter() - middle) / spread;

  std::vector<float> masses;
  masses.reserve(rigid.wheels.size());
  float total = 0;
  for (const Wheel* wheel : rigid.wheels) {
    masses.push_back(std::max(1 / count + Dot(lean, wheel->mount.position - middle), kSmallestShare / count));
    total += masses.back();
  }
  for (float& mass : masses) mass *= rigid.Mass() / total;
  return masses;
}

}  // namespace

void SolveWheels(Rigid& rigid, const Motion& before, float step) {
  Motion motion = rigid.motion;
  const std::vector<float> sprungMasses = SprungMasses(rigid);
  std::vector<Tyre> tyres;
  tyres.reserve(rigid.wheels.size());
  for (std::size_t i = 0; i < rigid.wheels.size(); ++i) {
    tyres.emplace_back(*rigid.wheels[i], rigid).Spring(motion, before, sprungMasses[i], step);
  }

  const float seconds = step / kSubSteps;
  for (int subStep = 0; subStep < kSubSteps; ++subStep) {
    for (Tyre& tyre : tyres) tyre.BeginSubStep(motion, seconds);
    for (Tyre& tyre : tyres) tyre.WarmStart(motion);
    for (int pass = 0; pass < kPasses; ++pass) {
      for (Tyre& tyre : tyres) tyre.Solve(motion);
    }
    for (Tyre& tyre : tyres) tyre.EndSubStep(seconds);
  }
  ResistSwinging(rigid, before, motion, step);
  rigid.motion = motion;
}

}  // namespace cs::sim
