#pragma once

#include "engine/math/shapes.h"

namespace cs {

/// A rectangle on the screen, perhaps scaled and turned. Local points count in units from its bottom left.
struct UiFrame {
  Vec2 size{};
  Vec2 origin{};  // pixels
  glm::mat2 axes{1};
  float pixelsPerUnit = 1;  // the canvas's, without any object's scale

  Vec2 ToScreen(Vec2 local) const { return origin + axes * local; }
  Vec2 ToLocal(Vec2 pixels) const { return glm::inverse(axes) * (pixels - origin); }
  Vec2 Middle() const { return ToScreen(size / 2.f); }
  bool Contains(Vec2 pixels) const { return Rect{0, 0, size.x, size.y}.Contains(ToLocal(pixels)); }
  /// Neither scaled nor turned, so that it can be snapped to pixels.
  bool IsPlain() const { return axes == glm::mat2(pixelsPerUnit); }
  Rect Bounds() const;

  UiFrame Inner(const Rect& local) const { return {local.Size(), ToScreen(local.Min()), axes, pixelsPerUnit}; }
  /// Scaled, then turned anticlockwise, about a local point.
  UiFrame Transformed(Vec2 pivot, Vec2 scale, float degrees = 0) const;
};

/// Has no area when they do not meet.
Rect Intersection(const Rect& a, const Rect& b);
inline bool HasArea(const Rect& rect) { return rect.width > 0 && rect.height > 0; }

}  // namespace cs
