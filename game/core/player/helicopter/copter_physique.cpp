/*
 * Flies a helicopter in three layers. PlayerMoveCopter shapes stick values into forces and tilt
 * goals on CopterPhysique, whose physics step builds speeds from them, brakes these and writes the
 * body's velocity outright, while its frame step turns the object and tilts the model. Atterissage
 * gates the flight: landing makes the body kinematic, and TakeOff has to undo that before it can
 * move again. Gravity switched on marks a fall, during which both steps leave the body to the
 * physics until Restore.
 */
#include "game/core/player/helicopter/copter_physique.h"

#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/effects/spinners.h"
#include "game/core/helpers/utils.h"
#include "game/core/layers.h"
#include "game/core/player/camera_move.h"

namespace cs {
namespace {

constexpr float kYawScale = 139, kYawDeadZone = 20, kYawRateScale = 49;
constexpr float kAltitudeBrake = 5.8f, kTranslationBrake = 6;
constexpr float kUnsteadyClimb = 0.25f, kUnsteadyForward = 3.25f, kUnsteadyYaw = 2.25f;
constexpr float kBobAmplitude = 0.15f, kBob1 = 1.6f, kBob2 = 2.72f;
constexpr float kTiltFollow = 60.f / 40;
constexpr float kLandingSpeed = 5;
constexpr float kPadTilt = 22, kButtonTilt = 14, kButtonTiltDeadZone = 0.2f;
constexpr float kFailDrag = 3, kFailAngularDrag = 1;
constexpr float kWaterDrag = 13, kWaterAngularDrag = 5, kZoneDrag = 10, kZoneAngularDrag = 5;
constexpr float kTakeOffLift = 0.3f;
constexpr float kOtherStickTakes = 0.4f, kLeastLift = 0.25f, kLiftGain = 1.9f, kRotorSpin = 200;
constexpr float kForwardGain = 1.3f;
constexpr float kClimbingTakesSideways = 0.5f;

constexpr float kRockNear = 5;           // degrees from the wanted tilt
constexpr float kRockSettle = 3;         // degrees a second, of the tilt it rocks about
constexpr float kRockSidewaysSpeed = 2;  // m/s; faster sideways, the bank follows the stick

/// How one tilt rocks: degrees, and the rates of its two swings in radians a second.
struct Swing {
  float amplitude, rate1, rate2;
};
constexpr Swing kNoseSwing{0.62f, 3.3f, 4.62f}, kBankSwing{0.4f, 2.7f, 4.59f};

/// The state of one rocking tilt.
struct Rocking {
  // These bind to CopterPhysique's own fields, so what Rock writes lasts from frame to frame.
  bool& on;
  float& time;
  float& base;
  float& start;
  int& way;
};

/// Rocks about the tilt it had when it began, which settles back to level.
float Rock(const Rocking& rock, float current, const Swing& swing, float dt) {
  // The first call of a hover captures the present tilt. At time 0 both cosines are 1 and the
  // swing is 0, so the rocking sets in without a jump.
  if (!rock.on) {
    rock.on = true;
    rock.time = 0;
    rock.base = rock.start = current;
    rock.way = Utils::nbRandomSens();
  }
  rock.time += dt;
  rock.base = MoveTowards(rock.base, 0, kRockSettle * dt);
  // Both terms run from 0 to 2, so the tilt leans to the side that way picked, by at most four
  // amplitudes: 2.48 degrees for the nose, 1.6 for the bank.
  const float swung = (1 - std::cos(swing.rate1 * rock.time)) + (1 - std::cos(swing.rate2 * rock.time));
  return rock.base + float(rock.way) * swing.amplitude * swung;
}

// Eases in near the goal and is capped far from it. With a cap of 20 degrees a second, a gap of 14
// asks for 21 and gets 20, while a gap of 4 closes at 6.
float StepTowards(float current, float goal, float maxRate, float limit, float dt) {
  const float distance = std::abs(goal - current);
  const float step = std::min(distance * dt * kTiltFollow, maxRate * dt);
  return Clamp(MoveTowards(current, goal, step), -limit, limit);
}

/// One frame of a model tilt: near its goal while the helicopter hovers it rocks, otherwise it follows the goal.
float TiltOrRock(float current, float goal, bool hovering, const Rocking& rock, const Swing& swing, float maxRate,
                 float limit, float dt) {
  // While it rocks, the goal is ignored: the base settles to level, not to the goal. A goal five
  // degrees or more away ends the rocking.
  if (hovering && std::abs(goal - current) < kRockNear) return Rock(rock, current, swing, dt);
  // Cleared so that the next hover starts from the tilt of that moment.
  rock.on = false;
  return StepTowards(current, goal, maxRate, limit, dt);
}

}  // namespace

void CopterPhysique::OnFirstFrame() {
  thisRigidbody = Get<Body>();
  modelHeli = Object().FindChild("ApacheModele");
  // Needs both references above, since Reset passes over a null body or model.
  Reset(true);
}

// Stores a scaled command that holds until it is replaced, as the steps do no more than read it.
// By default a full stick becomes 139 for yaw, 15 m/s² for altitude and 25 m/s² forward or
// sideways. Other axis numbers are ignored.
void CopterPhysique::setForce(int axis, float force) {
  switch (axis) {
    case 1:
      forceX = kYawScale * force;
      break;
    case 2:
      forceY = ACCELERATION_ALTITUDE * force;
      break;
    case 3:
      forceZ = ACCELERATION_TRANSLATION * force;
      break;
    case 4:
      forceXZ = ACCELERATION_TRANSLATION * force;
      break;
    default:
      break;
  }
}

void CopterPhysique::setGoalRotZ(float force) {
  float goal = kPadTilt * force;
  // With Pad at 0, a force of 0.5 tilts the nose 7 degrees instead of 11, and one below 0.2 not at
  // all. Otherwise the 14 degree limit is reached at about 0.64.
  if (Config::Pad == 0) goal = std::abs(force) < kButtonTiltDeadZone ? 0 : kButtonTilt * force;
  goalRotHeliZ = Clamp(goal, -MAX_ROTATION_Z, MAX_ROTATION_Z);
}

void CopterPhysique::setGoalRotY(float force) {
  goalRotHeliY = Clamp(kPadTilt * force, -MAX_ROTATION_Y, MAX_ROTATION_Y);
}

// Puts the flight state back to landed, so nothing moves until TakeOff. Passing false keeps the
// model's tilt, so that a falling helicopter doesn't snap level.
void CopterPhysique::Reset(bool forceRotation) {
  isStable = false;
  forceX = forceY = forceZ = forceXZ = 0;
  vitesseX = vitesseY = vitesseZ = vitesseXZ = 0;
  sensStable = 1;
  Atterissage = 1;
  goalRotHeliZ = goalRotHeliY = 0;
  if (thisRigidbody && !thisRigidbody->kinematic) thisRigidbody->SetVelocity({});
  if (forceRotation) {
    rotHeliZ = rotHeliY = 0;
    if (modelHeli) modelHeli->SetLocalEulerAngles({0, modelHeli->LocalEulerAngles().y, 0});
  }
}

// Clears the commands but keeps the speeds, so the brakes in the steps bring the helicopter to
// rest gradually. It stays in flight, unlike after Reset.
void CopterPhysique::ResetForce() {
  if (const Ref<AudioSource> audio = Get<AudioSource>()) audio->pitch = 1;
  goalRotHeliZ = goalRotHeliY = 0;
  forceX = forceY = forceZ = forceXZ = 0;
}

void CopterPhysique::Fall(float drag, float angularDrag) {
  Body& body = *thisRigidbody;
  body.kinematic = false;
  // Doubles as the falling flag that OnFrame and OnPhysicsStep test; without it OnPhysicsStep
  // could go on overwriting the velocity.
  body.useGravity = true;
  body.constraints = Body::kFreezeNone;
  body.drag = drag;
  body.angularDrag = angularDrag;
}

void CopterPhysique::HeliFailedFall() {
  // Has to come first: a kinematic body would not answer to the torque and the push below.
  Fall(kFailDrag, kFailAngularDrag);
  const float side = float(Utils::nbRandomSens());
  thisRigidbody->AddTorque({200 * side, 0, 100 * side});
  Reset(false);
  thisRigidbody->AddRelativeForce({0, 100, 1000});
}

bool CopterPhysique::isAlmostStop() const {
  // A climb rules it out, so that touching the ground while lifting off doesn't land the
  // helicopter again.
  return std::abs(vitesseZ) < kLandingSpeed && std::abs(vitesseXZ) < kLandingSpeed && vitesseY <= 0;
}

bool CopterPhysique::isHorizontale(Vec3 normal) { return normal.y > 0.95f && normal.x < 0.05f && normal.z < 0.05f; }

// Brakes towards zero and stops there: 0.05 braked by 0.1 gives 0, not -0.05, so braking can't
// reverse the motion. The amount must not be negative.
float CopterPhysique::attenuation(float value, float amount) {
  return value > 0 ? std::max(value - amount, 0.f) : std::min(value + amount, 0.f);
}

void CopterPhysique::TakeOff() {
  Atterissage = 0;
  thisRigidbody->kinematic = false;
}

void CopterPhysique::OnFrame() {
  // A helicopter that falls is left to the physics.
  if (thisRigidbody->useGravity) return;
  const float dt = Clock::Delta();
  if (IsFlying()) Turn(dt);
  const float nose = rotateHeliZ(dt), bank = rotateHeliY(dt);
  if (modelHeli) modelHeli->SetLocalEulerAngles({nose, modelHeli->LocalEulerAngles().y, -bank});
}

void CopterPhysique::Turn(float dt) {
  float acceleration = 0;
  if (forceX > kYawDeadZone) {
    // The last factor reaches 0 at 49 degrees a second, which caps the yaw rate. Full stick gives
    // 119 degrees a second² from rest and half that at 24.5. Against the present turn the factor
    // exceeds 1, so reversing is quicker.
    acceleration = (forceX - kYawDeadZone) * (1 - vitesseX / kYawRateScale);
  } else if (forceX < -kYawDeadZone) {
    acceleration = (forceX + kYawDeadZone) * (1 + vitesseX / kYawRateScale);
  }
  if (acceleration != 0) {
    vitesseX += acceleration * dt;
  } else {
    vitesseX = attenuation(vitesseX, ATTENUATION_ROTATION * dt);
  }
  Object().Rotate(kUp * (vitesseX * dt), Space::World);
}

// The braces fill Rocking in the order of its members. The nose and the bank have separate sets of
// fields, so one can rock while the other follows its goal.
float CopterPhysique::rotateHeliZ(float dt) {
  const bool hovering = Config::Pad != 0 && isStable;
  rotHeliZ =
      TiltOrRock(rotHeliZ, goalRotHeliZ, hovering, {onceStable, countStableX, altitudeStable, initposStableX, sens},
                 kNoseSwing, MAX_ACCROTATION_HELIZ, MAX_ROTATION_Z, dt);
  return rotHeliZ;
}

float CopterPhysique::rotateHeliY(float dt) {
  // isStable is judged without the sideways speed, so it is tested here; otherwise the bank would
  // rock during a strafe instead of leaning into it.
  const bool hovering = Config::Pad != 0 && isStable && std::abs(vitesseXZ) < kRockSidewaysSpeed;
  rotHeliY =
      TiltOrRock(rotHeliY, goalRotHeliY, hovering, {onceStableZ, countStableZ, altitudeStableZ, initposStableZ, sensZ},
                 kBankSwing, MAX_ACCROTATION_HELIY, MAX_ROTATION_Y, dt);
  return rotHeliY;
}

void CopterPhysique::OnPhysicsStep() {
  Body& body = *thisRigidbody;
  if (!IsFlying() || body.useGravity) return;
  const float dt = Clock::Delta();
  vitesseY = Clamp(vitesseY + dt * forceY, -MAXPSEED_ALTITUDE, MAXPSEED_ALTITUDE);
  // Chosen while still unsteady and then kept, so the bob doesn't flip midway. A helicopter that
  // was sinking bobs upwards first.
  if (!isStable) sensStable = vitesseY < 0 ? 1 : -1;
  // In a step of 0.02 s, full lift adds 0.3 and this takes back 0.116. From rest, a command below
  // about 0.39 is braked away whole.
  vitesseY = attenuation(vitesseY, kAltitudeBrake * dt);
  float vertical = vitesseY;

  const bool unsteady =
      std::abs(vitesseY) > kUnsteadyClimb || std::abs(vitesseZ) > kUnsteadyForward || std::abs(vitesseX) > kUnsteadyYaw;
  if (unsteady) {
    isStable = false;
  } else {
    // Restarts the bob at zero speed.
    if (!isStable) countStable = 0;
    isStable = true;
    countStable += dt;
    // Replaces the speed sent to the body, by at most 0.3 m/s up or down, but not vitesseY, which
    // goes on being braked and tested.
    vertical = (std::sin(kBob1 * countStable) + std::sin(kBob2 * countStable)) * kBobAmplitude * float(sensStable);
  }

  vitesseZ =
      attenuation(Clamp(vitesseZ + dt * forceZ, -MAXPSEED_TRANSLATION, MAXPSEED_TRANSLATION), kTranslationBrake * dt);
  vitesseXZ = attenuation(Clamp(vitesseXZ + dt * forceXZ, -MAXPSEED_STRAFE, MAXPSEED_STRAFE), kTranslationBrake * dt);
  const float heading = Object().EulerAngles().y * kDegToRad;
  // Turns forward and sideways speeds into world axes. At a heading of 90 degrees, x is vitesseZ
  // and z is -vitesseXZ.
  const float x = vitesseZ * std::sin(heading) + vitesseXZ * std::cos(heading);
  const float z = vitesseZ * std::cos(heading) - vitesseXZ * std::sin(heading);
  // Written whole, so a change that a collision made to the velocity is replaced at the next step
  // in flight.
  body.SetVelocity({x, vertical, z});
}

// Also runs while contact lasts, through OnCollisionStay, so a helicopter that touches down too
// fast can land once it has slowed. stepAtterissage stays 1 until the contact with the world ends,
// which keeps a take-off from being undone while the skids still touch.
void CopterPhysique::OnCollisionEnter(const Collision& collision) {
  if (collision.OtherObject().Layer() != Layer::World || !IsFlying() || stepAtterissage == 1 || !isAlmostStop()) {
    return;
  }
  for (const ContactPoint& contact : collision.contacts) {
    if (!isHorizontale(contact.normal)) continue;
    Atterissage = 1;
    stepAtterissage = 1;
    // Goes before the body turns kinematic, because Reset leaves a kinematic body's velocity
    // alone.
    Reset(true);
    thisRigidbody->kinematic = true;
    return;
  }
}

void CopterPhysique::OnCollisionExit(const Collision& collision) {
  if (collision.OtherObject().Layer() == Layer::World) stepAtterissage = 0;
}

void CopterPhysique::OnTriggerEnter(Collider& other) {
  if (Config::Step != Config::stepInGame) return;
  const int layer = other.Object().Layer();
  if (layer == Layer::Water) {
    // In water the body keeps its velocity and the drag slows it; in the fail zone Reset stops it
    // first, so it drops from rest.
    Fall(kWaterDrag, kWaterAngularDrag);
  } else if (layer == Layer::FailZone) {
    Fall(kZoneDrag, kZoneAngularDrag);
    Reset(false);
  }
}

void PlayerMoveCopter::OnFirstFrame() {
  if (Config::Tablette) {
    // These three go together: aTourne * x - bTourne is about 0 at cTourne and 1 at full stick, so
    // the turn leaves its dead zone without a jump.
    cTourne = 0.1f;
    aTourne = 1.111f;
    bTourne = 0.111f;
    m_turnGain = 1.05f;
  }
  thisAudio = Get<AudioSource>();
  copterPhysique = Get<CopterPhysique>();
  const auto spinner = [this](const char* name) -> Ref<RotationModel> {
    const Ref<SceneObject> part = Object().FindChild(name);
    // A part that isn't there gives null, which Altitude passes over.
    return part ? part->Get<RotationModel>() : nullptr;
  };
  rotatePale1 = spinner("ApacheModele/modele_pale1");
  rotatePale2 = spinner("ApacheModele/modele_pale2");
  rotateOmbre = spinner("OmbrePlane");
  myCameraMove = FindOn<CameraMove>("Main Camera");
}

bool PlayerMoveCopter::Accepts(float force) {
  if (Config::Step == Config::stepInGameButNotReady) {
    // The input that starts play is itself dropped; later ones move the helicopter.
    StartPlayOnInput(force);
    return false;
  }
  return Config::Step == Config::stepInGame;
}

void PlayerMoveCopter::Altitude(float force) {
  if (!Accepts(force)) return;
  // Kept raw, before the changes below, because Strafe and Turn weigh their own input against it
  // and the engine pitch follows it.
  forceAltitude = force;
  const float otherStick = Config::Pad == 2 ? forceTourner : forceStrafe;
  // Drops the slight altitude input of a push that is mostly along the other axis.
  if (std::abs(otherStick) > kOtherStickTakes && std::abs(force) < kOtherStickTakes) force = 0;
  // Lifts weak input over the brake in OnPhysicsStep: 0.1 becomes 0.25 and then a lift of 0.475,
  // above the 0.39 needed to climb. It also passes kTakeOffLift, so a light upward push is enough
  // to leave the ground.
  if (force != 0 && std::abs(force) < kLeastLift) force = Sign(force) * kLeastLift;
  const float lift = Clamp(kLiftGain * force, -1, 1);
  copterPhysique->setForce(2, lift);
  if (thisAudio) thisAudio->pitch = 1 + (forceAltitude > 0 ? forceAltitude : forceAltitude / 2);
  for (const Ref<RotationModel>& spinner : {rotatePale1, rotatePale2, rotateOmbre}) {
    if (spinner) spinner->setSpeed(kRotorSpin * lift);
  }
  if (lift > kTakeOffLift && !copterPhysique->IsFlying()) copterPhysique->TakeOff();
}

void PlayerMoveCopter::Forward(float force) {
  if (!Accepts(force) || !copterPhysique->IsFlying()) return;
  // Full push is reached at about 0.77 of the stick.
  const float push = Clamp(kForwardGain * force, -1, 1);
  copterPhysique->setForce(3, push);
  copterPhysique->setGoalRotZ(push);
}

void PlayerMoveCopter::Strafe(float force) {
  if (!Accepts(force) || !copterPhysique->IsFlying()) return;
  forceStrafe = force;
  if (Config::Pad != 2 && std::abs(forceAltitude) > kClimbingTakesSideways) force = 0;
  copterPhysique->setForce(4, force);
  // Strafe and Turn share one bank goal. A turn above 0.6 takes it whatever the strafe; a strafe
  // sets it while the last turn was below 0.4.
  if (std::abs(rotYPadValue) < kOtherStickTakes) copterPhysique->setGoalRotY(force);
  rotYAccValue = force;
}

void PlayerMoveCopter::Turn(float force) {
  if (!Accepts(force) || !copterPhysique->IsFlying()) return;
  forceTourner = force;
  if (Config::Pad == 2 && std::abs(forceAltitude) > kClimbingTakesSideways && std::abs(force) < kOtherStickTakes) {
    force = 0;
  }
  const float magnitude = tmpTourner = std::abs(force);
  // With the default values, 0.5 becomes 0.4255, and 0.51 after the gain.
  const float shaped = magnitude < cTourne ? 0 : Sign(force) * (magnitude * aTourne - bTourne);
  const float turn = Clamp(shaped * m_turnGain, -1, 1);
  copterPhysique->setForce(1, turn);
  rotYPadValue = turn;
  if (std::abs(turn) > 0.6f || std::abs(rotYAccValue) < kOtherStickTakes) copterPhysique->setGoalRotY(turn);
}

void PlayerMoveCopter::RotateView(float x, float y) {
  if (IsDriving() && myCameraMove) myCameraMove->setRotate({x, y, 0});
}

void PlayerMoveCopter::ResetView(bool reset) {
  if (IsDriving() && myCameraMove) myCameraMove->isRetourAngleNormal = reset;
}

// Clears the commands and tilt goals but not the speeds, so a flying helicopter brakes to a hover.
// CopterPhysique's own Reset would mark it as landed.
void PlayerMoveCopter::Reset() {
  copterPhysique->setForce(1, 0);
  copterPhysique->setForce(2, 0);
  copterPhysique->setForce(3, 0);
  copterPhysique->setForce(4, 0);
  copterPhysique->goalRotHeliZ = copterPhysique->goalRotHeliY = 0;
}

void PlayerMoveCopter::StopInputs(bool /*swerve*/) { Reset(); }

// Undoes Fall and parks the helicopter: no gravity, rotation frozen, kinematic until the next
// TakeOff. Of the attitude a fall left behind, the heading alone is kept.
void PlayerMoveCopter::Restore() {
  Body& body = *Get<Body>();
  body.useGravity = false;
  body.constraints = Body::kFreezeRotation;
  body.drag = 0;
  body.angularDrag = 0.05f;
  body.kinematic = true;
  copterPhysique->Reset(true);
  Object().SetEulerAngles({0, Object().EulerAngles().y, 0});
}

void PlayerMoveCopter::Place(const Pose& pose) {
  Body& body = *Get<Body>();
  Object().SetPose(pose);
  if (!body.kinematic) PlayerVehicle::Place(pose);
}

}  // namespace cs
