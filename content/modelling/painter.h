#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/image.h"
#include "engine/ui/font.h"

namespace cs {

/// What a shape is filled with: one colour, or a colour for each point.
class Ink {
 public:
  Ink(Color color) : m_color(color) {}
  explicit Ink(std::function<Color(Vec2 point)> pattern) : m_pattern(std::move(pattern)) {}

  static Ink Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor);
  static Ink Radial(Vec2 center, float radius, Color inner, Color outer);
  /// Takes paint away and leaves the picture see-through.
  static Ink Eraser();

  /// Lays this ink over a pixel that it covers by 0..1.
  void Apply(Color32& pixel, Vec2 point, float coverage) const;

 private:
  Color m_color;
  std::function<Color(Vec2)> m_pattern;
  bool m_erases = false;
};

/// Draws anti-aliased shapes on an image, in pixels from the bottom left. Angles are degrees, anticlockwise from +X.
///
///     Painter sign(128, 128);
///     sign.Circle({64, 64}, 60, palette::kRed).Circle({64, 64}, 46, kWhite).Text("50", {64, 64}, 56, kBlack);
///     return Texture::FromImage(sign.Take());
class Painter {
 public:
  Painter(int width, int height, Color background = kClear) : m_image(width, height, background) {}
  explicit Painter(Image image) : m_image(std::move(image)) {}

  Painter& Fill(const Ink& ink);
  Painter& Box(Rect rect, const Ink& ink, float cornerRadius = 0);
  /// The outline lies inside the rectangle.
  Painter& BoxOutline(Rect rect, float width, const Ink& ink, float cornerRadius = 0);
  Painter& Circle(Vec2 center, float radius, const Ink& ink);
  Painter& Ring(Vec2 center, float radius, float width, const Ink& ink);
  Painter& Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width, const Ink& ink);
  /// Lines have round ends and joints.
  Painter& Line(Vec2 from, Vec2 to, float width, const Ink& ink);
  Painter& Polyline(const std::vector<Vec2>& points, float width, const Ink& ink);
  Painter& Polygon(const std::vector<Vec2>& corners, const Ink& ink);
  /// Any shape within `bounds`, given as the distance to its edge, negative inside.
  Painter& Shape(Rect bounds, const std::function<float(Vec2 point)>& distance, const Ink& ink);
  /// `align` names the point of the text that lies at `anchor`.
  Painter& Text(std::string_view text, Vec2 anchor, float pixelSize, const Ink& ink, Font font = Font::Bold,
                Align align = Align::Center);
  /// Lays another picture over this one, unscaled.
  Painter& Stamp(const Image& picture, Vec2 bottomLeft);

  Vec2 Size() const { return {m_image.width, m_image.height}; }
  /// Hands over the picture and leaves the painter empty.
  Image Take();

 private:
  static constexpr float kFeather = 1;  // pixels over which an edge fades

  void ForPixels(Rect area, const std::function<void(Color32& pixel, Vec2 point)>& visit);
  float Coverage(float distance) const { return Clamp01(0.5f - distance / kFeather); }

  Image m_image;
};

}  // namespace cs
