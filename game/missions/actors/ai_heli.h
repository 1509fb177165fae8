#pragma once

#include "engine/scene/component.h"
#include "game/core/helpers/param_2_point.h"

namespace cs {

class AudioSource;
class Body;
class HeliRotateX;
class HeliRotateY;

/// The AI helicopter's flight: a speed on each of four axes (yaw, altitude, forward, sideways) that its force
/// accelerates up to a cap and a constant braking brings back to rest, and a tilt of the visible model.
class AiPhysique : public Component {
 public:
  enum Axis { kYaw = 1, kAltitude = 2, kForward = 3, kSideways = 4 };

  float ratioSpeed = 1;
  float MAXPSEED_ALTITUDE = 7.7f, MAXPSEED_ROTATION = 49, MAXPSEED_TRANSLATION = 8.8f, MAXPSEED_STRAFE = 7.2f;
  float ATTENUATION_TRANSLATION = 6.25f, ATTENUATION_ALTITUDE = 5.8f, ATTENUATION_ROTATION = 35;
  float ATTENUATION_ROTATION0 = 20;  // kept for the editor; nothing reads it
  float ACCELERATION_TRANSLATION = 25, ACCELERATION_ALTITUDE = 15, ACCELERATION_ROTATION = 139;
  float MAX_ROTATION_Z = 14, MAX_ROTATION_Y = 13;                // degrees of model tilt
  float MAX_ACCROTATION_HELIZ = 20, MAX_ACCROTATION_HELIY = 15;  // degrees a second

  float forceX = 0, forceY = 0, forceZ = 0, forceXZ = 0;
  float vitesseX = 0, vitesseY = 0, vitesseZ = 0, vitesseXZ = 0;
  Vec3 moveVel{};
  Ref<SceneObject> modelHeli;  // "AIModele"
  int makeDemiTour = 0;        // the U-turn's side, 0 for none
  float rotHeliZ = 0, rotHeliY = 0, goalRotHeliZ = 0, goalRotHeliY = 0;
  float demiTourCount = 0;
  bool demiTourOnce = false;
  float lastposition = 0;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  void setForce(int axis, float force);
  void setGoalRotY(float push);
  void setGoalRotZ(float roll);
  void fctMakeDemiTour(int side);
  /// `speed` moved towards 0 by `amount`, stopping there.
  static float attenuation(float speed, float amount);

 private:
  void UTurn(float dt);
  void Tilt(float dt);

  Ref<Body> thisRigidbody;
  float delatTime = 0;
};

/// The AI helicopter's controls, as a pilot would give them: climb, advance, strafe, turn, U-turn and stop.
class AiMove : public Component {
 public:
  float coefForce = 0.7f;

  Ref<AiPhysique> aiPhysique;
  Ref<AudioSource> thisAudio;  // the rotor
  Ref<HeliRotateY> rotatePale1;
  Ref<HeliRotateX> rotatePale2;
  float rotYPadValue = 0, rotYAccValue = 0;

  void OnCreate() override;

  void Altitude(float force);
  void Avancer(float force);
  void Strafe(float force);
  void Tourner(float force);
  void Uturn(int side);
  void AllStop();
};

/// The AI helicopter's autopilot: flies to a point, braking each axis in time for its stopping distance.
class AiPointToPointMove : public Component {
 public:
  float distanceRotationForDcc = 0, distanceTransForDcc = 0, distanceAltitudeForDcc = 0;
  Ref<AiMove> aiMove;
  Ref<AiPhysique> physiqueAi;
  Ref<SceneObject> aiHeli;  // "AI"
  Param2Point myParam2Point;
  float tmpSign = 0;

  void OnFirstFrame() override;

  /// One step towards the goal; the larger of the ground distance and the height difference to it.
  float go(Vec3 goal);
};

}  // namespace cs
