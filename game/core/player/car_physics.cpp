/*
 * Passes the driver's inputs to the car controller and turns the body's motion into speed,
 * distance and drift and wrong-way states. OnCreate has to come first, since it finds the body,
 * controller and drift display that the other methods use unchecked. Each physics step records the
 * velocities that OnCollisionEnter may put back, while OnFrame runs the timers and the drift
 * gauge. Sinking has no flag of its own: FailedWater switches the body's gravity off, OnFrame
 * reads that as sinking, and ResetPhysics switches it on again.
 */
#include "game/core/player/car_physics.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "engine/storage/settings_store.h"
#include "game/core/config.h"
#include "game/core/helpers/utils.h"
#include "game/core/player/hud/drift_manager.h"
#include "game/core/player/player_vehicle.h"
#include "game/core/world/terrain_texture.h"
#include "game/missions/dialogs/manage_dialog.h"
#include "game/missions/drift_world/track_components.h"
#include "game/missions/manage_mission.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/tuning/customization.h"

namespace cs {
namespace {

constexpr float kDriftAntiRollDivisor = 1.5f;
constexpr float kFullSpeed = 30;  // metres a second at which Speed01 is 1
constexpr float kAngularDrag = 0.5f;
constexpr float kWrongWayDelay = 1.5f;  // seconds until the warning
constexpr float kWrongWayPatience = 3;  // seconds of warning until the car is turned round
constexpr float kWaterDrag = 5, kWaterAngularDrag = 0.8f;
constexpr float kWaterPitch = 30000, kWaterTumble = 20000;
// A waiting car may settle on its springs, but neither roll nor turn.
constexpr unsigned kHeld = Body::kFreezeX | Body::kFreezeZ | Body::kFreezeYaw;
constexpr float kHoldingSpeed = 0.5f;  // metres a second: a car still coasting faster is not held

}  // namespace

void CarPhysics::OnCreate() {
  driftManager = ManageDialog::Find()->CanvasDrift->Get<DriftManager>();
  driftManager->Object().SetActive(true);
  if (!TrackComponents::instance || !TrackComponents::instance->isHighway)
    myTerrainTexture = std::make_shared<TerrainTexture>();
  thisRigidbody = Get<Body>();
  QuorvController = Get<Quorv1_CarControllerV3>();
  TuneController();
  speedDelayDrift = maxspeedDelayDrift;
}

// Divides the controller's values in place, so a second call would weaken them again: an anti-roll
// force of 3000 becomes 2000, then 1333. It needs QuorvController to be set already.
void CarPhysics::TuneController() {
  if (Config::MODE_DRIFT) {
    QuorvController->antiRollFrontHorizontal /= kDriftAntiRollDivisor;
    QuorvController->antiRollRearHorizontal /= kDriftAntiRollDivisor;
    QuorvController->applyCounterSteering = true;
  } else {
    QuorvController->useExhaustFlame = false;
  }
}

void CarPhysics::OnEnable() { SettingsStore::SetInt("DriftPoint", 0); }

void CarPhysics::OnFirstFrame() {
  Quorv1_Customization::SetSmokeColor(*QuorvController, 0, Config::COLORSMOKE);
  Quorv1_Customization::ChangeWheelsFromRes(*QuorvController, Config::TIRE);
  SettingsStore::SetInt("DriftPoint", 0);
}

void CarPhysics::OnPhysicsStep() {
  HoldWhileWaiting();
  // Kept for OnCollisionEnter, which restores them so that knocking a loose object or a traffic
  // car away costs the player no speed.
  currentVel = thisRigidbody->Velocity();
  currentVelAngle = thisRigidbody->AngularVelocity();
}

// Placed and waiting for the player's first input, the car stands still, on a slope too: the touch controls leave its
// handbrake off, and the drivetrain would let it creep.
void CarPhysics::HoldWhileWaiting() {
  const bool isWaiting = Config::Step == Config::stepInGameButNotReady;
  if (isWaiting == m_isHeld) return;
  // m_isHeld stays false here, so the test repeats each step until the car has slowed down. Only
  // speed over the ground counts: a car dropping onto its springs can be held. Release, by
  // contrast, ignores speed.
  if (isWaiting && Length(Flat(thisRigidbody->Velocity())) > kHoldingSpeed) return;
  m_isHeld = isWaiting;
  thisRigidbody->constraints = m_isHeld ? kHeld : Body::kFreezeNone;
}

void CarPhysics::OnFrame() {
  MeasureSpeed();
  const bool isSinking = !thisRigidbody->useGravity;
  // Stands in for gravity while sinking, at a gentle 1 m/s². Frames in which no time passes add no
  // push.
  if (isSinking && Clock::Delta() > 0) thisRigidbody->AddForce(-kUp, ForceMode::Acceleration);
  if (isDrifting) AdvanceDriftGauge();
  if (waitDriftFailed > 0) waitDriftFailed -= Clock::Delta();
  if (Config::MissionStep == Config::mstepInGame) WatchWrongWay();
}

void CarPhysics::MeasureSpeed() {
  const Vec3 velocity = thisRigidbody->Velocity();
  // Only motion along the car's nose counts: sliding at 20 m/s, 60 degrees off its heading, gives
  // a Speed of 10 and a Speed01 of 0.33.
  Speed = Dot(velocity, Object().Forward());
  Speed01 = std::min(std::abs(Speed) / kFullSpeed, 1.f);
  // Speed is signed, so reversing never raises the record, and neither does driving during a
  // mission.
  if (Config::MissionStep == Config::mstepNone) Config::MaxSpeed = std::max(Config::MaxSpeed, Speed);

  // A frame's worth is too little for a float of many kilometres to notice.
  constexpr float kOdometerStep = 10;
  m_uncountedMetres += Length(Flat(velocity)) * Clock::Delta();
  // At 30 m/s and 60 frames a second, a frame adds 0.5 m, so about every twentieth frame moves
  // 0.01 km into the total and starts again from zero.
  if (m_uncountedMetres >= kOdometerStep) Config::DistanceKM += std::exchange(m_uncountedMetres, 0.f) / 1000;
}

void CarPhysics::OnCollisionEnter(const Collision& collision) {
  const SceneObject& other = collision.OtherObject();
  const bool isLoose = other.HasTag("RigidKine");
  if (isLoose || other.HasTag("TrafficCar")) {
    // A kinematic body would stand like a wall; released, it can be knocked away.
    if (const Ref<Body> body = other.Get<Body>()) body->kinematic = false;
    thisRigidbody->SetVelocity(currentVel);
    thisRigidbody->SetAngularVelocity(currentVelAngle);
  }
  // Traffic ends a drift although the car keeps its speed; loose objects and those tagged
  // "DriftOK" do not. DriftEnd starts the cool-down tested here, so a series of knocks within it
  // counts as one failure.
  if (waitDriftFailed <= 0 && !isLoose && !other.HasTag("DriftOK")) DriftEnd(false);
}

// The sign chooses the pedal: 0.6 is gas alone, while -0.4 sets the brake to 0.4 and also reaches
// gasInput as -0.4. Only the brake is limited to 1.
void CarPhysics::InputMotor(float force) {
  QuorvController->gasInput = force;
  QuorvController->brakeInput = force > 0 ? 0 : std::min(-force, 1.f);
}

void CarPhysics::InputSteer(float force) { QuorvController->steerInput = Clamp(force, -1, 1); }

void CarPhysics::InputBreak(float force) { QuorvController->handbrakeInput = force; }

float CarPhysics::GetMaxspeed() const { return QuorvController->maximumBrideSpeed; }

void CarPhysics::SetMaxspeed(float kmh) { QuorvController->maximumBrideSpeed = kmh; }

float CarPhysics::GetRealMaxspeed() const { return QuorvController->maxspeed; }

void CarPhysics::SetRealMaxspeed(float kmh) { QuorvController->maxspeed = kmh; }

// Ends the sinking as well: until gravity is back on, FailedWater ignores any further fall.
void CarPhysics::ResetPhysics() {
  thisRigidbody->drag = PlayerVehicle::kRollingDrag;
  thisRigidbody->angularDrag = kAngularDrag;
  thisRigidbody->useGravity = true;
}

void CarPhysics::FailedWater() {
  Body& body = *thisRigidbody;
  if (!body.useGravity) return;  // already sinking
  body.useGravity = false;
  body.drag = kWaterDrag;
  body.angularDrag = kWaterAngularDrag;
  // Yaw and roll each take a random side, while the pitch has the same sign each time.
  const float yaw = kWaterTumble * float(Utils::nbRandomSens());
  const float roll = kWaterTumble * float(Utils::nbRandomSens());
  body.AddRelativeTorque({kWaterPitch, yaw, roll}, ForceMode::Impulse);
  if (heliSplash) Instantiate(heliSplash, Object().Position());
  Config::failedExplication = "Don't fall in the water !";
  ManageMission::Find()->LostMission();
}

// Reports may be repeated freely. The first wrong one stores the node and starts the countdown,
// and later ones change neither; a right one informs the display only if there was something to
// clear.
void CarPhysics::UpdateWrongWay(bool wrongWay, Vec3 node) {
  if (!wrongWay) {
    if (timeWrongWay > 0 || isWrongWay) ClearWrongWay();
  } else if (!isWrongWay && timeWrongWay <= 0) {
    currentNode = node;
    timeWrongWay = kWrongWayDelay;
  }
}

// The one timer serves both stages: it starts at 1.5, shows the warning at 0 and turns the car
// round at -3, about 4.5 seconds after the first report. It stands still outside mstepInGame.
void CarPhysics::WatchWrongWay() {
  if (timeWrongWay <= 0 && !isWrongWay) return;
  timeWrongWay -= Clock::Delta();
  if (timeWrongWay > 0) return;
  isWrongWay = true;
  driftManager->UpdateWrongWay(true);
  if (timeWrongWay >= -kWrongWayPatience) return;
  Object().LookAt(currentNode);
  // Lifted a metre after the turn, so that the car drops onto the road in its new direction rather
  // than starting inside it.
  Object().Translate(kUp, Space::World);
  ClearWrongWay();
}

void CarPhysics::ClearWrongWay() {
  timeWrongWay = 0;
  isWrongWay = false;
  driftManager->UpdateWrongWay(false);
}

void CarPhysics::UpdateCarDamage(float share) {
  CarDamage = share;
  driftManager->UpdateCarDamage(share);
}

void CarPhysics::NewCarDamage() { GetCarDamageFunc.Raise(); }

void CarPhysics::StartRace() {
  // The node is not read when the direction is right, so an empty one will do.
  UpdateWrongWay(false, {});
  driftManager->StartRace();
  driftPointTotal = 0;
}

void CarPhysics::StopRace() {
  UpdateWrongWay(false, {});
  driftManager->StopRace();
  driftPointTotal = 0;
}

}  // namespace cs
