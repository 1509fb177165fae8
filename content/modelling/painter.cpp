/*
 * Paints shapes by measuring distance: a shape supplies a function from a pixel's centre to its
 * edge, Shape turns the result into coverage, and Ink::Apply blends the ink by that amount.
 * ForPixels clips the area to the image, so shapes may hang over the border. Fill, Stamp and
 * Polyline go to ForPixels directly. Calls paint over earlier ones in m_image until Take moves it
 * out.
 */
#include "content/modelling/painter.h"

#include <unordered_map>
#include <utility>

#include "content/modelling/polygons.h"

namespace cs {
namespace {

Rect Grown(Rect rect, float margin) {
  return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

// Needs at least one point to start from; Polygon returns early for none.
Rect Around(const std::vector<Vec2>& points) {
  Vec2 low = points.front(), high = low;
  for (const Vec2& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

float DistanceToBox(Vec2 point, Rect rect, float cornerRadius) {
  // Measures from a box shrunk by the radius, then takes the radius off again. On a 10 by 10 box
  // with radius 2, the sharp corner gives (2, 2), so it lies 2.83 - 2 = 0.83 outside.
  const Vec2 beyond = glm::abs(point - rect.Center()) - rect.Size() / 2.f + cornerRadius;
  return Length(glm::max(beyond, Vec2())) + std::min(std::max(beyond.x, beyond.y), 0.f) - cornerRadius;
}

}  // namespace

Ink Ink::Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
  // Scaled so that the dot product is 0 at `from` and 1 at `to`, which must differ: from (0, 0) to
  // (4, 0), a point at x = 1 gets 0.25.
  const Vec2 slope = (to - from) / LengthSquared(to - from);
  return Ink([=](Vec2 point) { return Lerp(fromColor, toColor, Dot(point - from, slope)); });
}

Ink Ink::Radial(Vec2 center, float radius, Color inner, Color outer) {
  return Ink([=](Vec2 point) { return Lerp(inner, outer, Distance(point, center) / radius); });
}

Ink Ink::Eraser() {
  Ink eraser(kClear);
  eraser.m_erases = true;
  return eraser;
}

void Ink::Apply(Color32& pixel, Vec2 point, float coverage) const {
  const Color below = pixel.ToColor();
  if (m_erases) {
    // Keeps the colour and scales the alpha alone: 0.8 erased by a quarter leaves 0.6.
    pixel = below.WithAlpha(below.a * (1 - coverage));
    return;
  }
  const Color ink = m_pattern ? m_pattern(point) : m_color;
  const float opacity = ink.a * coverage;
  // The ink hides part of what lies below: opacity 0.5 over alpha 0.5 gives 0.75, of which the
  // ink's share of the colour is 0.5 / 0.75.
  const float total = opacity + below.a * (1 - opacity);
  // A pixel that stays clear still takes the ink's colour, so that filtering leaves no dark fringe.
  pixel = Lerp(below, ink, total > 0 ? opacity / total : 1).WithAlpha(total);
}

// The far edge is inclusive: an area from 0 with width 4 visits columns 0 to 4. Callers that want
// an exact pixel count pass one less.
void Painter::ForPixels(Rect area, const std::function<void(Color32&, Vec2)>& visit) {
  const int left = std::max(0, FloorToInt(area.x)), right = std::min(m_image.width - 1, FloorToInt(area.Max().x));
  const int bottom = std::max(0, FloorToInt(area.y)), top = std::min(m_image.height - 1, FloorToInt(area.Max().y));
  for (int y = bottom; y <= top; ++y) {
    for (int x = left; x <= right; ++x) visit(m_image.At(x, y), Vec2(x, y) + 0.5f);
  }
}

Painter& Painter::Shape(Rect bounds, const std::function<float(Vec2)>& distance, const Ink& ink) {
  ForPixels(Grown(bounds, kFeather + 1), [&](Color32& pixel, Vec2 point) {
    const float coverage = Coverage(distance(point));
    // Clear pixels near the shape are visited even without coverage, so that Apply can give them
    // the ink's colour at zero alpha.
    if (coverage > 0 || pixel.a == 0) ink.Apply(pixel, point, coverage);
  });
  return *this;
}

Painter& Painter::Fill(const Ink& ink) {
  ForPixels({0, 0, Size().x, Size().y}, [&](Color32& pixel, Vec2 point) { ink.Apply(pixel, point, 1); });
  return *this;
}

Painter& Painter::Box(Rect rect, const Ink& ink, float cornerRadius) {
  return Shape(
      rect, [=](Vec2 point) { return DistanceToBox(point, rect, cornerRadius); }, ink);
}

Painter& Painter::BoxOutline(Rect rect, float width, const Ink& ink, float cornerRadius) {
  const auto distance = [=](Vec2 point) {
    // Shifts the zero line to the middle of the border: with width 4, distances 0 and -4 both
    // become 0, and -2 becomes -2.
    return std::abs(DistanceToBox(point, rect, cornerRadius) + width / 2) - width / 2;
  };
  return Shape(rect, distance, ink);
}

// A line of no length is a dot, thanks to its round ends.
Painter& Painter::Circle(Vec2 center, float radius, const Ink& ink) { return Line(center, center, 2 * radius, ink); }

Painter& Painter::Ring(Vec2 center, float radius, float width, const Ink& ink) {
  const auto distance = [=](Vec2 point) { return std::abs(Distance(point, center) - radius) - width / 2; };
  return Shape(Grown(Around({center}), radius + width), distance, ink);
}

Painter& Painter::Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width, const Ink& ink) {
  const float middle = (fromDegrees + toDegrees) / 2, halfSweep = std::abs(toDegrees - fromDegrees) / 2;
  const auto distance = [=](Vec2 point) {
    const float degrees = std::atan2(point.y - center.y, point.x - center.x) * kRadToDeg;
    // Picks the closest angle on the arc, going the short way round. For 170 to 190 degrees, a
    // point at -175 is 5 past the middle of 180, so it counts as 185. Beyond the sweep the arc's
    // end is nearest, which rounds the ends.
    const float nearest = (middle + Clamp(DeltaAngle(middle, degrees), -halfSweep, halfSweep)) * kDegToRad;
    return Distance(point, center + radius * Vec2(std::cos(nearest), std::sin(nearest))) - width / 2;
  };
  return Shape(Grown(Around({center}), radius + width), distance, ink);
}

Painter& Painter::Line(Vec2 from, Vec2 to, float width, const Ink& ink) {
  const auto distance = [=](Vec2 point) { return DistanceToSegment(point, from, to) - width / 2; };
  return Shape(Grown(Around({from, to}), width / 2), distance, ink);
}

Painter& Painter::Polyline(const std::vector<Vec2>& points, float width, const Ink& ink) {
  // Segments overlap at the joints, and each pixel must be inked only once.
  struct Touch {
    Vec2 point{};
    float coverage = 0;
  };
  // Keyed by the pixel's address, which holds because the image keeps its size until the ink is
  // laid.
  std::unordered_map<Color32*, Touch> touched;
  for (std::size_t i = 1; i < points.size(); ++i) {
    ForPixels(Grown(Around({points[i - 1], points[i]}), width / 2 + kFeather), [&](Color32& pixel, Vec2 point) {
      const float coverage = Coverage(DistanceToSegment(point, points[i - 1], points[i]) - width / 2);
      // The strongest coverage wins, along with the point where it was found. Testing for zero
      // first keeps untouched pixels out of the map.
      if (coverage > 0 && coverage > touched[&pixel].coverage) touched[&pixel] = {point, coverage};
    });
  }
  for (const auto& [pixel, touch] : touched) ink.Apply(*pixel, touch.point, touch.coverage);
  return *this;
}

Painter& Painter::Polygon(const std::vector<Vec2>& corners, const Ink& ink) {
  if (corners.empty()) return *this;
  return Shape(
      Around(corners), [&](Vec2 point) { return DistanceToPolygon(point, corners); }, ink);
}

Painter& Painter::Stamp(const Image& picture, Vec2 bottomLeft) {
  // Whole-pixel corners map the pictures one to one. With the corner at -3, image pixel 0 has its
  // centre at 0.5 and reads column int(3.5) = 3.
  const Vec2 corner = glm::round(bottomLeft);
  ForPixels({corner.x, corner.y, float(picture.width - 1), float(picture.height - 1)}, [&](Color32& pixel, Vec2 point) {
    Ink(picture.At(int(point.x - corner.x), int(point.y - corner.y)).ToColor()).Apply(pixel, point, 1);
  });
  return *this;
}

Image Painter::Take() { return std::exchange(m_image, {}); }

}  // namespace cs
