#pragma once

#include <optional>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/event.h"
#include "game/core/order.h"
#include "game/vehicle/settings.h"

namespace cs {

class Body;
class CarPhysics;
class DriftManager;
class MeshRenderer;
class ParticleSystem;
class Quorv1_Camera;
class Quorv1_WheelCollider;
class UiImage;
class UiText;

/// The simulation of one car: inputs, engine, gearbox, driving aids, damage and sounds. Its wheels read its state each
/// frame and turn it into torque, steering and grip. Speeds are km/h, angles degrees and torques newton-metres.
class Quorv1_CarControllerV3 : public Component, private ReadsVehicleSettings {
 public:
  enum class WheelType { FWD, RWD, AWD, BIASED };
  enum class IndicatorsOn { Off, Right, Left, All };
  enum class SteeringWheelRotateAround { XAxis, YAxis, ZAxis };
  using onQuorvPlayerSpawned = Event<Quorv1_CarControllerV3&>;
  using onQuorvAISpawned = Event<Quorv1_CarControllerV3&>;

  /// The gear that ChangingGear takes for reverse.
  static constexpr int kReverse = -1;
  /// `boostInput` with the boost fully on.
  static constexpr float kFullBoost = 2.5f;
  /// Pedals and the handbrake count as pressed from here.
  static constexpr float kPressed = 0.1f;
  /// `turboBoost` at full pressure, and `NoS` when full.
  static constexpr float kFullTurbo = 30, kFullReserve = 100;

  static inline Ref<Quorv1_CarControllerV3> instance;  // the last one created
  // Raised when a car is enabled, and again on its first frame.
  static inline RunState<onQuorvPlayerSpawned> OnQuorvPlayerSpawned;
  static inline RunState<onQuorvAISpawned> OnQuorvAISpawned;

  // Parts.
  Ref<SceneObject> FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform, RearRightWheelTransform;
  Ref<Quorv1_WheelCollider> FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider,
      RearRightWheelCollider;
  std::vector<Ref<SceneObject>> ExtraRearWheelsTransform;
  std::vector<Ref<Quorv1_WheelCollider>> ExtraRearWheelsCollider;  // pairwise with the models above
  Ref<SceneObject> COM;                                            // marks the centre of mass
  Ref<SceneObject> chassis;                                        // optional: the visible body, which leans
  float chassisVerticalLean = 4, chassisHorizontalLean = 4;
  Ref<SceneObject> SteeringWheel;  // optional: the cockpit's
  SteeringWheelRotateAround steeringWheelRotateAround = SteeringWheelRotateAround::XAxis;
  float steeringWheelAngleMultiplier = 3;

  // Optional pieces of the drift HUD, handed to the scene's DriftManager.
  Ref<SceneObject> canvasWheelAll;
  Ref<UiImage> imgWheel;
  Ref<UiText> textFactor, textPoint, textPointEnd;

  // Engine and drivetrain.
  WheelType _wheelTypeChoise = WheelType::RWD;
  float biasedWheelTorque = 100;  // percent to the rear, when BIASED
  bool applyEngineTorqueToExtraRearWheelColliders = true;
  float engineTorque = 2000;
  float brakeTorque = 2000;
  float minEngineRPM = 1000, maxEngineRPM = 7000;
  float engineInertia = 1;        // hundreds of rpm a step
  float maxspeed = 220;           // lays out the gears; a change puts the car back in first
  float maximumBrideSpeed = 220;  // the cap; starts at `maxspeed`
  bool useRevLimiter = true;
  bool useExhaustFlame = true;
  bool useNOS = false, useTurbo = false;
  float NoSConsumption = 25;  // of 100, a second

  // Gearbox.
  int totalGears = 6;
  float gearShiftingDelay = 0.35f;      // seconds
  float gearShiftingThreshold = 0.85f;  // the share of a gear's speed range at which it shifts up
  float clutchInertia = 0.25f;
  bool useClutchMarginAtFirstGear = true;
  bool semiAutomaticGear = false;  // shifts by itself, but never into reverse
  bool autoGenerateGearCurves = true;
  bool autoGenerateTargetSpeedsForChangingGear = true;
  std::vector<Curve> engineTorqueCurve;  // for each gear, a factor by wheel speed
  std::vector<float> targetSpeedForGear, maxSpeedForGear;

  // Steering.
  float steerAngle = 40;  // the lock at rest; while driving, the lock at the present speed
  float highspeedsteerAngle = 15;
  float highspeedsteerAngleAtspeed = 100;
  bool steerAngleSensitivityAdjuster = false;
  bool applyCounterSteering = true;

  // Stability and aids.
  float antiRollFrontHorizontal = 5000, antiRollRearHorizontal = 5000, antiRollVertical = 0;  // newtons at full travel
  bool ABS = true, TCS = true, ESP = true, steeringHelper = true, tractionHelper = true;
  float ABSThreshold = 0.35f;
  float TCSStrength = 1;
  float ESPThreshold = 0.25f, ESPStrength = 0.25f;
  float steerHelperLinearVelStrength = 0.1f, steerHelperAngularVelStrength = 0.1f;
  float tractionHelperStrength = 0.1f;

  // Damage.
  bool useDamage = true;
  std::vector<Ref<MeshRenderer>> deformableMeshFilters;  // empty: every mesh but the four wheels'
  float minimumCollisionForce = 5;                       // m/s
  float damageMultiplier = 1;
  float damageRadius = 0.5f, maximumDamage = 0.5f;  // metres
  float randomizeVertices = 1;
  float minimumVertDistanceForDamagedMesh = 0.002f;  // metres
  int maximumContactSparkle = 5;

  // Sound.
  AudioClipPtr engineStartClip, engineClipOn, engineClipOff, engineClipIdle;
  float minEngineSoundPitch = 0.75f, maxEngineSoundPitch = 1.75f;
  float minEngineSoundVolume = 0.05f, maxEngineSoundVolume = 0.85f;

  // What the driver does.
  bool canControl = true;
  bool AIController = false;  // keys and touch controls leave the car alone
  float gasInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0;
  float boostInput = 1;  // up to kFullBoost
  bool permanentGas = false;
  bool NGear = false;
  bool lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
  IndicatorsOn indicatorsOn = IndicatorsOn::Off;
  bool repairNow = false;

  // What the car does, for its wheels, lamps and instruments.
  Ref<Body> rigid;
  std::vector<Ref<Quorv1_WheelCollider>> allWheelColliders;
  float speed = 0;
  bool sleepingRigid = false;
  bool engineRunning = false;
  float engineRPM = 0;
  int currentGear = 0;  // reverse is gear 0 with a direction of -1
  int direction = 1;
  bool changingGear = false;
  float clutchInput = 0;  // 0 engaged, 1 open
  float _steerInput = 0;  // after the limiter
  float turboBoost = 0;   // 0..30
  float NoS = 100;        // the boost's reserve
  bool ABSAct = false, TCSAct = false, ESPAct = false;
  bool overSteering = false, underSteering = false;
  float frontSlip = 0, rearSlip = 0;
  bool driftingNow = false;
  float driftAngle = 0;      // the counter-steer that the front wheels add, as a share of the lock
  float indicatorTimer = 0;  // seconds; the indicator lamps wind it back
  bool repaired = true;

  int Order() const override { return CallOrder::kCarController; }
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnDisable() override;

  // The inputs as the drivetrain takes them: in an automatic reverse the two pedals swap.
  float _gasInput() const;
  float _brakeInput() const;
  float _boostInput() const;
  void _gasInput(float value) { gasInput = value; }
  void _brakeInput(float value) { brakeInput = value; }
  void _boostInput(float value) { boostInput = value; }

  // The shared settings, as they apply to this car.
  bool runEngineOnCreation() const { return QuorvSettings().runEngineOnCreation; }
  bool autoReverse() const { return QuorvSettings().autoReverse; }
  bool automaticGear() const { return QuorvSettings().useAutomaticGear; }
  const std::vector<AudioClipPtr>& gearShiftingClips() const { return QuorvSettings().gearShiftingClips; }
  const std::vector<AudioClipPtr>& crashClips() const { return QuorvSettings().crashClips; }
  const AudioClipPtr& reversingClip() const { return QuorvSettings().reversingClip; }
  const AudioClipPtr& windClip() const { return QuorvSettings().windClip; }
  const AudioClipPtr& brakeClip() const { return QuorvSettings().brakeClip; }
  const AudioClipPtr& NOSClip() const { return QuorvSettings().NOSClip; }
  const AudioClipPtr& turboClip() const { return QuorvSettings().turboClip; }
  const AudioClipPtr& blowClip() const { return QuorvSettings().turboClip; }
  const Template& contactSparkle() const { return QuorvSettings().contactParticles; }

  bool IsPlayerDriven() const { return canControl && !AIController; }
  /// Metres a second along the car's nose.
  float ForwardSpeed() const;
  /// The engine gives no torque: it is off, or the car is past its top speed.
  bool OverTorque() const { return speed > maxspeed || !engineRunning; }

  /// The engine runs a second later.
  void StartEngine();
  void KillEngine();
  void KillOrStartEngine();
  Routine ChangingGear(int gear);
  void ShiftUp();
  void ShiftDown();
  /// Lays out the gears' speeds and, when `maxspeed` or the shift point has changed, their torque curves.
  void TorqueCurve();
  /// Switches to that side, or off when it is already blinking.
  void ToggleIndicators(IndicatorsOn side);
  /// Holds the car in place at full throttle. Ending it also takes the control from the driver.
  void PreviewSmokeParticle(bool state);
  void DriftNum();
  void ApplyEngineSound(float input);
  /// Gives each wheel model a wheel of its size, while the car is being put together.
  void CreateWheelColliders();

 private:
  /// The boost is spent once `NoS` is down to this.
  static constexpr float kEmptyReserve = 5;

  struct originalMeshVerts {
    std::vector<Vec3> meshVerts;
  };

  // car_controller.cpp
  void FindWheels();
  void RaiseSpawned();
  void Inputs();
  void ReadKeyboard();
  void TurnSteeringWheelModel();
  void LimitSteering();
  void MeasureLaunch();
  void MeasureAndCapSpeed();
  bool IsFullyAutomatic() const { return automaticGear() && !semiAutomaticGear; }

  // car_presets.cpp
  void ApplyBehaviorPreset();

  // car_drivetrain.cpp
  Routine StartEngineDelayed();
  void BuildTorqueCurves();
  void UpdateEngineSpeed();
  void UpdateReversePermission();
  void Gearbox();
  void SelectDirection();
  void ShiftBySpeed();
  void Clutch();
  float FirstGearClutch() const;
  void RevLimiter();
  void Turbo();
  void Nitrous();

  // car_aids.cpp
  void AntiRollBars();
  void DriftVariables();
  void SteerHelper();
  void TractionHelper();
  void ESPCheck(float velocity, float steering);
  void DriftYawAssist();
  void ResetCar();

  // car_damage.cpp
  void CreateSparkPool();
  void CollisionParticles(Vec3 contactPoint);
  void DamageInit();
  void LoadOriginalMeshData();
  void Dent(const Collision& collision);
  void DeformMesh(MeshRenderer& filter, const std::vector<Vec3>& original, const Collision& collision,
                  float squareness);
  void Damage();
  void ShakeCamera(const Collision& collision);

  // car_sounds.cpp
  void SoundsInitialize();
  void CreateBoostSounds();
  void Sounds();
  void ReversingSound();
  void TurboSound();
  void PlayBlowOff();
  void PlayStartSound();
  void PlayShiftSound();
  void PlayCrashSound();
  bool KeepEngineLoopsRunning(float blend);
  void WobblePitchAtCap();

  Ref<CarPhysics> carPhysics;
  Ref<DriftManager> _gamePlayDriftManager;
  Ref<Quorv1_Camera> carCamera;

  float orgSteerAngle = 0;
  std::optional<Quat> orgSteeringWheelRot;

  float orgMaxSpeed = 0, orgGearShiftingThreshold = 0;  // what the torque curves were built for
  float fuelInput = 0;
  float idleInput = 0;
  float rawEngineRPM = 0;
  float launched = 0;  // 0..1: how long the throttle has been held
  bool cutGas = false;
  bool canGoReverseNow = false;
  float NoSRegenerateTime = 10;  // seconds since the boost last burnt

  Ref<SceneObject> velocityDirection, steeringDirection;
  float oldRotation = 0;
  float resetTime = 0;

  std::vector<originalMeshVerts> originalMeshData;
  Vec3 localVector;  // the last impact, in the car's axes
  Ref<SceneObject> allContactParticles;
  std::vector<Ref<ParticleSystem>> contactSparkeList;

  Ref<AudioSource> engineStartSound, engineSoundOn, engineSoundOff, engineSoundIdle;
  Ref<AudioSource> gearShiftingSound, crashSound, reversingSound, windSound, brakeSound;
  Ref<AudioSource> NOSSound, turboSound, blowSound;
  float lastStablePitch = 0, lastStablePitchCount = 0;
};

/// Where a centre-of-mass marker lies in its vehicle's own space.
Vec3 LocalCenterOfMass(const SceneObject& vehicle, const SceneObject& marker);

/// The scene's cars that the player drives now.
std::vector<Ref<Quorv1_CarControllerV3>> FindPlayerDrivenCars();

}  // namespace cs
