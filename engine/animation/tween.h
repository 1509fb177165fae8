#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace cs {

enum class Ease { Linear, In, Out, InOut, OutBack, OutBounce };
float Eased(Ease ease, float t);

struct TweenOptions {
  Ease ease = Ease::Out;
  float delay = 0;
  bool unscaled = false;
  std::function<void()> onDone{};
};

/// Calls `apply` each frame with the eased progress, ending on exactly 1. The tween dies with its target.
void Tween(Tracked& target, float seconds, std::function<void(float)> apply, TweenOptions options = {});
void TweenValue(Tracked& target, float from, float to, float seconds, std::function<void(float)> apply,
                TweenOptions options = {});
/// A count-up that ends on exactly `to`.
void TweenCount(Tracked& target, int from, int to, float seconds, std::function<void(int)> apply,
                TweenOptions options = {});
void TweenRotation(SceneObject& object, Quat to, float seconds, TweenOptions options = {});
void TweenScale(SceneObject& object, Vec3 to, float seconds, TweenOptions options = {});
void StopTweens(const Tracked& target);

/// For the engine.
void AdvanceTweens();

}  // namespace cs
