/*
 * Runs one car from two loops: the frame loop turns keys into input fields, and the physics step
 * turns those into engine, gear and body state. Inputs stay raw in their fields, and _gasInput,
 * _brakeInput and _boostInput translate them at each call, so a gear change or fuel loss counts at
 * once. A physics step measures speed before the reverse and gearbox logic read it, while the
 * clutch opening and gas cut it works out shape the engine speed of the next step. OnCreate has to
 * come first, since later methods use the body and gear tables unchecked.
 */
#include "game/vehicle/car_controller.h"

#include "engine/physics/body.h"
#include "engine/scene/find.h"
#include "game/core/player/car_physics.h"
#include "game/core/player/hud/drift_manager.h"
#include "game/vehicle/cameras/camera.h"
#include "game/vehicle/units.h"
#include "game/vehicle/visuals/chassis.h"
#include "game/vehicle/wheels/wheel_collider.h"

namespace cs {
namespace {

constexpr float kHudHandOverDelay = 0.5f;  // seconds
constexpr float kStill = 0.01f;            // speeds and inputs below it let the car sleep
constexpr float kLowFuel = 0.25f;
constexpr float kBoostMinimumGas = 0.5f;
constexpr float kSteerStepTimesSpeed = 3;  // the limiter's step a frame is this over the speed

// A piece the car does not bring leaves the HUD's own in place.
template <class T>
void HandOver(const Ref<T>& own, Ref<T>& huds) {
  if (own) huds = own;
}

}  // namespace

void Quorv1_CarControllerV3::OnCreate() {
  instance = this;
  maximumBrideSpeed = maxspeed;
  // MeasureAndCapSpeed overwrites steerAngle at each physics step, so the lock at rest has to be
  // saved before the first one.
  orgSteerAngle = steerAngle;
  carPhysics = Get<CarPhysics>();
  if (QuorvSettings().overrideFixedTimeStep) Clock::SetPhysicsStep(QuorvSettings().fixedTimeStep);
  rigid = Get<Body>();
  rigid->maxAngularVelocity = QuorvSettings().maxAngularVelocity;

  FindWheels();
  TorqueCurve();
  SoundsInitialize();
  if (useDamage) DamageInit();
  CreateSparkPool();
  if (runEngineOnCreation() || AIController) StartEngine();
  if (chassis && !chassis->Get<Quorv1_Chassis>()) chassis->Add<Quorv1_Chassis>();
  ApplyBehaviorPreset();
}

void Quorv1_CarControllerV3::OnEnable() {
  After(kHudHandOverDelay, &Quorv1_CarControllerV3::DriftNum);
  RaiseSpawned();
  currentGear = 0;
  // A flag left set would hold _gasInput at 0 and keep Gearbox from starting another shift.
  changingGear = false;
}

void Quorv1_CarControllerV3::OnFirstFrame() { RaiseSpawned(); }

void Quorv1_CarControllerV3::OnDisable() {
  if (!canControl) return;
  if (const Ref<Quorv1_Camera> rig = Object().GetInChildren<Quorv1_Camera>()) rig->Object().SetParent(nullptr);
}

void Quorv1_CarControllerV3::OnFrame() {
  // Read first, so that LimitSteering and MeasureLaunch below work on this frame's pedals and
  // steering.
  Inputs();
  Sounds();
  ResetCar();
  if (useDamage) Damage();
  TurnSteeringWheelModel();
  indicatorTimer += Clock::Delta();
  LimitSteering();
  MeasureLaunch();
}

void Quorv1_CarControllerV3::OnPhysicsStep() {
  // Repeated each step so that a change of totalGears or maxspeed while driving resizes the gear
  // tables before UpdateEngineSpeed indexes them.
  TorqueCurve();
  MeasureAndCapSpeed();
  UpdateEngineSpeed();
  UpdateReversePermission();
  if (canControl) {
    Gearbox();
    Clutch();
  }
  AntiRollBars();
  DriftVariables();
  RevLimiter();
  if (useTurbo) Turbo();
  if (useNOS) Nitrous();
  if (steeringHelper) SteerHelper();
  if (tractionHelper) TractionHelper();
  if (ESP) ESPCheck(rigid->AngularVelocity().y, FrontLeftWheelCollider->wheelCollider().steerAngle);
  if (QuorvSettings().behaviorType == Quorv1_Settings::BehaviorType::Drift) DriftYawAssist();
  // Set anew each step, so moving the marker while driving shifts the balance.
  rigid->SetCenterOfMass(LocalCenterOfMass(Object(), *COM));
}

// Full reverse on the keyboard gives gasInput -1 and brakeInput 1. With direction -1 in a full
// automatic this returns 1 and _brakeInput returns 0, so the same key drives the car backwards.
float Quorv1_CarControllerV3::_gasInput() const {
  if (fuelInput <= kLowFuel || changingGear || cutGas) return 0;
  return Clamp01(IsFullyAutomatic() && direction != 1 ? brakeInput : gasInput);
}

float Quorv1_CarControllerV3::_brakeInput() const {
  if (!IsFullyAutomatic()) return Clamp01(brakeInput);
  return cutGas ? 0 : Clamp01(direction == 1 ? brakeInput : gasInput);
}

// Returns 1, the value of an unused boost, unless the reserve is above 5 and the throttle is at
// least half open.
float Quorv1_CarControllerV3::_boostInput() const {
  return useNOS && NoS > kEmptyReserve && _gasInput() >= kBoostMinimumGas ? boostInput : 1;
}

float Quorv1_CarControllerV3::ForwardSpeed() const { return Dot(rigid->Velocity(), Object().Forward()); }

void Quorv1_CarControllerV3::ToggleIndicators(IndicatorsOn side) {
  indicatorsOn = indicatorsOn == side ? IndicatorsOn::Off : side;
}

// Inputs honours permanentGas only while canControl is set, so the two have to change together.
void Quorv1_CarControllerV3::PreviewSmokeParticle(bool state) {
  canControl = state;
  permanentGas = state;
  rigid->kinematic = state;
}

void Quorv1_CarControllerV3::DriftNum() {
  _gamePlayDriftManager = FindOfType<DriftManager>();
  if (!_gamePlayDriftManager) return;
  HandOver(canvasWheelAll, _gamePlayDriftManager->canvasWheelAll);
  HandOver(imgWheel, _gamePlayDriftManager->imgWheel);
  HandOver(textFactor, _gamePlayDriftManager->textFactor);
  HandOver(textPoint, _gamePlayDriftManager->textPoint);
  HandOver(textPointEnd, _gamePlayDriftManager->textPointEnd);
}

// The four fixed wheels must be assigned. The extra lists may differ in length, and the surplus of
// the longer one gets no pairing.
void Quorv1_CarControllerV3::FindWheels() {
  allWheelColliders = Object().GetAllInChildren<Quorv1_WheelCollider>();
  FrontLeftWheelCollider->wheelModel = FrontLeftWheelTransform;
  FrontRightWheelCollider->wheelModel = FrontRightWheelTransform;
  RearLeftWheelCollider->wheelModel = RearLeftWheelTransform;
  RearRightWheelCollider->wheelModel = RearRightWheelTransform;
  for (std::size_t i = 0; i < std::min(ExtraRearWheelsCollider.size(), ExtraRearWheelsTransform.size()); ++i) {
    ExtraRearWheelsCollider[i]->wheelModel = ExtraRearWheelsTransform[i];
  }
}

void Quorv1_CarControllerV3::RaiseSpawned() { (AIController ? OnQuorvAISpawned : OnQuorvPlayerSpawned)->Raise(*this); }

void Quorv1_CarControllerV3::Inputs() {
  if (AIController) return;
  if (!canControl) {
    gasInput = 0;
    brakeInput = 0;
    handbrakeInput = 1;
    boostInput = 1;
    return;
  }
  if (QuorvSettings().controllerType == Quorv1_Settings::ControllerType::Keyboard) ReadKeyboard();
  // Comes after the keyboard, which would otherwise overwrite the held throttle.
  if (permanentGas) gasInput = 1;
}

void Quorv1_CarControllerV3::ReadKeyboard() {
  const Quorv1_Settings& keys = QuorvSettings();
  // One axis serves both pedals: -0.6 gives gasInput -0.6 and brakeInput 0.6. The negative
  // throttle is harmless because _gasInput and _brakeInput clamp to 0..1.
  gasInput = Input::Axis(keys.verticalInput);
  brakeInput = Clamp01(-gasInput);
  steerInput = Input::Axis(keys.horizontalInput);
  handbrakeInput = Input::IsHeld(keys.handbrakeKB) ? 1 : 0;
  boostInput = Input::IsHeld(keys.boostKB) ? kFullBoost : 1;

  if (Input::WasPressed(keys.lowBeamHeadlightsKB)) lowBeamHeadLightsOn = !lowBeamHeadLightsOn;
  // Only the key's edges count, so that the dashboard can switch these two as well.
  if (Input::WasPressed(keys.highBeamHeadlightsKB)) highBeamHeadLightsOn = true;
  if (Input::WasReleased(keys.highBeamHeadlightsKB)) highBeamHeadLightsOn = false;
  if (Input::WasPressed(keys.NGear)) NGear = true;
  if (Input::WasReleased(keys.NGear)) NGear = false;

  if (Input::WasPressed(keys.startEngineKB)) KillOrStartEngine();
  if (Input::WasPressed(keys.rightIndicatorKB)) ToggleIndicators(IndicatorsOn::Right);
  if (Input::WasPressed(keys.leftIndicatorKB)) ToggleIndicators(IndicatorsOn::Left);
  if (Input::WasPressed(keys.hazardIndicatorKB)) ToggleIndicators(IndicatorsOn::All);

  // The shift keys count only without the automatic gearbox, so this has to stay below the keys
  // that work in both modes.
  if (automaticGear()) return;
  if (Input::WasPressed(keys.shiftGearUp)) ShiftUp();
  if (Input::WasPressed(keys.shiftGearDown)) ShiftDown();
}

void Quorv1_CarControllerV3::TurnSteeringWheelModel() {
  if (!SteeringWheel) return;
  // The rest pose is taken once and each turn starts from it; turning the current pose instead
  // would add up frame after frame.
  if (!orgSteeringWheelRot) orgSteeringWheelRot = SteeringWheel->LocalRotation();
  // The array has to keep the order of SteeringWheelRotateAround, whose value is the index.
  const Vec3 axis = std::array{kRight, kUp, kForward}[int(steeringWheelRotateAround)];
  const float turn = FrontLeftWheelCollider->wheelCollider().steerAngle * steeringWheelAngleMultiplier;
  SteeringWheel->SetLocalRotation(*orgSteeringWheelRot * AngleAxis(turn, axis));
}

void Quorv1_CarControllerV3::LimitSteering() {
  // Only a growing steering angle is slowed; easing back towards the centre takes effect at once.
  // At 100 km/h the step is 0.03 a frame, so full lock takes 34 frames. The test for speed also
  // keeps the division below from dividing by zero.
  const bool limited = steerAngleSensitivityAdjuster && speed > 0 && std::abs(steerInput) > std::abs(_steerInput);
  _steerInput = limited ? MoveTowards(_steerInput, steerInput, kSteerStepTimesSpeed / speed) : steerInput;
}

void Quorv1_CarControllerV3::MeasureLaunch() {
  const float gas = _gasInput();
  // Full throttle raises the measure by 0.25 in a quarter of a second, half throttle in half a
  // second. Below kPressed it drains by 1 a second.
  launched = Clamp01(launched + (gas >= kPressed ? gas : -1) * Clock::Delta());
}

void Quorv1_CarControllerV3::MeasureAndCapSpeed() {
  const Vec3 velocity = rigid->Velocity();
  speed = Length(velocity) * kKmhPerMps;
  // Only the length of the velocity is cut, not its direction. speed keeps the uncapped value
  // until the next step.
  if (speed > maximumBrideSpeed) rigid->SetVelocity(Normalized(velocity) * (maximumBrideSpeed / kKmhPerMps));
  // With the default values, 50 km/h is halfway between 40 and 15 degrees and gives a lock of
  // 27.5.
  steerAngle = Lerp(orgSteerAngle, highspeedsteerAngle, InverseLerp(0, highspeedsteerAngleAtspeed, speed));
  // Steering and throttle count too, so a standing car stops being marked as asleep as soon as the
  // driver acts.
  sleepingRigid = Length(velocity) < kStill && Length(rigid->AngularVelocity()) < kStill &&
                  std::abs(steerInput) < kStill && _gasInput() < kStill;
}

Vec3 LocalCenterOfMass(const SceneObject& vehicle, const SceneObject& marker) {
  // A way through world space would make it tremble far from the origin.
  return marker.Parent() == &vehicle ? marker.LocalPosition() : vehicle.PointToLocal(marker.Position());
}

std::vector<Ref<Quorv1_CarControllerV3>> FindPlayerDrivenCars() {
  auto cars = FindAllOfType<Quorv1_CarControllerV3>();
  std::erase_if(cars, [](const auto& car) { return !car->IsPlayerDriven(); });
  return cars;
}

}  // namespace cs
