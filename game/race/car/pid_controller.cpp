/*
 * Computes one PID step; the error's sum and last value carry over between calls, so each
 * controlled value needs its own controller.
 */
#include "game/race/car/pid_controller.h"

#include "engine/math/math.h"
#include "engine/scene/clock.h"

namespace cs {

float PIDController::Seek(float seekValue, float currentValue) {
  const float step = Clock::PhysicsStep();
  const float error = seekValue - currentValue;
  integral += error * step;
  const float derivative = (error - lastProportional) / step;
  lastProportional = error;
  // On a fresh controller, an error of 0.5 at a step of 0.02 gives about 5.4, clamped to 1.
  return Clamp(pCoeff * error + iCoeff * integral + dCoeff * derivative, minimum, maximum);
}

}  // namespace cs
