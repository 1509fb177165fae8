#pragma once

#include <cstdint>

namespace cs {

/// The state behind Clock. Internal to the engine.
struct Timeline {
  static constexpr float kDefaultStep = 0.02f;
  static constexpr float kLongestFrame = 0.1f;  // a stall must not snowball into ever more physics steps

  double now = 0, unscaledNow = 0, sceneStart = 0;
  float delta = 0, unscaledDelta = 0;
  float scale = 1;
  float step = kDefaultStep;
  double unstepped = 0;  // scaled time that physics has yet to cover
  bool inPhysicsStep = false;
  std::int64_t frame = 0;

  static Timeline& Get();

  void BeginScene();
  void BeginFrame(float seconds);
  bool IsStepDue() const;
  /// How far this frame lies between the last step and the next.
  float StepFraction() const { return float(unstepped / step); }
};

}  // namespace cs
