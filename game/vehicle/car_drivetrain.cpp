/*
 * Computes engine speed, gear, clutch, turbo and boost from the pedals and the wheels' speed.
 * TorqueCurve lays out the gear tables that the other methods index. UpdateEngineSpeed then aims
 * the engine at a load made of throttle, idle and wheel speed, weighted by the clutch opening of
 * the step before. Gear changes run as a routine over several steps, during which changingGear
 * cuts the throttle and opens the clutch. RevLimiter closes the loop by setting cutGas, which
 * _gasInput obeys from then on.
 */
#include "engine/platform/log.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/wheels/wheel_collider.h"

namespace cs {
namespace {

constexpr float kStartSeconds = 1;
constexpr float kOverRev = 1.1f;         // the engine, and the top gear, reach this far past their rating
constexpr float kRevCut = 1.05f;         // of the red line
constexpr float kRpmPerInertia = 100;    // a step
constexpr float kDownShiftShare = 0.8f;  // of the lower gear's up-shift speed
constexpr float kReverseBrake = 0.9f;    // the brake pedal selects reverse beyond it
constexpr float kRolling = 1;            // m/s
constexpr float kCrawling = 5;           // km/h
constexpr float kClutchRate = 5;         // a second
constexpr float kLaunched = 0.25f;       // of the launch measure
constexpr float kTurboRate = 10;         // a second
constexpr float kTurboSteepness = 10;    // the power that keeps the turbo quiet below full load
constexpr float kBurnBoost = 1.5f;       // boostInput beyond which the reserve burns
constexpr float kBurnGas = 0.8f;         // the throttle that it takes
constexpr float kRefillDelay = 3;        // seconds
constexpr float kRefillSlowness = 1.5f;  // against burning

// Pulls hardest at a fifth of the gear's speed and fades to nothing at its end. With the default
// values the gear ends at 40.3 km/h, so the peak lies near 8 km/h.
Curve FirstGearCurve(float topSpeed) { return Curve::Linear({{0, 2}, {topSpeed / 5, 2.5f}, {topSpeed, 0}}); }

/// A gear that spans the shares `from`..`to` of the car's top speed. Far beyond them the engine brakes.
Curve HigherGearCurve(float maxspeed, float from, float to) {
  // Second of six gears at 220 km/h spans 1/6 to 1/3: the factor is 0.68 at rest, 0.92 at 27.5
  // km/h, 0.05 at 91.7 and -3 at 146.7.
  return Curve::Linear({
      {0, Lerp(1, 0.05f, to)},
      {maxspeed * 0.75f * from, Lerp(1, 0.5f, from)},
      {maxspeed * 1.25f * to, 0.05f},
      {maxspeed * 2 * to, -3},
  });
}

float MeanSpeed(const Quorv1_WheelCollider& left, const Quorv1_WheelCollider& right) {
  return (left.wheelRPMToSpeed + right.wheelRPMToSpeed) / 2;
}

}  // namespace

void Quorv1_CarControllerV3::StartEngine() { Start(StartEngineDelayed()); }

Routine Quorv1_CarControllerV3::StartEngineDelayed() {
  engineRunning = false;
  PlayStartSound();
  co_await Wait(kStartSeconds);
  engineRunning = true;
  // Fuel arrives only now, so until then _gasInput returns 0 and the engine speed stays down.
  fuelInput = 1;
}

void Quorv1_CarControllerV3::KillEngine() {
  engineRunning = false;
  // Without fuel the target speed drops to 0 at the next step, and engineRPM sinks after it
  // gradually.
  fuelInput = 0;
}

void Quorv1_CarControllerV3::KillOrStartEngine() {
  if (engineRunning) {
    KillEngine();
  } else {
    StartEngine();
  }
}

void Quorv1_CarControllerV3::TorqueCurve() {
  if (totalGears <= 0) {
    Log::Error("You are trying to set your vehicle gear to 0 or below! Why you trying to do this???");
    // At least one gear is needed for the division below and for front() in BuildTorqueCurves.
    totalGears = 1;
  }
  maxSpeedForGear.resize(totalGears);
  // One entry fewer than there are gears, since the top gear has nothing to shift up to.
  targetSpeedForGear.resize(totalGears - 1);
  for (int gear = 0; gear < totalGears; ++gear) {
    const float share = float(gear + 1) / float(totalGears);
    maxSpeedForGear[gear] = maxspeed * kOverRev * share;
    if (autoGenerateTargetSpeedsForChangingGear && gear < totalGears - 1) {
      // With the default 220 km/h, six gears and 0.85, first gear shifts at 31.2 km/h, below its
      // limit of 40.3.
      targetSpeedForGear[gear] = maxspeed * Clamp01(gearShiftingThreshold) * share;
    }
  }

  // Rebuilding puts the car back in first gear, so doing it at each step would never let it shift
  // up.
  const bool outdated = maxspeed != orgMaxSpeed || gearShiftingThreshold != orgGearShiftingThreshold ||
                        std::ssize(engineTorqueCurve) != totalGears;
  if (autoGenerateGearCurves && outdated) BuildTorqueCurves();
}

void Quorv1_CarControllerV3::BuildTorqueCurves() {
  engineTorqueCurve = {FirstGearCurve(maxSpeedForGear.front())};
  const auto gears = float(totalGears);
  for (int gear = 1; gear < totalGears; ++gear) {
    engineTorqueCurve.push_back(HigherGearCurve(maxspeed, float(gear) / gears, float(gear + 1) / gears));
  }
  currentGear = 0;
  orgMaxSpeed = maxspeed;
  orgGearShiftingThreshold = gearShiftingThreshold;
}

void Quorv1_CarControllerV3::UpdateEngineSpeed() {
  const float wheelSpeed = _wheelTypeChoise == WheelType::FWD
                               ? MeanSpeed(*FrontLeftWheelCollider, *FrontRightWheelCollider)
                               : MeanSpeed(*RearLeftWheelCollider, *RearRightWheelCollider);
  // The direction turns backward wheel speed into a positive share, so the engine revs in reverse
  // as well.
  const float shareOfGear = wheelSpeed * float(direction) / maxSpeedForGear.at(currentGear);
  // An open clutch lets the throttle rev the engine freely; an engaged one ties it to the wheels.
  // At clutchInput 0 and half the gear's speed the load is 0.5, which aims at 3850 of 7700 rpm.
  const float load = Clamp01(_gasInput() * clutchInput + idleInput + Clamp01((1 - clutchInput) * shareOfGear));
  const float topRpm = maxEngineRPM * kOverRev;
  rawEngineRPM = Clamp(MoveTowards(rawEngineRPM, topRpm * load, engineInertia * kRpmPerInertia), 0, topRpm) * fuelInput;

  // The needle follows more quickly the faster the engine turns, from 5 to 50 a second and a
  // little beyond.
  const float followRate = Lerp(5, 50, rawEngineRPM / maxEngineRPM);
  engineRPM = Lerp(engineRPM, rawEngineRPM, followRate * Clock::Delta());
}

// Without autoReverse the driver has to let go of the brake below 5 km/h before pressing it again
// selects reverse. Braking from speed withdraws the permission, and in between it keeps its last
// value, so one long press only stops the car.
void Quorv1_CarControllerV3::UpdateReversePermission() {
  if (autoReverse() || (_brakeInput() < kPressed && speed < kCrawling)) {
    canGoReverseNow = true;
  } else if (_brakeInput() > 0 && ForwardSpeed() > kRolling) {
    canGoReverseNow = false;
  }
}

void Quorv1_CarControllerV3::Gearbox() {
  if (!changingGear && !AIController && IsFullyAutomatic()) SelectDirection();
  // The flag is tested again so that a change begun by SelectDirection is not joined by a second
  // one.
  if (!changingGear && automaticGear()) ShiftBySpeed();
  ReversingSound();
}

void Quorv1_CarControllerV3::SelectDirection() {
  if (direction == 1) {
    if (brakeInput > kReverseBrake && canGoReverseNow && ForwardSpeed() < kRolling) Start(ChangingGear(kReverse));
  } else if (brakeInput < kPressed && ForwardSpeed() > -kRolling) {
    Start(ChangingGear(0));
  }
}

void Quorv1_CarControllerV3::ShiftBySpeed() {
  const bool reversing = direction == -1;
  const bool tooFast = currentGear < totalGears - 1 && speed >= targetSpeedForGear[currentGear];
  // Shifting down waits for 80% of the speed that shifted up: 24.9 against 31.2 km/h for the
  // default first gear. The gap stops the gearbox from hunting between two gears.
  const bool tooSlow = currentGear > 0 && speed < kDownShiftShare * targetSpeedForGear[currentGear - 1];
  // ChangingGear sets the direction forward for any gear but kReverse, so wheels that turn
  // backwards must not trigger a shift up.
  if (tooFast && FrontLeftWheelCollider->wheelCollider().Rpm() > 0 && !(reversing && semiAutomaticGear)) {
    Start(ChangingGear(currentGear + 1));
  } else if (tooSlow && !reversing) {
    Start(ChangingGear(currentGear - 1));
  }
}

void Quorv1_CarControllerV3::ShiftUp() {
  // From reverse, which is also gear 0, the next gear up is first rather than second.
  if (currentGear < totalGears - 1 && !changingGear) Start(ChangingGear(direction == -1 ? 0 : currentGear + 1));
}

// From first gear this asks for -1, which is kReverse.
void Quorv1_CarControllerV3::ShiftDown() { Start(ChangingGear(currentGear - 1)); }

Routine Quorv1_CarControllerV3::ChangingGear(int gear) {
  changingGear = true;
  if (QuorvSettings().useTelemetry) Log::Info("Shifted to: ", gear);
  PlayShiftSound();
  co_await Wait(gearShiftingDelay);
  // Reverse has no entry of its own in the gear tables, so -1 becomes index 0 and only the
  // direction tells it apart.
  currentGear = std::clamp(gear, 0, std::max(totalGears - 1, 0));
  direction = gear == kReverse ? -1 : 1;
  changingGear = false;
}

void Quorv1_CarControllerV3::Clutch() {
  // Adds load while the engine is below its minimum: at 600 of 1000 rpm it is 0.4, which the next
  // UpdateEngineSpeed takes in.
  idleInput = engineRunning ? 1 - Clamp01(engineRPM / minEngineRPM) : 0;
  const float whileShifting = changingGear ? 1 : 0;
  clutchInput = Lerp(clutchInput, currentGear > 0 ? whileShifting : FirstGearClutch(), kClutchRate * Clock::Delta());
  // Opens at once instead of easing. When the cause ends, the line above closes the clutch
  // gradually from 1.
  if (cutGas || handbrakeInput >= kPressed || NGear) clutchInput = 1;
  clutchInput = Clamp01(clutchInput);
}

/// Open until the throttle has been held for a moment, then slipping less and less as the car gathers speed.
float Quorv1_CarControllerV3::FirstGearClutch() const {
  if (useClutchMarginAtFirstGear && launched < kLaunched) return 1;
  // A car with a single gear has no shift speed, so its top speed stands in.
  const float shiftSpeed = targetSpeedForGear.empty() ? maxspeed : targetSpeedForGear.front();
  const float progress = InverseLerp(0, shiftSpeed, MeanSpeed(*RearLeftWheelCollider, *RearRightWheelCollider));
  // Half throttle at half the shift speed gives 0.5625 with the default clutchInertia. Without
  // throttle the clutch stays open, so the engine can idle at a standstill.
  return Lerp(1, Lerp(clutchInertia, 0, progress), _gasInput());
}

// Cuts at 7350 rpm and releases below 7000 with the default red line. Between the two cutGas keeps
// its value, so it does not flicker at one threshold.
void Quorv1_CarControllerV3::RevLimiter() {
  if (useRevLimiter && engineRPM >= maxEngineRPM * kRevCut) {
    cutGas = true;
  } else if (engineRPM < maxEngineRPM) {
    cutGas = false;
  }
}

void Quorv1_CarControllerV3::Turbo() {
  // Throttle or engine speed alone can bring full pressure, but only near its limit: 0.9 to the
  // tenth power is 0.35, while 0.5 gives about 0.001.
  const float load = std::pow(_gasInput(), kTurboSteepness) + std::pow(engineRPM / maxEngineRPM, kTurboSteepness);
  turboBoost = Lerp(turboBoost, kFullTurbo * Clamp01(load), kTurboRate * Clock::Delta());
  CreateBoostSounds();
  TurboSound();
}

void Quorv1_CarControllerV3::Nitrous() {
  // NOSSound is used below without a check, so it has to exist by here.
  CreateBoostSounds();
  const float step = Clock::Delta();
  if (boostInput > kBurnBoost && _gasInput() >= kBurnGas && NoS > kEmptyReserve) {
    // At the default 25 a second, a full reserve lasts 3.8 seconds until it is down to 5.
    NoS -= NoSConsumption * step;
    NoSRegenerateTime = 0;
    if (!NOSSound->IsPlaying()) NOSSound->Play();
    return;
  }

  // Refills at 16.7 a second once three seconds have passed without burning, so short taps keep
  // postponing it.
  if (NoS < kFullReserve && NoSRegenerateTime > kRefillDelay) NoS += NoSConsumption / kRefillSlowness * step;
  NoSRegenerateTime += step;
  // The sound still playing marks the first step after burning, so the blow-off is heard once.
  if (NOSSound->IsPlaying()) {
    NOSSound->Stop();
    PlayBlowOff();
  }
}

}  // namespace cs
