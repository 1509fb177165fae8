/*
 * Keeps one timeline that BeginFrame advances and the Clock functions read or tune.
 */
#include "engine/scene/clock.h"

#include "engine/math/math.h"
#include "engine/scene/timeline.h"

namespace cs {
namespace {

Timeline timeline;

}  // namespace

Timeline& Timeline::Get() { return timeline; }

void Timeline::BeginScene() {
  scale = 1;
  step = kDefaultStep;
  unstepped = 0;
  sceneStart = now;
}

void Timeline::BeginFrame(float seconds) {
  // Clamping makes a long hitch slow the game down instead of letting it leap. Scaled time is
  // derived from this, so a scale of 0 freezes `now` while `unscaledNow` runs on.
  unscaledDelta = Clamp(seconds, 0, kLongestFrame);
  delta = unscaledDelta * scale;
  unscaledNow += unscaledDelta;
  now += delta;
  unstepped += delta;
  ++frame;
}

// The slack absorbs rounding in the sum: with a step of 0.02, 0.0199995 already counts as due.
bool Timeline::IsStepDue() const { return unstepped >= step - 1e-6; }

float Clock::Delta() { return timeline.inPhysicsStep ? timeline.step : timeline.delta; }
float Clock::UnscaledDelta() { return timeline.unscaledDelta; }
float Clock::Now() { return float(timeline.now); }
float Clock::UnscaledNow() { return float(timeline.unscaledNow); }
float Clock::SceneTime() { return float(timeline.now - timeline.sceneStart); }
float Clock::Scale() { return timeline.scale; }
void Clock::SetScale(float scale) { timeline.scale = Clamp(scale, 0, 100); }
float Clock::PhysicsStep() { return timeline.step; }
void Clock::SetPhysicsStep(float seconds) { timeline.step = Clamp(seconds, 0.001f, 1); }

}  // namespace cs
