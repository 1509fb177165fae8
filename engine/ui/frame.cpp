/*
 * Works out the screen bounds of a turned frame, a frame's scaled or turned copy, and the overlap
 * of two rectangles.
 */
#include "engine/ui/frame.h"

namespace cs {

Rect UiFrame::Bounds() const {
  const Vec2 reach = glm::abs(axes[0] * size.x) + glm::abs(axes[1] * size.y);
  const Vec2 corner = Middle() - reach / 2.f;
  return {corner.x, corner.y, reach.x, reach.y};
}

UiFrame UiFrame::Transformed(Vec2 pivot, Vec2 scale, float degrees) const {
  // Returning the frame untouched keeps its axes exact, since IsPlain compares them without
  // tolerance.
  if (scale == Vec2(1) && degrees == 0) return *this;
  const float cosine = std::cos(degrees * kDegToRad), sine = std::sin(degrees * kDegToRad);
  const glm::mat2 newAxes = axes * glm::mat2(Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y);
  // The origin moves so that the pivot stays at the same pixel.
  return {size, ToScreen(pivot) - newAxes * pivot, newAxes, pixelsPerUnit};
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 low = glm::max(a.Min(), b.Min());
  const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - low, Vec2(0));
  return {low.x, low.y, size.x, size.y};
}

}  // namespace cs
