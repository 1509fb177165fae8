/*
 * Moves a rectangle with tweens as it is enabled and disabled, and fades a list's buttons when its
 * scroll view reports a change.
 */
#include "game/frontend/menu/selection_effects.h"

#include "engine/platform/log.h"

namespace cs {

void DOMove::SlideTo(Vec2 target) {
  if (!rect) return;
  // Disabling may come midway through the enabling slide. Stopping that one first keeps two tweens
  // from pulling at the same position.
  StopTweens(*rect);
  const auto slide = [&moved = *rect, from = rect->position, target](float progress) {
    moved.position = from + (target - from) * progress;
  };
  Tween(*rect, duration, slide, {.ease = easeType, .delay = delay, .unscaled = IgnorTimeScele});
}

void ScrollDriftImages::OnScrolled(Vec2 position) {
  constexpr float kBeyondTheEnd = 2;
  const std::string value = Concat("(", FormatFixed(position.x, 2), ", ", FormatFixed(position.y, 2), ")");
  Log::Info(value);
  if (position.x > kBeyondTheEnd) {
    Log::Info(value);
    currentImage = 0;
    return;
  }
  for (const Ref<UiButton>& button : BtnImages) button->Get<UiImage>()->color.a = 0.5f;
}

}  // namespace cs
