/*
 * Flies an AI helicopter by turning pilot inputs into forces, forces into speeds, and speeds into
 * movement and model tilt. AiPointToPointMove::go compares the way left on an axis with its
 * stopping distance and steers through AiMove, which writes scaled forces and tilt goals into
 * AiPhysique. A force stays in effect until it is overwritten. AiPhysique turns and tilts in the
 * frame step but climbs, advances and strafes in the physics step, and a U-turn takes over the
 * turning while it lasts.
 */
#include "game/missions/actors/ai_heli.h"

#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/scene/find.h"
#include "game/core/player/helicopter/helicopter_effects.h"

namespace cs {
namespace {

constexpr float kUTurnRate = 114;  // of the eased curve's degrees a second
constexpr float kUTurnEnd = 165, kUTurnLevel = 100;
constexpr float kUTurnSpin = 30;  // degrees a second left when the curve ends
constexpr float kTiltRate = 60.f / 40.f;
constexpr float kPushTilt = 19, kRollTilt = 25, kUTurnTilt = 30;  // degrees at full input
constexpr float kStillTurn = 2;                                   // degrees or metres: near enough
constexpr float kForwardCone = 70;                                // degrees: only then does it advance

/// Moves a tilt towards its goal, and only while it is inside its limit on that side.
float TiltTowards(float current, float goal, float limit, float rate, float dt) {
  // The step shrinks with the gap: 4 degrees left gives 6 a second, while 20 left would give 30
  // and is held to `rate`. A goal may lie beyond the limit; the tilt then stops at the first step
  // that reaches the limit.
  const float step = std::min(std::abs(goal - current) * dt * kTiltRate, rate * dt);
  if (goal > current && current < limit) return current + step;
  if (goal < current && current > -limit) return current - step;
  return current;
}

}  // namespace

// Scales the limits in place, so it must run just once, and a later change of ratioSpeed has no
// effect.
void AiPhysique::OnFirstFrame() {
  thisRigidbody = Get<Body>();
  modelHeli = FindObject("AIModele");
  MAXPSEED_ALTITUDE *= ratioSpeed;
  MAXPSEED_ROTATION *= ratioSpeed;
  ACCELERATION_ROTATION *= 0.9f;
  MAXPSEED_TRANSLATION *= 1.02f * ratioSpeed;
  MAXPSEED_STRAFE *= ratioSpeed;
  ACCELERATION_TRANSLATION *= 0.9f;
  ACCELERATION_ALTITUDE *= 0.7f;
}

float AiPhysique::attenuation(float speed, float amount) {
  if (speed > 0) return std::max(0.f, speed - amount);
  return std::min(0.f, speed + amount);
}

void AiPhysique::setForce(int axis, float force) {
  switch (axis) {
    case kYaw:
      forceX = ACCELERATION_ROTATION * force;
      break;
    case kAltitude:
      forceY = ACCELERATION_ALTITUDE * force;
      break;
    case kForward:
      forceZ = ACCELERATION_TRANSLATION * force;
      break;
    case kSideways:
      forceXZ = ACCELERATION_TRANSLATION * force;
      break;
    default:
      break;
  }
}

void AiPhysique::setGoalRotY(float push) {
  if (makeDemiTour == 0) goalRotHeliY = std::clamp(push * kPushTilt, -MAX_ROTATION_Y, MAX_ROTATION_Y);
}

void AiPhysique::setGoalRotZ(float roll) {
  goalRotHeliZ = std::clamp(roll * kRollTilt, -MAX_ROTATION_Z, MAX_ROTATION_Z);
}

// Ignored while a U-turn runs. `side` is 1 or -1, as it scales both angle and bank. The goal is
// written directly because setGoalRotY refuses it once makeDemiTour is set; at 30 degrees it lies
// past MAX_ROTATION_Y, so the model banks up to its limit.
void AiPhysique::fctMakeDemiTour(int side) {
  if (makeDemiTour != 0) return;
  makeDemiTour = side;
  goalRotHeliY = kUTurnTilt * float(side);
  demiTourCount = 0;
  demiTourOnce = false;
}

void AiPhysique::OnFrame() {
  const float dt = Clock::Delta();
  if (makeDemiTour != 0) {
    UTurn(dt);
  } else {
    vitesseX = std::clamp(vitesseX + forceX * dt, -MAXPSEED_ROTATION, MAXPSEED_ROTATION);
    vitesseX = attenuation(vitesseX, ATTENUATION_ROTATION * dt);
    Object().Rotate({0, vitesseX * dt, 0}, Space::World);
  }
  Tilt(dt);
}

void AiPhysique::UTurn(float dt) {
  const float side = float(makeDemiTour);
  if (!std::exchange(demiTourOnce, true)) lastposition = 0;
  demiTourCount += kUTurnRate * dt;
  // Eases along a cosine: a count of 90 gives 90 degrees, and 165, after about 1.45 seconds, gives
  // about 177. Only the difference from the last frame is applied, so the turn adds to the heading
  // it started from.
  const float eased = (std::cos((demiTourCount - 180) * kDegToRad) + 1) * 90 * side;
  if (demiTourCount >= kUTurnEnd) {
    // Clears any turning force left from before, so the remaining spin dies away through the
    // normal braking.
    forceX = 0;
    vitesseX = kUTurnSpin * side;
    makeDemiTour = 0;
  } else if (demiTourCount > kUTurnLevel) {
    goalRotHeliY = 0;
  }
  Object().Rotate({0, eased - lastposition, 0}, Space::World);
  lastposition = eased;
}

void AiPhysique::Tilt(float dt) {
  rotHeliZ = TiltTowards(rotHeliZ, goalRotHeliZ, MAX_ROTATION_Z, MAX_ACCROTATION_HELIZ, dt);
  rotHeliY = TiltTowards(rotHeliY, goalRotHeliY, MAX_ROTATION_Y, MAX_ACCROTATION_HELIY, dt);
  // rotHeliZ pitches the nose and rotHeliY banks. Only the model leans; the moving object is
  // turned about the vertical alone.
  if (modelHeli) modelHeli->SetEulerAngles({rotHeliZ, Object().EulerAngles().y, -rotHeliY});
}

void AiPhysique::OnPhysicsStep() {
  const float dt = Clock::Delta();
  delatTime = dt;
  vitesseY =
      attenuation(std::clamp(vitesseY + forceY * dt, -MAXPSEED_ALTITUDE, MAXPSEED_ALTITUDE), ATTENUATION_ALTITUDE * dt);
  vitesseZ = attenuation(std::clamp(vitesseZ + forceZ * dt, -MAXPSEED_TRANSLATION, MAXPSEED_TRANSLATION),
                         ATTENUATION_TRANSLATION * dt);
  vitesseXZ = attenuation(std::clamp(vitesseXZ + forceXZ * dt, -MAXPSEED_STRAFE, MAXPSEED_STRAFE),
                          ATTENUATION_TRANSLATION * dt);
  const float heading = Object().EulerAngles().y * kDegToRad;
  const float s = std::sin(heading), c = std::cos(heading);
  // Turns the speeds from the helicopter's axes to the world's: at a heading of 90 degrees,
  // forward becomes +x and sideways becomes -z. The result replaces the body's velocity at each
  // step.
  moveVel = {vitesseZ * s + vitesseXZ * c, vitesseY, vitesseZ * c - vitesseXZ * s};
  if (thisRigidbody && !thisRigidbody->kinematic) thisRigidbody->SetVelocity(moveVel);
}

void AiMove::OnCreate() {
  aiPhysique = Get<AiPhysique>();
  thisAudio = Get<AudioSource>();
  rotatePale1 = FindOn<HeliRotateY>("ai_pale1");
  rotatePale2 = FindOn<HeliRotateX>("ai_pale2");
}

void AiMove::Altitude(float force) {
  aiPhysique->forceY = aiPhysique->ACCELERATION_ALTITUDE * coefForce * force;
  if (thisAudio) thisAudio->pitch = 1 + 0.5f * force;
  if (rotatePale1) rotatePale1->setSpeed(force);
  if (rotatePale2) rotatePale2->setSpeed(force);
}

void AiMove::Avancer(float force) {
  aiPhysique->forceZ = aiPhysique->ACCELERATION_TRANSLATION * coefForce * force;
  aiPhysique->goalRotHeliZ =
      std::clamp(coefForce * force * kRollTilt, -aiPhysique->MAX_ROTATION_Z, aiPhysique->MAX_ROTATION_Z);
}

void AiMove::Strafe(float force) {
  aiPhysique->forceXZ = aiPhysique->ACCELERATION_TRANSLATION * coefForce * force;
  // Strafing and turning share one bank angle. Strafing sets it only while the last turn input is
  // under 0.4, so Tourner(0) during a full strafe leaves the strafe's bank alone.
  if (std::abs(rotYPadValue) < 0.4f) aiPhysique->setGoalRotY(coefForce * force);
  rotYAccValue = force;
}

void AiMove::Tourner(float force) {
  aiPhysique->forceX = aiPhysique->ACCELERATION_ROTATION * coefForce * force;
  rotYPadValue = force;
  if (std::abs(force) > 0.6f || std::abs(rotYAccValue) < 0.4f) aiPhysique->setGoalRotY(coefForce * force);
}

void AiMove::Uturn(int side) { aiPhysique->fctMakeDemiTour(side); }

// Cuts the forces but not the speeds, which brake to rest over the next steps. A U-turn in
// progress runs on.
void AiMove::AllStop() {
  aiPhysique->forceX = aiPhysique->forceY = aiPhysique->forceZ = aiPhysique->forceXZ = 0;
  aiPhysique->setGoalRotY(0);
  aiPhysique->goalRotHeliZ = 0;
}

void AiPointToPointMove::OnFirstFrame() {
  aiHeli = FindObject("AI");
  if (!aiHeli) aiHeli = Object();
  aiMove = aiHeli->Get<AiMove>();
  physiqueAi = aiHeli->Get<AiPhysique>();
  myParam2Point = {};
}

float AiPointToPointMove::go(Vec3 goal) {
  AiPhysique& physique = *physiqueAi;
  myParam2Point.calculParam(aiHeli->Position(), goal, aiHeli->EulerAngles().y);
  // Stopping distance is v * v / (2 * braking): 49 degrees a second against 35 needs 34.3 degrees.
  distanceRotationForDcc = physique.vitesseX * physique.vitesseX / (2 * physique.ATTENUATION_ROTATION);
  distanceTransForDcc = physique.vitesseZ * physique.vitesseZ / (2 * physique.ATTENUATION_TRANSLATION);
  distanceAltitudeForDcc = physique.vitesseY * physique.vitesseY / (2 * physique.ATTENUATION_ALTITUDE);

  const float turn = std::abs(myParam2Point.angleXZ);
  // A turn starts or reverses only when the angle exceeds both the braking angle and 2 degrees, so
  // the helicopter does not twitch around the goal.
  if (turn > distanceRotationForDcc && turn >= kStillTurn) {
    tmpSign = Sign(myParam2Point.angleXZ);
    if (physique.forceX == 0 || Sign(physique.forceX) != tmpSign) aiMove->Tourner(tmpSign);
  } else if (turn <= distanceRotationForDcc && physique.forceX != 0) {
    aiMove->Tourner(0);
  }

  const float climb = std::abs(myParam2Point.distanceY);
  if (climb > distanceAltitudeForDcc && climb >= kStillTurn) {
    tmpSign = Sign(myParam2Point.distanceY);
    if (physique.forceY == 0 || Sign(physique.forceY) != tmpSign) aiMove->Altitude(tmpSign);
  } else if (climb <= distanceAltitudeForDcc && physique.forceY != 0) {
    aiMove->Altitude(0);
  }

  if (turn < kForwardCone) {
    if (myParam2Point.distanceXZ > distanceTransForDcc) {
      if (physique.forceZ == 0) aiMove->Avancer(1);
    } else if (physique.forceZ != 0) {
      aiMove->Avancer(0);
    }
  }
  return myParam2Point.maxDistance();
}

}  // namespace cs
