#pragma once

#include "game/core/player/player_vehicle.h"

namespace cs {

class Body;
class AudioSource;
class CameraMove;
class RotationModel;

/// The older helicopter's motion: it sets the body's velocity itself each step, lands by turning kinematic, and tilts
/// its model object "ApacheModele" for show.
class CopterPhysique : public Component {
 public:
  float MAXPSEED_ALTITUDE = 7.7f, MAXPSEED_TRANSLATION = 8.8f, MAXPSEED_STRAFE = 7.2f;  // m/s
  float ATTENUATION_ROTATION = 35;                                                      // degrees a second²
  float ACCELERATION_TRANSLATION = 25, ACCELERATION_ALTITUDE = 15;
  float MAX_ROTATION_Z = 14, MAX_ROTATION_Y = 13;                // model tilt, degrees
  float MAX_ACCROTATION_HELIZ = 20, MAX_ACCROTATION_HELIY = 15;  // degrees a second

  float forceX = 0, forceY = 0, forceZ = 0, forceXZ = 0;          // yaw, altitude, forward, strafe
  float vitesseX = 0, vitesseY = 0, vitesseZ = 0, vitesseXZ = 0;  // yaw rate in degrees a second
  bool isStable = false;
  int sensStable = 1;
  int Atterissage = 1;  // 1 landed, 0 flying
  int stepAtterissage = 0;
  float rotHeliZ = 0, rotHeliY = 0, goalRotHeliZ = 0, goalRotHeliY = 0;
  Ref<SceneObject> modelHeli;
  // A hovering helicopter rocks gently about its resting tilt: where each rocking began, the tilt it rocks about
  // (which settles back to level), for how long, and which way it started.
  bool onceStable = false, onceStableZ = false;
  float countStableX = 0, countStableZ = 0;
  float altitudeStable = 0, altitudeStableZ = 0;
  float initposStableX = 0, initposStableZ = 0;
  int sens = 1, sensZ = -1;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override { OnCollisionEnter(collision); }
  void OnCollisionExit(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

  /// 1 yaw, 2 altitude, 3 forward, 4 strafe.
  void setForce(int axis, float force);
  void setGoalRotZ(float force);
  void setGoalRotY(float force);
  void Reset(bool forceRotation);
  void ResetForce();
  void HeliFailedFall();
  bool isAlmostStop() const;
  static bool isHorizontale(Vec3 normal);
  static float attenuation(float value, float amount);

  /// One frame of the model's nose tilt, and of its bank; each returns the new angle.
  float rotateHeliZ(float dt);
  float rotateHeliY(float dt);

  bool IsFlying() const { return Atterissage == 0; }
  /// Leaves the ground.
  void TakeOff();

 private:
  void Turn(float dt);
  void Fall(float drag, float angularDrag);

  Ref<Body> thisRigidbody;
  float countStable = 0;
};

/// The older helicopter's input adapter. Each operation acts in state 1; a non-zero value in state 5 starts play.
class PlayerMoveCopter : public PlayerVehicle {
 public:
  Ref<RotationModel> rotatePale1, rotatePale2, rotateOmbre;
  Ref<CopterPhysique> copterPhysique;
  Ref<CameraMove> myCameraMove;
  Ref<AudioSource> thisAudio;
  float rotYPadValue = 0, rotYAccValue = 0;
  float forceAltitude = 0, forceStrafe = 0, forceTourner = 0;
  float aTourne = 1.149f, bTourne = 0.149f, cTourne = 0.13f;
  float tmpTourner = 0;

  void OnFirstFrame() override;
  void OnFrame() override { HandleBackKey(); }

  void Altitude(float force);
  void Forward(float force);
  void Strafe(float force);
  void Turn(float force);
  void RotateView(float x, float y);
  void ResetView(bool reset);
  void Reset();
  void ShowMap(bool /*show*/) override {}

  void StopInputs(bool swerve) override;
  void Restore() override;
  void Place(const Pose& pose) override;

 private:
  static bool Accepts(float force);
  float m_turnGain = 1.2f;
};

}  // namespace cs
