/*
 * Flies a helicopter by forces on a rigid body. Each physics step smooths the inputs into
 * commands, runs the ground or the air model by IsOnGround, then updates rotors, ground distance
 * and the speed cap; a crash cuts the step short. statusGround carries out the change between
 * ground and air, and EngineStatus tracks the engine's stage. SpeedEngine is the engine's lift as
 * an acceleration, growing to baseGravity, where it balances the weight. ModelProcess passes the
 * resulting rotor speed to HeliRotorController, which turns the blades.
 */
#include "game/core/player/helicopter/helicopter_controller.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/terrain.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/helpers/cos_sin_fast.h"
#include "game/core/helpers/utils.h"
#include "game/core/player/helicopter/helicopter_effects.h"
#include "game/missions/manage_mission.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kSoundVolume = 0.7f;
constexpr float kTakeOffInput = 0.2f;
constexpr float kClimbRateForHold = 4;  // m/s; faster than this, the held altitude follows
constexpr float kStartRate = 5, kSettleRate = 10, kSpoolRate = 3, kShutDownRate = 5;  // of the engine level, a second
constexpr float kForwardLift = 13;
constexpr float kHoldGain = 3;
constexpr float kDragIdle = 1.2f, kDragFlying = 2, kSlightForward = 0.4f;
constexpr float kLeastYaw = 0.45f;
constexpr float kClimbSlows = 5, kDescentSlows = 3;
constexpr float kGroundAngularDrag = 2;
constexpr float kTurbulencePhase1 = 1.6f, kTurbulencePhase2 = 2.7f, kTurbulencePhase3 = 3.1f;  // rad/s
constexpr float kMaxRotorSpeed = 3000;
constexpr float kLeastPitch = 0.7f, kMostPitch = 1.4f, kPitchPerInput = 0.2f;
constexpr float kRayRise = 1, kRayLength = 300;

/// One step of a command towards its input.
float Follow(float command, float input, float rise, float fall, float dt, bool hold = false) {
  // A command as strong as its input, or stronger, decays, so a held 0.5 brings it to about 0.5.
  // On a reversal from 0.8 to -0.5 it first decays below 0.5, and the new input then pulls it
  // through zero.
  if (hold || Approximately(input, 0) || std::abs(command) >= std::abs(input)) {
    command -= Sign(command) * fall * dt;
  } else {
    command += dt * input * rise;
  }
  return Clamp(command, -1, 1);
}

}  // namespace

void HelicopterController::OnCreate() {
  HelicopterRigid = Get<Body>();
  // Kept for InitHeli, because flight, landing and crash all overwrite the body's damping.
  initDrag = HelicopterRigid->drag;
  initAngularDrag = HelicopterRigid->angularDrag;
  if (CenterMass) HelicopterRigid->SetCenterOfMass(CenterMass->LocalPosition());
  baseGravity = -Physics::kGravity.y;
  FORWARD_MAXSPEED_SQUARE = Square(FORWARD_MAXSPEED);
  manageMission = FindOn<ManageMission>("Missions");
  myWrite = FindOn<Write>("Main Camera");
  DetachDetailObjectClone.clear();
  for (const Ref<AudioSource>& sound : {SoundPale, SoundStartStopCrash}) {
    if (sound) sound->volume = kSoundVolume;
  }
}

void HelicopterController::OnFirstFrame() {
  terrain = Terrain::Active();
  InitHeli();
}

void HelicopterController::InitHeli() {
  for (const Ref<SceneObject>& clone : DetachDetailObjectClone) {
    if (clone) clone->Destroy();
  }
  DetachDetailObjectClone.clear();
  EngineStatus = kOff;
  ForceStopEngine = false;
  SpeedEngine = 0;
  // Taken from the present height, so the altitude hold doesn't pull towards the last flight's.
  goalHeight = Height();
  IsCrashing = CrashWater = false;
  for (const Ref<AudioSource>& sound : {SoundPale, SoundStartStopCrash}) {
    if (sound) sound->Stop();
  }
  hStrafe = hTurn = 0;
  hMove = hTilt = {};
  Body& body = *HelicopterRigid;
  body.drag = initDrag;
  body.angularDrag = initAngularDrag;
  body.SetVelocity({});
  body.SetAngularVelocity({});
  if (CenterMass) body.SetCenterOfMass(CenterMass->LocalPosition());
  IsPaleContact = false;
  ShowSparks(false);
  SetProp(false);
  NbCollision = 0;
  ChangeAllMaxspeed();
}

// Derives the other limits from FORWARD_MAXSPEED, so it must run again when that changes. At 45 it
// gives 27 for landing and crash, 13.5 for strafe and backward, and a forward acceleration of 90.
// The floors hold slow helicopters up: 15 for landing and crash below a top speed of 25, 6 for
// strafe below 20.
void HelicopterController::ChangeAllMaxspeed() {
  const float F = FORWARD_MAXSPEED;
  FORWARD_MAXSPEED_SQUARE = Square(F);
  LAND_MAXSPEED = CRASH_MAXSPEED = std::max(0.6f * F, 15.f);
  CRASH_LAND_MAXSPEED = 17;
  STRAFE_MAXSPEED = std::max(0.3f * F, 6.f);
  BACKWARD_MAXSPEED = 0.3f * F;
  TURN_ACC = std::max(23.5f * F / 45, 15.f);
  STRAFE_ACC = 27 * F / 45;
  ALTITUDE_ACC = 23 * F / 45;
  FORWARD_ACC = 90 * F / 45;
}

void HelicopterController::SetForceReset() {
  NbCollision = 0;
  forceAltitude = forceForward = forceStrafe = forceRight = tempestRight = 0;
}

void HelicopterController::StartAir() {
  // statusGround returns at once when the state is unchanged, so this makes sure the take-off
  // below is carried out in full.
  IsOnGround = true;
  EngineStatus = kRunning;
  // Starts with the weight already carried; spooling up from idle would let the helicopter sink.
  SpeedEngine = baseGravity;
  if (SoundPale) SoundPale->Play();
  statusGround(false);
  goalHeight = Height();
}

void HelicopterController::StopSounds() {
  if (SoundPale) SoundPale->Stop();
}

void HelicopterController::SetProp(bool fast) {
  const auto show = [](const Ref<SceneObject>& model, bool shown) {
    if (model) model->SetActive(shown);
  };
  show(PropSlow, !fast);
  show(PropSlow2, !fast);
  show(PropFast, fast);
  show(PropFast2, fast);
  for (const Ref<HeliRotorController>& rotor : {MainRotorController, MainRotorController2}) {
    if (rotor) rotor->CoefPale4 = fast ? 1 : CoefPaleTurnSlow;
  }
}

void HelicopterController::statusGround(bool onGround) {
  if (onGround == IsOnGround) return;
  IsOnGround = onGround;
  SetProp(!onGround);
  Body& body = *HelicopterRigid;
  if (!onGround) {
    // TiltProcess sets pitch and roll itself in flight, so the physics must not turn them as well.
    body.constraints = Body::kFreezePitch | Body::kFreezeRoll;
    countTurb1 = countTurb2 = countTurb3 = addTurbX = addTurbY = 0;
    const Vec3 angles = Object().LocalEulerAngles();
    // Takes over the attitude on the ground, so that TiltProcess eases on from it without a snap.
    // The bank is negated here because TiltProcess negates it again.
    hTilt.y = Utils::Angle180(angles.x);
    hTilt.x = -Utils::Angle180(angles.z);
    body.angularDrag = initAngularDrag;
    return;
  }
  body.constraints = Body::kFreezeNone;
  body.angularDrag = kGroundAngularDrag;
  if (ForceStopEngine) {
    // The request is used up by this landing, so the next one leaves the engine idling again.
    ForceStopEngine = false;
    if (SoundStartStopCrash) PlaySound(*SoundStartStopCrash, audioStop);
    EngineStatus = kShuttingDown;
    StopSounds();
  } else if (EngineStatus > 0) {
    // The engine keeps idling, and the next take-off input needs no new start.
    EngineStatus = kLanded;
    if (SoundGroundHit) {
      SoundGroundHit->volume = Clamp(SpeedAltitude / CRASH_LAND_MAXSPEED, 0.6f, 1);
      SoundGroundHit->Play();
    }
  }
}

float HelicopterController::Height() const { return Object().Position().y; }

void HelicopterController::OnPhysicsStep() {
  const float dt = Clock::Delta();
  if (IsCrashing) {
    if (fireEffect && CenterMass && !CrashWater) fireEffect->SetPosition(CenterMass->Position());
    return;
  }
  if (IsPaleContact && SparksEffects) SparksEffects->Object().SetPosition(paleContactPos);
  // Goes before the choice below, because it can leave the ground and the air model then runs in
  // this same step.
  ManageInput(dt);
  if (IsOnGround) {
    GroundProcess(dt);
  } else {
    AirProcess(dt);
  }
  ModelProcess();
  RaycastProcess();
  CapSpeed();
}

void HelicopterController::ManageInput(float dt) {
  // Input above 0.2 moves the engine on one stage a step. From kOff it starts, GroundProcess makes
  // it kRunning at idle, and a further step lifts off. From kLanded it takes two steps: one to
  // kRunning, one to leave the ground.
  if (forceAltitude > kTakeOffInput) {
    if (EngineStatus == kOff) {
      EngineStatus = kStarting;
      if (SoundStartStopCrash) PlaySound(*SoundStartStopCrash, audioStart);
    } else if (EngineStatus == kLanded) {
      EngineStatus = kRunning;
    } else if (EngineStatus == kRunning && IsOnGround) {
      statusGround(false);
    }
  }
  if (!IsOnGround && (std::abs(SpeedAltitude) > kClimbRateForHold || !Approximately(forceAltitude, 0))) {
    // While the pilot changes height, the target stays within a metre of the helicopter, as
    // hAltitude lies between -1 and 1. Once the input is released and the climb slows to 4 m/s, it
    // freezes and becomes the height to hold.
    goalHeight = Height() + hAltitude;
  }
  FollowInputs(dt);
}

void HelicopterController::FollowInputs(float dt) {
  // On the ground the hold flag lets these commands decay, so a stick held there doesn't make the
  // helicopter lurch at take-off. hAltitude has no hold and can build up before it leaves.
  hMove.y = Follow(hMove.y, forceForward, FORWARD_INERTIE_ACC, FORWARD_INERTIE_ATT, dt, IsOnGround);
  hMove.x = Follow(hMove.x, forceRight + tempestRight, TURN_INERTIE_ACC, TURN_INERTIE_ATT, dt, IsOnGround);
  hStrafe = Follow(hStrafe, forceStrafe, STRAFE_INERTIE_ACC, STRAFE_INERTIE_ATT, dt, IsOnGround);
  // A command opposed to its input gains twice as fast, so a change from climb to descent answers
  // sooner.
  const bool reversing = Sign(hAltitude) != Sign(forceAltitude);
  hAltitude =
      Follow(hAltitude, forceAltitude, ALTITUDE_INERTIE_ACC * (reversing ? 2.f : 1.f), ALTITUDE_INERTIE_ATT, dt);
}

void HelicopterController::GroundProcess(float dt) {
  // Keeps contacts made while standing from counting as a crash by total speed.
  SpeedTotal = 0;
  const float idle = baseGravity * StatusEngineIdlePercent;
  switch (EngineStatus) {
    case kShuttingDown:
      SpeedEngine -= kShutDownRate * dt;
      if (SpeedEngine < 0) {
        SpeedEngine = 0;
        EngineStatus = kOff;
      }
      break;
    case kLanded:
      // Settles down to idle but doesn't raise an engine that landed below it.
      if (SpeedEngine > idle) SpeedEngine = std::max(SpeedEngine - kSettleRate * dt, idle);
      break;
    case kStarting:
      SpeedEngine += kStartRate * dt;
      if (SpeedEngine > idle) {
        SpeedEngine = idle;
        EngineStatus = kRunning;
        if (SoundPale) SoundPale->Play();
      }
      break;
    default:
      break;
  }
  // Pushes along the helicopter's own down axis, which presses the skids to a slope as well.
  HelicopterRigid->AddForce(-Object().Up() * baseGravity, ForceMode::Acceleration);
}

void HelicopterController::AirProcess(float dt) {
  if (EngineStatus == kRunning) {
    // Take-off begins near idle lift, so the engine still has to gain the rest, at 3 m/s² each
    // second, before it carries the full weight.
    SpeedEngine += kSpoolRate * dt;
    if (SpeedEngine >= baseGravity) {
      SpeedEngine = baseGravity;
      EngineStatus = kFullLift;
    }
  }
  // Runs before MoveProcess, so it uses the forward speed share of the previous step.
  LiftProcess();
  MoveProcess(dt);
  StrafeProcess();
  TiltProcess(dt);
  SpeedTotal = Length(HelicopterRigid->Velocity());
  // The sway offsets set here are applied by the next step's TiltProcess.
  if (SpeedTotal < LAND_MAXSPEED) TurbulanceProcess(dt);
}

void HelicopterController::LiftProcess() {
  Body& body = *HelicopterRigid;
  const Vec3 up = Object().Up();
  SpeedAltitude = Dot(body.Velocity(), up);
  const float climbing = hAltitude >= 0 ? 1.f : -1.f;
  // Forward speed strengthens the climb or descent under way: at a SpeedForward01 of 0.5 it adds
  // 6.5 m/s² in the direction of hAltitude, with zero counted as climbing.
  const float lift = ALTITUDE_ACC * hAltitude + SpeedEngine + climbing * kForwardLift * SpeedForward01;
  body.AddForce(up * lift, ForceMode::Acceleration);
  if (!Approximately(forceForward, 0) || !Approximately(forceRight, 0)) {
    // Acts like a spring: 2 m below the target gives 6 m/s² upwards. With altitude input the
    // target is at most a metre off, so the pull stays within 3.
    body.AddForce(up * (kHoldGain * (goalHeight - Height())), ForceMode::Acceleration);
  }
}

void HelicopterController::MoveProcess(float dt) {
  Body& body = *HelicopterRigid;
  const SceneObject& self = Object();
  SpeedForward = Dot(body.Velocity(), self.Forward());
  // The factor makes this reach 1 at about 91 percent of top speed.
  SpeedForward01 = std::min(std::abs(SpeedForward / FORWARD_MAXSPEED) * 1.1f, 1.f);
  SpeedTurn = Dot(body.AngularVelocity(), self.Up());

  body.drag = std::max(ForceDrag, std::abs(forceForward) < kSlightForward ? kDragIdle : kDragFlying);

  const float turn = hMove.x;
  // As the forward command grows to 1, the turn is scaled by turnTiltForcePercent less that
  // command. Flying backwards leaves it unscaled, because the blend is clamped at 0.
  const float target = TURN_ACC * Lerp(turn, turn * (turnTiltForcePercent - std::abs(hMove.y)), Clamp01(hMove.y));
  hTurn = Lerp(hTurn, target, Clamp01(dt * TURN_ACC));
  // The stick sets the yaw rate allowed as well as the torque: half a stick stops pushing at half
  // of TURN_MAXSPEED, and with no input there is no torque. The test uses the raw input, so a
  // command still decaying doesn't go on turning the helicopter.
  if (std::abs(SpeedTurn) < TURN_MAXSPEED * std::abs(forceRight + tempestRight)) {
    // Yaw weakens with forward speed, down to 45 percent from a SpeedForward01 of 0.55 on.
    body.AddRelativeTorque(kUp * (hTurn * body.mass * Clamp(1 - SpeedForward01, kLeastYaw, 1)));
  }

  const float push = std::abs(forceForward);
  const float climbSlows = forceAltitude * (forceAltitude > 0 ? kClimbSlows : kDescentSlows);
  // The stick scales the speed window too. At a top speed of 45, half a stick pushes up to 22.5
  // m/s forward, and a full climb takes 5 off the top speed before that scaling.
  if (-BACKWARD_MAXSPEED * push < SpeedForward && SpeedForward < push * (FORWARD_MAXSPEED - climbSlows)) {
    body.AddForce(Flat(self.Forward()) * (FORWARD_ACC * hMove.y), ForceMode::Acceleration);
  }
}

void HelicopterController::StrafeProcess() {
  Body& body = *HelicopterRigid;
  SpeedStrafe = Dot(body.Velocity(), Object().Right());
  // Past the limit the push ends, but nothing here brakes; the body's drag slows the slide.
  if (std::abs(SpeedStrafe) < STRAFE_MAXSPEED) {
    body.AddForce(Flat(Object().Right()) * (STRAFE_ACC * hStrafe), ForceMode::Acceleration);
  }
}

void HelicopterController::TiltProcess(float dt) {
  const float t = Clamp01(dt);
  // Strafe and turn add up, but together they bank no further than a full turn alone.
  const float bank = Clamp(hStrafe * STRAFE_TILT_ACC + hMove.x * TURN_TILT_ACC, -TURN_TILT_ACC, TURN_TILT_ACC);
  // Closes about the share dt of the gap: 2 percent in a step of 0.02 s, so the attitude trails
  // the command by roughly a second.
  hTilt.x = Lerp(hTilt.x, bank, t);
  hTilt.y = Lerp(hTilt.y, hMove.y * FORWARD_TILT_ACC, t);
  const float yaw = Object().LocalEulerAngles().y;
  Object().SetLocalEulerAngles({hTilt.y + addTurbY, yaw, addTurbX - hTilt.x});
}

// Sums sines of different rates, so the hover sways without an obvious rhythm. The sums stay
// within 2 either way, so the tilt strays by at most twice forceTurn_turbulance.
void HelicopterController::TurbulanceProcess(float dt) {
  const auto advance = [dt](float& phase, float rate) {
    phase += rate * dt;
    // Taking off one full turn keeps the phase in range without a jump in the sine.
    if (phase > Config::TwoPi) phase -= Config::TwoPi;
  };
  advance(countTurb1, kTurbulencePhase1);
  advance(countTurb2, kTurbulencePhase2);
  advance(countTurb3, kTurbulencePhase3);
  const float s1 = CosSinFast::Sine(countTurb1), s2 = CosSinFast::Sine(countTurb2), s3 = CosSinFast::Sine(countTurb3);
  HelicopterRigid->AddForce(kUp * (forceUp_turbulance * (s1 + s3)), ForceMode::Acceleration);
  addTurbX = (s1 + s2) * forceTurn_turbulance;
  addTurbY = (s1 + s3) * forceTurn_turbulance;
}

void HelicopterController::ModelProcess() {
  SpeedPale = rotatePaleIdle + forceAltitude * rotatePaleForce;
  // Until the engine reaches full lift, the blades turn no faster than it has spooled up, so stick
  // input can't bring them to flying speed during a start.
  if (EngineStatus <= kRunning) {
    const float spooled = SpeedEngine * rotatePaleStart + (forceAltitude > 0 ? forceAltitude * rotatePaleForce : 0);
    SpeedPale = std::min(SpeedPale, spooled);
  }
  for (const Ref<HeliRotorController>& rotor : {MainRotorController, MainRotorController2}) {
    if (rotor) rotor->SetRotarSpeed(Clamp(SpeedPale, 0, kMaxRotorSpeed));
  }
  if (SoundPale) {
    // At the idle rotor speed with no input the pitch is 1; altitude input raises it through the
    // rotor speed and again directly.
    SoundPale->pitch = Clamp(SpeedPale / rotatePaleIdle + kPitchPerInput * forceAltitude, kLeastPitch, kMostPitch);
  }
  if (SubRotorController) SubRotorController->SetRotarSpeed(Clamp(rotatePale2Percent * SpeedPale, 0, kMaxRotorSpeed));
}

void HelicopterController::RaycastProcess() {
  if (IsOnGround) {
    GroundDistance = 0;
    return;
  }
  const Ray ray{Object().Position() + kUp * kRayRise, -kUp};
  const auto hit = Physics::Raycast(ray, kRayLength, layerMaskGun);
  // Measured from a metre above the origin; 300 stands for no ground within reach.
  GroundDistance = hit ? hit->distance : kRayLength;
}

void HelicopterController::CapSpeed() {
  Body& body = *HelicopterRigid;
  const Vec3 velocity = body.Velocity();
  // Compares squares to spare a root, and scales the whole velocity so that its direction is kept.
  if (LengthSquared(velocity) > FORWARD_MAXSPEED_SQUARE) body.SetVelocity(Normalized(velocity) * FORWARD_MAXSPEED);
}

void HelicopterController::PlaySound(AudioSource& source, const AudioClipPtr& clip) {
  if (!clip) return;
  source.clip = clip;
  source.Play();
}

void HeliRotorController::OnFirstFrame() {
  OriginalRotate = Object().LocalEulerAngles();
  myHeli = FindOn<HelicopterController>("Player");
  if (RotateAxis == Y) rotateDegree = OriginalRotate.y;
}

void HeliRotorController::OnFrame() {
  // Leaves the blades at the angle they had when the crash came.
  if (myHeli && myHeli->IsCrashing) return;
  rotateDegree += RotarSpeed() * Clock::Delta() * CoefPale4;
  // One subtraction is enough at these speeds: 3000 degrees a second over 0.02 s adds 60 when
  // CoefPale4 is 1.
  if (rotateDegree > 360) rotateDegree -= 360;
  Vec3 angles = OriginalRotate;
  // The axis serves as an index into the vector, so its values must follow x, y, z. The other two
  // angles keep their starting values.
  angles[int(RotateAxis)] = rotateDegree;
  Object().SetLocalEulerAngles(angles);
}

}  // namespace cs
