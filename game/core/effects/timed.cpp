/*
 * Hides objects after a delay and fades a picture in over 0.625 seconds.
 */
#include "game/core/effects/timed.h"

#include "engine/ui/graphics.h"

namespace cs {

void AutoDesactive::SetAutoDesactivate(float seconds) {
  // Drops the earlier countdown; otherwise it could hide the object before the new delay ends.
  CancelCalls();
  After(seconds, &AutoDesactive::Desactive);
}

void autoEnableFalse::OnEnable() {
  After(1, [this] { Object().SetActive(false); });
}

void FadeIn::OnFrame() {
  constexpr float kFadeSpeed = 1.6f;
  if (count >= 1) return;
  count = std::min(count + kFadeSpeed * Clock::Delta(), 1.f);
  img->color = kBlack.WithAlpha(count);
}

}  // namespace cs
