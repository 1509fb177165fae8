/*
 * Calls functions with a progress from 0 to 1 over time, on behalf of a target. The helpers wrap
 * their start and end values in such a function and hand it to Tween, which appends it to one
 * shared list that AdvanceTweens walks. Finishing or stopping a tween only empties its target;
 * entries are erased after the walk, so callbacks may start and stop tweens freely.
 */
#include "engine/animation/tween.h"

#include <list>

#include "engine/scene/run_state.h"

namespace cs {
namespace {

struct RunningTween {
  Ref<Tracked> target;  // empty once it is over
  float seconds;
  std::function<void(float)> apply;
  TweenOptions options;
  float elapsed = 0;
};
RunState<std::list<RunningTween>> tweens;

// Four parabolas that meet at 1, with low points of 0.75, 0.9375 and 0.984375 between the bounces.
// The last one reaches 1 again at t = 1, since 7.5625 * (0.125 / 2.75)² is 0.015625.
float Bounce(float t) {
  constexpr float kFall = 7.5625f, kSpan = 2.75f;
  if (t < 1 / kSpan) return kFall * t * t;
  if (t < 2 / kSpan) return kFall * Square(t - 1.5f / kSpan) + 0.75f;
  if (t < 2.5f / kSpan) return kFall * Square(t - 2.25f / kSpan) + 0.9375f;
  return kFall * Square(t - 2.625f / kSpan) + 0.984375f;
}

void Advance(RunningTween& tween) {
  tween.elapsed += tween.options.unscaled ? Clock::UnscaledDelta() : Clock::Delta();
  const float played = tween.elapsed - tween.options.delay;
  if (played < 0) return;
  // With a delay of 0.5, an elapsed time of 0.75 counts as 0.25 played. A duration of zero is done
  // at once and never reaches the division below.
  const bool done = played >= tween.seconds;
  const auto* owner = dynamic_cast<Component*>(tween.target.Pointer());
  // Emptied before the calls but after the owner is read. The last call gets exactly 1, whatever
  // the ease, and onDone follows it.
  if (done) tween.target = nullptr;
  Guarded(owner, [&] {
    tween.apply(done ? 1 : Eased(tween.options.ease, played / tween.seconds));
    if (done && tween.options.onDone) tween.options.onDone();
  });
}

}  // namespace

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - Square(1 - t);
    case Ease::InOut:
      return SmoothStep(0, 1, t);
    case Ease::OutBack:
      // Rises to about 1.1 near t = 0.58 before settling at 1, so the functions must cope with
      // values above 1.
      return 1 + Square(t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
    case Ease::OutBounce:
      return Bounce(t);
  }
  return t;
}

void Tween(Tracked& target, float seconds, std::function<void(float)> apply, TweenOptions options) {
  tweens->push_back({target, seconds, std::move(apply), std::move(options)});
}

void TweenValue(Tracked& target, float from, float to, float seconds, std::function<void(float)> apply,
                TweenOptions options) {
  Tween(
      target, seconds, [=](float t) { apply(std::lerp(from, to, t)); }, std::move(options));
}

void TweenCount(Tracked& target, int from, int to, float seconds, std::function<void(int)> apply,
                TweenOptions options) {
  // Taking the difference as double avoids an integer overflow between distant ends, and the
  // saturating sum holds when an ease overshoots. From 0 to 10, t = 0.25 gives 2.5, rounded to 3.
  const auto count = [=](float t) { apply(SaturatingAdd(from, std::llround((double(to) - from) * t))); };
  Tween(target, seconds, count, std::move(options));
}

void TweenRotation(SceneObject& object, Quat to, float seconds, TweenOptions options) {
  // The start is read now, not when a delay has passed, so a turn made during the delay is
  // overwritten.
  const auto turn = [&object, from = object.Rotation(), to](float t) { object.SetRotation(Slerp(from, to, t)); };
  Tween(object, seconds, turn, std::move(options));
}

void TweenScale(SceneObject& object, Vec3 to, float seconds, TweenOptions options) {
  const auto scale = [&object, from = object.LocalScale(), to](float t) {
    object.SetLocalScale(glm::mix(from, to, t));
  };
  Tween(object, seconds, scale, std::move(options));
}

// A stopped tween stays at its present value, without a last call or onDone, unless it is already
// in its final call.
void StopTweens(const Tracked& target) {
  for (RunningTween& tween : *tweens) {
    if (tween.target == &target) tween.target = nullptr;
  }
}

void AdvanceTweens() {
  std::size_t started = tweens->size();  // those begun from here on wait for the next frame
  // Appending to a list leaves the iterator valid, and nothing is erased during the walk, so the
  // count holds. The target is checked at each entry because an earlier callback may have stopped
  // it.
  for (auto tween = tweens->begin(); started > 0; ++tween, --started) {
    if (tween->target) Advance(*tween);
  }
  tweens->remove_if([](const RunningTween& tween) { return !tween.target; });
}

}  // namespace cs
