#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/core/layers.h"

namespace cs {

class Body;
class Collider;
class HeliRotorController;
class ManageMission;
class SparksEffect;
class Terrain;
class Write;

/// The arcade flight model of the player's helicopter. It reads no input: the input adapter and some mission scripts
/// write its four forces, which each physics step smooths into commands that lift, push, turn and tilt the body.
class HelicopterController : public Component {
 public:
  enum Engine : int { kOff = -3, kShuttingDown = -2, kLanded = -1, kStarting = 1, kRunning = 2, kFullLift = 3 };

  // Tuning; ChangeAllMaxspeed derives most of it again from FORWARD_MAXSPEED.
  float ALTITUDE_ACC = 12;      // lift per unit of altitude command, m/s²
  float FORWARD_ACC = 100;      // m/s²
  float TURN_ACC = 10;          // yaw command gain and rate
  float STRAFE_ACC = 30;        // m/s²
  float FORWARD_TILT_ACC = 20;  // nose tilt per unit of forward command, degrees
  float TURN_TILT_ACC = 30;     // bank limit and bank per unit of turn command, degrees
  float STRAFE_TILT_ACC = 15;   // bank per unit of strafe command, degrees
  float turnTiltForcePercent = 2;
  float FORWARD_MAXSPEED = 30;  // m/s, also the overall cap
  float STRAFE_MAXSPEED = 12;
  float BACKWARD_MAXSPEED = 12;
  float TURN_MAXSPEED = 1;  // rad/s per unit of turn input
  float LAND_MAXSPEED = 13;
  float CRASH_LAND_MAXSPEED = 13;  // vertical speed above which a contact is a crash
  float CRASH_MAXSPEED = 25;       // total speed above which a contact is a crash
  // Rise and fall rates of the four commands, per second.
  float FORWARD_INERTIE_ACC = 1, TURN_INERTIE_ACC = 2, STRAFE_INERTIE_ACC = 5, ALTITUDE_INERTIE_ACC = 2;
  float FORWARD_INERTIE_ATT = 2, TURN_INERTIE_ATT = 2, STRAFE_INERTIE_ATT = 2, ALTITUDE_INERTIE_ATT = 2;
  float StatusEngineIdlePercent = 0.5f;                                   // of full lift
  float rotatePaleStart = 90, rotatePaleIdle = 50, rotatePaleForce = 50;  // rotor speed factors, degrees a second
  float rotatePale2Percent = 2;                                           // tail rotor against main
  float CoefPaleTurnSlow = 1;                                             // rotor spin while the slow rotor models show
  float forceUp_turbulance = 0.5f, forceTurn_turbulance = 0.5f;           // m/s², degrees
  float ForceDrag = 0;                                                    // the least drag in the air
  bool CanCrash = true;

  // Scene content.
  Ref<AudioSource> SoundPale, SoundStartStopCrash, SoundGroundHit;
  AudioClipPtr audioStart, audioStop, audioCrash;
  Ref<HeliRotorController> MainRotorController, MainRotorController2, SubRotorController;  // the second is optional
  Ref<SceneObject> CenterMass;
  Ref<SceneObject> PropSlow, PropFast, PropSlow2, PropFast2;  // the second pair is optional
  Template FireEffect, SplashEffect;
  Ref<SparksEffect> SparksEffects;
  Ref<SceneObject> Pale1ColForSparks;  // its height places the sparks
  std::vector<Ref<SceneObject>> DetachDetailObject;

  // Inputs, each in -1..1.
  float forceAltitude = 0, forceForward = 0, forceStrafe = 0, forceRight = 0;
  float tempestRight = 0;  // a storm's turning push

  // What the model measures.
  float SpeedForward = 0, SpeedForward01 = 0, SpeedTurn = 0, SpeedStrafe = 0, SpeedAltitude = 0;
  float SpeedTotal = 0;   // 0 on the ground
  float SpeedEngine = 0;  // the engine's upward acceleration
  float SpeedPale = 0;    // of the main rotor, degrees a second
  bool IsOnGround = true;
  bool IsCrashing = false, CrashWater = false;
  int EngineStatus = kOff;
  bool ForceStopEngine = false;  // the next landing shuts the engine down
  float GroundDistance = 0;
  bool IsPaleContact = false;
  Vec3 paleContactPos{};
  float goalHeight = 0;
  float baseGravity = 15;
  int NbCollision = 0;
  LayerMask layerMaskGun = MaskOf(Layer::Water, Layer::World, Layer::RocketTarget);

  // Smoothed commands.
  Vec2 hMove{};  // x turn, y forward
  float hStrafe = 0, hAltitude = 0, hTurn = 0;
  Vec2 hTilt{};  // x bank, y nose

  Ref<Body> HelicopterRigid;
  Ref<ManageMission> manageMission;
  Ref<Write> myWrite;
  Ref<Terrain> terrain;
  Ref<SceneObject> fireEffect;
  std::vector<Ref<SceneObject>> DetachDetailObjectClone;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

  void SetForceAltitude(float force) { forceAltitude = force; }
  void SetForceForward(float force) { forceForward = force; }
  void SetForceRight(float force) { forceRight = force; }
  void SetForceStrafe(float force) { forceStrafe = force; }
  /// Lets go of every input.
  void SetForceReset();
  /// Derives the speed limits and accelerations from FORWARD_MAXSPEED again, for scripts that change it.
  void ChangeAllMaxspeed();
  void ChangeBackwardMaxspeed() { BACKWARD_MAXSPEED = FORWARD_MAXSPEED; }
  /// Starts with the engine running, holding the current altitude.
  void StartAir();
  void StopSounds();

  /// Off, on the ground where it stands, at rest.
  void InitHeli();
  void statusGround(bool onGround);
  /// The blurred rotor models when fast, the slow ones otherwise.
  void SetProp(bool fast);

  void setCrash();
  /// Throws the detachable parts off as loose copies.
  void ExplodeMesh();
  /// Puts the helicopter back together, off and at rest.
  void RepairRespawnHeli();

 private:
  float Height() const;
  void ManageInput(float dt);
  void FollowInputs(float dt);
  void GroundProcess(float dt);
  void AirProcess(float dt);
  void LiftProcess();
  void MoveProcess(float dt);
  void StrafeProcess();
  void TiltProcess(float dt);
  void TurbulanceProcess(float dt);
  void ModelProcess();
  void RaycastProcess();
  void CapSpeed();

  /// The helicopter's collider of the pair, and the world's.
  std::pair<Ref<Collider>, Ref<Collider>> OwnAndOther(const Collision& collision) const;
  void TryLanding(const Collider& own, const Collider& other, Vec3 contact);
  void Scrape(Vec3 contact);
  void ShowSparks(bool on);
  void PlaySound(AudioSource& source, const AudioClipPtr& clip);

  float initDrag = 0, initAngularDrag = 0;
  float countTurb1 = 0, countTurb2 = 0, countTurb3 = 0;
  float addTurbX = 0, addTurbY = 0;
  float FORWARD_MAXSPEED_SQUARE = 0;
};

/// Spins one rotor model at the speed that the helicopter model sets.
class HeliRotorController : public Component {
 public:
  enum Axis : int { X, Y, Z };

  float CoefPale4 = 1;
  Axis RotateAxis = Y;

  float RotarSpeed() const { return _rotarSpeed; }
  void SetRotarSpeed(float degreesPerSecond) { _rotarSpeed = Clamp(degreesPerSecond, 0, kMaxSpeed); }

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  static constexpr float kMaxSpeed = 3000;

  float _rotarSpeed = 0;
  Ref<HelicopterController> myHeli;
  float rotateDegree = 0;
  Vec3 OriginalRotate{};
};

}  // namespace cs
