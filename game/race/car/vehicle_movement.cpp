/*
 * Turns the inputs held by PlayerInput into the motion of a hover car. FixedTick measures speed
 * and ground first, then applies hover, grip, thrust and drag as forces on the body. Tick works
 * from those results each frame: it updates gears, drift and nitrous, then steers the body and
 * moves the visible shell. The two passes share speed, drag, groundNormal, isOnGround, drifting
 * and onNOS, so a change in one pass shows up in the other. OnFirstFrame has to run before either,
 * since it finds the body and inputs that both passes need.
 */
#include "game/race/car/vehicle_movement.h"

#include "engine/audio/audio.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "game/core/layers.h"
#include "game/race/car/car.h"
#include "game/race/car/player_input.h"
#include "game/race/effects/vehicle_avfx.h"

namespace cs {
namespace {

constexpr float kDragRecovery = 5;  // a second
constexpr float kShiftDrag = 1;
constexpr float kNosThrust = 3;
constexpr float kNosCutOff = 0.2f, kNosEmpty = 0.01f, kNosBurn = 0.5f;
constexpr float kDriftNosGain = 0.1f, kDriftNosCap = 2;
constexpr float kCalmShake = 0.7f, kDriftShake = 1.5f;
constexpr float kSlideDivisor = 5, kDriftSlideDivisor = 20;

}  // namespace

void VehicleMovement::OnFirstFrame() {
  rigidBody = Get<Body>();
  playerInput = Get<PlayerInput>();
  thisCar = Get<Car>();
  vfx = Get<VehicleAVFX>();
  // Full thrust and drag cancel at top speed: 17 / 100 gives 0.17, and 0.17 * 100 is 17 again.
  drag = driveForce / terminalVelocity;
  gear = 1;
  driftRollAngle = angleOfRoll;
  driftTurnAmount = turnAmount;
  origionalShipBodyPos = {};
}

bool VehicleMovement::IsActiveCar() const { return thisCar && thisCar->isActive; }

float VehicleMovement::GetSpeedPercentage() const { return Length(rigidBody->Velocity()) / terminalVelocity; }

void VehicleMovement::IncreamentNos() {
  nosAmount = 1;
  if (vfx && vfx->nosPickEffect) vfx->nosPickEffect->Play();
}

void VehicleMovement::Tick() {
  if (!rigidBody || !playerInput) return;
  const float seconds = Clock::Delta();
  ShiftGears(seconds);
  // Drift comes before nitrous: a running drift clears onNOS, and SwitchNos then refuses to start
  // it and stops its sounds.
  TrackDrift(seconds);
  SwitchNos();
  Steer(seconds);
  Shake();
}

void VehicleMovement::ShiftGears(float seconds) {
  drag = MoveTowards(drag, driveForce / terminalVelocity, kDragRecovery * seconds);
  // The last entry never causes a shift, and an empty list gives -1, so it is never indexed. With
  // the default five speeds the car leaves gear 1 at 40 m/s and stops shifting at gear 4.
  const int top = int(maxSpeedsPerGear.size()) - 1;
  // No down-shift: the brief heavy drag of each up-shift is the gearbox's whole effect.
  if (gear < top && speed >= float(maxSpeedsPerGear[gear])) {
    gear += 1;
    // At 40 m/s this drag takes 40 m/s^2 against 17 of thrust, then eases back to 0.17 in about
    // 0.17 seconds.
    drag = kShiftDrag;
  }
}

void VehicleMovement::TrackDrift(float seconds) {
  const float lateral = std::abs(Dot(rigidBody->Velocity(), Object().Right()));
  if (!drifting) {
    shakeAmount = kCalmShake;
    driftEndTimer = 0;
    driftMultiplier = kSlideDivisor;
    driftAmount = 0;
    const float moving = Length(ProjectOnPlane(rigidBody->Velocity(), groundNormal));
    drifting = lateral > kDriftSlide || (playerInput->braking && moving > kDriftLeastSpeed);
    return;
  }
  driftAmount += 20 * seconds;
  onNOS = false;
  driftMultiplier = kDriftSlideDivisor;
  shakeAmount = kDriftShake;
  if (nosAmount < kDriftNosCap) nosAmount += kDriftNosGain * seconds;
  // The slide must stay under 10 m/s for more than 0.3 seconds in a row; one frame at or above it
  // restarts the count.
  if (lateral < kDriftSlide) {
    driftEndTimer += seconds;
    if (driftEndTimer > kDriftGrace) drifting = false;
  } else {
    driftEndTimer = 0;
  }
}

void VehicleMovement::SwitchNos() {
  if (playerInput->nosInput && isOnGround && !drifting) {
    onNOS = !onNOS;
    if (onNOS && vfx) {
      if (vfx->nosStart) vfx->nosStart->Play();
      if (vfx->nosLoop) vfx->nosLoop->Play();
    }
  }
  // Stops on every frame without boost, because TrackDrift and CalculatePropulsion also clear
  // onNOS and leave the sounds to this place.
  if (!onNOS && vfx) {
    if (vfx->nosStart) vfx->nosStart->Stop();
    if (vfx->nosLoop) vfx->nosLoop->Stop();
  }
}

void VehicleMovement::Steer(float seconds) {
  SceneObject& self = Object();
  const Vec3 n = groundNormal;
  Vec3 ahead = ProjectOnPlane(self.Forward(), n);
  if (Length(ahead) < 0.00001f) ahead = self.Forward();
  const Quat level = LookRotation(ahead, n);
  // A quaternion and its negative are the same rotation, so the sign is flipped to blend the short
  // way round.
  const Quat turned = glm::normalize(glm::lerp(self.Rotation(), Dot(self.Rotation(), level) < 0 ? -level : level,
                                               Clamp01(seconds * (isOnGround ? 10.f : 1.f))));
  rigidBody->MoveRotation(turned);

  const float rate = speed < minimumTurnSpeed ? driftTurnAmount * (drifting ? 2.f : 1.f)
                     : drifting               ? driftTurnAmount
                                              : normalTurnAmount;
  // Zero at a standstill, so the rudder cannot turn a parked car; 0.25 at 50 m/s and 0.5 at 100.
  const float share = speed / terminalVelocity * 0.5f;
  const float spin = Dot(rigidBody->AngularVelocity(), kUp);
  rigidBody->AddRelativeTorque(kUp * (share * (rate * playerInput->rudder - spin)), ForceMode::VelocityChange);

  if (!shipBody) return;
  const float roll = drifting ? driftRollAngle : normalRollAngle;
  const Quat shown = self.Rotation() * AngleAxis(share * roll * playerInput->rudder, kUp);
  shipBody->SetRotation(Slerp(shipBody->Rotation(), shown, seconds * 10));
}

void VehicleMovement::Shake() {
  if (!shipBody) return;
  const Vec3 wobble =
      Random::Shared().Direction() * Random::Shared().Float() * (speed / terminalVelocity * shakeAmount);
  const Vec3 wanted{wobble.x, wobble.y, 0};
  shipBody->SetLocalPosition(Lerp(shipBody->LocalPosition(), wanted, Clamp01(Clock::PhysicsStep())) +
                             origionalShipBodyPos);
}

void VehicleMovement::FixedTick() {
  if (!rigidBody || !playerInput) return;
  speed = Dot(rigidBody->Velocity(), Object().Forward());
  // Overwrites whatever PlayerInput read, so a car that is not active slows down with its brake
  // held.
  if (!IsActiveCar()) {
    playerInput->thruster = 0;
    playerInput->rudder = 0;
    playerInput->braking = true;
  }
  CalculateHover();
  CalculatePropulsion();
}

void VehicleMovement::CalculateHover() {
  const SceneObject& self = Object();
  // Starting 1 m above the origin adds that metre to the distance, so on level ground a hit at 1.5
  // means the origin floats 0.5 m up.
  const Ray ray{self.Position() + kUp, -self.Up()};
  const std::optional<RayHit> hit = Physics::Raycast(ray, maxGroundDis, groundLayer);
  if (!hit) {
    isOnGround = false;
    groundNormal = kUp;
    rigidBody->AddForce(-kUp * fallGravity, ForceMode::Acceleration);
    return;
  }
  isOnGround = true;
  groundNormal = Normalized(hit->normal);
  const float lift = hoverPID.Seek(hoverHeight, hit->distance);
  rigidBody->AddForceAtPosition(groundNormal * hoverForce * lift, self.Position(), ForceMode::Acceleration);
  rigidBody->AddForceAtPosition(-groundNormal * hoverGravity * hit->distance, self.Position(), ForceMode::Acceleration);
}

void VehicleMovement::CalculatePropulsion() {
  const SceneObject& self = Object();
  const float step = Clock::PhysicsStep();
  const float slide = Dot(rigidBody->Velocity(), self.Right());
  // Sheds slide / driftMultiplier in each step: of 10 m/s sideways, 2 go with the divisor 5 and
  // 0.5 with the drift divisor 20.
  if (slide != 0) rigidBody->AddForce(-self.Right() * (slide / step / driftMultiplier), ForceMode::Acceleration);

  float thrust = driveForce;
  if (onNOS) {
    if (nosAmount < kNosCutOff) onNOS = false;  // this step still boosts
    thrust += kNosThrust;
    if (nosAmount > kNosEmpty) nosAmount -= kNosBurn * Clock::Delta();
  }
  if (playerInput->thruster <= 0) rigidBody->SetVelocity(rigidBody->Velocity() * slowVelFactor);
  if (!isOnGround) return;
  if (playerInput->braking) rigidBody->SetVelocity(rigidBody->Velocity() * brakeVelFactor);
  // The speed drag holds only a forward run: alone, a car backing up would reach a third of its top speed. The same
  // drag, scaled to a reverse's top speed, holds that to a crawl.
  const float reverseDrag = driveForce / kReverseTopSpeed * Clamp(speed, -kReverseTopSpeed, 0);
  // At full throttle with boost, drag stops growing at 17 once the car reaches 100 m/s, so 3 m/s^2
  // still push it past that speed. In full reverse without boost at -12 m/s, reverseDrag is -17
  // and cancels the thrust.
  rigidBody->AddForce(
      self.Forward() * (thrust * playerInput->thruster - drag * Clamp(speed, 0, terminalVelocity) - reverseDrag),
      ForceMode::Acceleration);
}

void VehicleMovement::CalculateHoverFourWheels() {
  if (!rigidBody) return;
  const SceneObject& self = Object();
  const std::optional<RayHit> hit = Physics::Raycast({self.Position(), -self.Up()}, maxGroundDis, groundLayer);
  if (!hit) {
    isOnGround = false;
    onNOS = false;
    groundNormal = kUp;
    rigidBody->AddForce(-kUp * fallGravity, ForceMode::Acceleration);
    return;
  }
  isOnGround = true;
  groundNormal = Normalized(hit->normal);
  // Without vfx there are no wheel anchors, so the ground state is set but no hover force follows.
  if (!vfx) return;
  for (const Ref<SceneObject>& anchor : vfx->WheelTrans) {
    if (!anchor) continue;
    const std::optional<RayHit> under = Physics::Raycast({anchor->Position(), -self.Up()}, 1, groundLayer);
    if (!under) continue;
    rigidBody->AddForce(-groundNormal * hoverGravity * under->distance, ForceMode::Acceleration);
    rigidBody->AddForceAtPosition(groundNormal * hoverForce * hoverPID.Seek(hoverHeight, under->distance),
                                  anchor->Position(), ForceMode::Acceleration);
  }
}

void VehicleMovement::OnCollisionStay(const Collision& collision) {
  if (!collision.other || collision.other->Object().Layer() != Layer::Wall || !rigidBody) return;
  // The wall may push the car sideways, never up or down.
  rigidBody->AddForce(-kUp * Dot(collision.impulse, kUp), ForceMode::Impulse);
}

}  // namespace cs
