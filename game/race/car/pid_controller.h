#pragma once

namespace cs {

/// Holds a value at a target; the hover height's spring.
struct PIDController {
  float pCoeff = 0.8f;
  float iCoeff = 0.0002f;
  float dCoeff = 0.2f;
  float minimum = -1;
  float maximum = 1;
  float integral = 0;
  float lastProportional = 0;

  /// The clamped output for one physics step.
  float Seek(float seekValue, float currentValue);
};

}  // namespace cs
