/*
 * Turns axes and buttons, touches or the AI into throttle, rudder and brake values, then ticks the
 * car's optimizer parts, so they see this frame's input. An AI car asks ShipAI, which steers from
 * waypoint to waypoint. The parts are gathered once, on the first frame, so one added later is not
 * ticked.
 */
#include "game/race/car/player_input.h"

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/platform.h"
#include "engine/ui/controls.h"
#include "game/race/car/track_path.h"
#include "game/race/car/update_optimizer.h"
#include "game/race/car/vehicle_movement.h"

namespace cs {
namespace {

constexpr float kTiltSteering = 1.5f;
constexpr float kAIRudder = 2;

}  // namespace

void PlayerInput::OnFirstFrame() {
  essentioalComponents.clear();
  Object().ForEach<IUpdateOptimizer>([this](IUpdateOptimizer& part) { essentioalComponents.push_back(&part); });
  shipAI = Get<ShipAI>();
  movement = Get<VehicleMovement>();
  isAI = bool(shipAI);
}

// Without a ShipAI on the car, OnFrame still falls back to the player's input.
void PlayerInput::EnableAI() {
  shipAI = Get<ShipAI>();
  isAI = true;
}

void PlayerInput::OnFrame() {
  if (isAI && shipAI) {
    AIInput();
  } else {
    ReadPlayer();
  }
  for (IUpdateOptimizer* part : essentioalComponents) part->Tick();
}

void PlayerInput::OnPhysicsStep() {
  for (IUpdateOptimizer* part : essentioalComponents) part->FixedTick();
}

void PlayerInput::AIInput() {
  // The AI's first frame may still be ahead of it when it is handed the car.
  shipAI->Tick(Clock::Delta());
  thruster = shipAI->v;
  rudder = kAIRudder * shipAI->h;
  braking = shipAI->brake;
}

void PlayerInput::ReadPlayer() {
  if (Platform::IsAndroid()) {
    ReadTouch();
    return;
  }
  thruster = Input::AxisRaw(verticalAxisName);
  rudder = Input::Axis(horizontalAxisName);
  braking = Input::Axis(brakeName) != 0;
  nosInput = Input::WasButtonPressed(nosInputName);
}

// Throttle is full by default. A finger on the left half brakes, and lifting one on the right half
// asks for NOS if the car is grounded and has some left.
void PlayerInput::ReadTouch() {
  thruster = 1;
  braking = false;
  nosInput = false;
  rudder = Input::Acceleration().x * kTiltSteering;
  const float half = float(Screen::Width()) / 2;
  for (const Touch& touch : Input::Touches()) {
    if (IsTouchOnControl(touch.id)) continue;  // the pause button and the like
    if (touch.position.x < half) {
      braking = true;
    } else if ((touch.phase == Touch::Phase::Ended) && movement && movement->nosAmount > 0 && movement->isOnGround &&
               thruster == 1) {
      nosInput = true;
    }
  }
  if (!braking || !movement) {
    // Lifting the finger restarts the wait, so the next press brakes first instead of reversing at
    // once.
    m_brakeHeldStopped = 0;
    return;
  }
  // Once backing up, the car goes on doing so until the finger is lifted.
  if (m_brakeHeldStopped > 0 || std::abs(movement->speed) < kStoppedSpeed) m_brakeHeldStopped += Clock::Delta();
  if (m_brakeHeldStopped > kReverseAfter) {
    thruster = -1;
    braking = false;
  }
}

void ShipAI::OnFirstFrame() {
  movement = Get<VehicleMovement>();
  if (movement) movement->driveForce += float(Random::Shared().Int(-10, 10));
  currentWaypoint = 1;
}

void ShipAI::Tick(float) {
  if (!wayPointGroup || wayPointGroup->waypointList.empty()) {
    v = 0;
    h = 0;
    brake = true;
    return;
  }
  const auto& points = wayPointGroup->waypointList;
  const int count = int(points.size());
  // Keeps the starting index of 1 valid for a list with a single point: 1 % 1 is 0.
  currentWaypoint %= count;
  // The sideways shift is drawn anew on each call, so the aim wavers, and so does the distance
  // tested below.
  const Vec3 offset = points[currentWaypoint] + kRight * float(Random::Shared().Int(-10, 10)) - Object().Position();
  // It steers at this point still on the frame that it moves on.
  if (Length(offset) <= kReachedDistance) currentWaypoint = (currentWaypoint + kSkipAhead) % count;
  const Vec3 local = Normalized(Object().DirectionToLocal(offset));
  // The forward part serves as throttle: 1 straight ahead, negative for a point behind. At 45
  // degrees to the right v is 0.71 and h 0.79 radians, which AIInput doubles to a rudder of 1.57.
  v = local.z;
  h = std::atan2(local.x, local.z);
  brake = std::abs(h) > kBrakeAngle;
}

}  // namespace cs
