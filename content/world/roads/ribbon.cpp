/*
 * Turns distances along a centre line into meshes and wall colliders. At maps a distance, an
 * offset to the right and a rise to a point in the world, and the drawing methods build on it.
 * Sweep joins cross-sections at the distances that Stations picks, while dashes are single flat
 * quads and Wall chooses its own, coarser pieces. SpansWhere stands apart and finds the stretches
 * that callers then hand to a ribbon.
 */
#include "content/world/roads/ribbon.h"

#include "content/modelling/palette.h"

namespace cs::world {
namespace {

constexpr float kHeightWeight = 12;  // a wheel feels a step far sooner than an eye sees a corner

Ribbon::Section Shifted(Ribbon::Section section, float right) {
  for (Vec2& point : section) point.x += right;
  return section;
}

}  // namespace

// Samples every kStep, so the ends are only as exact as that step, except that a stretch still
// open at the last sample is drawn out to the end of `within`. With a step of 4 over 0 to 10, true
// at 4 and 8 gives 4 to 10. The spans come out in order and apart.
std::vector<Span> SpansWhere(Span within, float shortest, const std::function<bool(float distance)>& holds) {
  std::vector<Span> spans;
  bool open = false;
  for (float distance = within.from; distance <= within.to; distance += CentreLine::kStep) {
    const bool inside = holds(distance);
    if (inside && !open) spans.push_back({distance, distance});
    if (inside) spans.back().to = distance + CentreLine::kStep > within.to ? within.to : distance;
    open = inside;
  }
  std::erase_if(spans, [&](const Span& span) { return span.Length() < shortest; });
  return spans;
}

// Holds references to the set and the line, so both must outlive the ribbon.
Ribbon::Ribbon(StageSet& set, const CentreLine& line, std::function<float(Vec2)> surface)
    : m_set(set), m_line(line), m_surface(std::move(surface)) {}

Vec3 Ribbon::At(float distance, float right, float rise) const {
  const Vec3 point = m_line.PointAt(distance, right);
  // A surface replaces the line's height altogether; the line then supplies only the place on the
  // map.
  return (m_surface ? AtHeight(OnMap(point), m_surface(OnMap(point))) : point) + kUp * rise;
}

std::vector<float> Ribbon::Stations(Span span) const {
  constexpr float kTolerance = 0.1f, kLongest = 25;
  const auto fits = [&](float from, float to) {
    const Vec3 start = m_line.PointAt(from), end = m_line.PointAt(to);
    return std::ranges::all_of(std::array{0.25f, 0.5f, 0.75f}, [&](float share) {
      const Vec3 error = m_line.PointAt(Lerp(from, to, share)) - Lerp(start, end, share);
      // Height errors count twelvefold, so a piece may miss the line by 10 cm sideways but only by
      // about 8 mm in height.
      return Length(Flat(error)) < kTolerance && std::abs(error.y) * kHeightWeight < kTolerance;
    });
  };
  const float step = m_line.Step();
  std::vector<float> stations{span.from};
  while (stations.back() < span.to) {
    const float from = stations.back();
    // Stations lie on multiples of the step, apart from the span's own ends. The quarter avoids
    // slivers: with a step of 4, a start at 3.2 goes on to 8 instead of 4, and the check below
    // likewise snaps a station that nearly reaches the end.
    float to = (std::floor(from / step + 0.25f) + 1) * step;
    while (to < span.to && to + step - from <= kLongest && fits(from, to + step)) to += step;
    stations.push_back(to > span.to - step / 4 ? span.to : to);
  }
  return stations;
}

void Ribbon::Sweep(Fabric fabric, Span span, const Section& section, Color color) const {
  const auto cut = [&](float distance) {
    std::vector<Vec3> points;
    for (const Vec2& point : section) points.push_back(At(distance, point.x, point.y));
    return points;
  };
  const std::vector<float> stations = Stations(span);
  std::vector<Vec3> behind = cut(span.from);
  // Starts at the second station, so an empty or reversed span, which has just one, draws nothing.
  for (std::size_t station = 1; station < stations.size(); ++station) {
    std::vector<Vec3> ahead = cut(stations[station]);
    MeshBuilder& mesh = m_set.Mesh(fabric, m_line.PointAt(stations[station])).Tint(color);
    for (std::size_t i = 0; i + 1 < section.size(); ++i) mesh.Quad(behind[i], ahead[i], ahead[i + 1], behind[i + 1]);
    behind = std::move(ahead);
  }
}

void Ribbon::SweepStriped(Fabric fabric, Span span, const Section& section, float stripe, Color first,
                          Color second) const {
  // The stripe length gives way so that whole stripes fill the span: 50 metres in stripes of 9
  // become 6 of about 8.3.
  const int stripes = std::max(1, RoundToInt(span.Length() / stripe));
  const float length = span.Length() / float(stripes);
  for (int i = 0; i < stripes; ++i) {
    const float from = span.from + length * float(i);
    Sweep(fabric, {from, from + length}, section, i % 2 ? second : first);
  }
}

void Ribbon::PaintLine(Span span, float right, float width, Color color) const {
  Sweep(Fabric::Markings, span, {{right - width / 2, kPaintRise}, {right + width / 2, kPaintRise}}, color);
}

void Ribbon::PaintDashes(Span span, float right, float width, float dash, float period, Color color) const {
  // Half a gap comes first and only whole dashes are drawn: 4 in every 10 over 0 to 30 gives 3 to
  // 7, 13 to 17 and 23 to 27.
  for (float from = span.from + (period - dash) / 2; from + dash <= span.to; from += period) {
    const float left = right - width / 2, to = from + dash;
    m_set.Mesh(Fabric::Markings, At(from))
        .Tint(color)
        .Quad(At(from, left, kPaintRise), At(to, left, kPaintRise), At(to, left + width, kPaintRise),
              At(from, left + width, kPaintRise));
  }
}

void Ribbon::PaintKerb(Span span, float inner, float outer) const {
  constexpr float kStripe = 2;
  const float right = (inner + outer) / 2, width = std::abs(outer - inner);
  PaintDashes(span, right, width, kStripe, 2 * kStripe, palette::kRed);
  // Starting one stripe later drops the white into the red's gaps: red from 1 to 3 and 5 to 7,
  // white from 3 to 5 and 7 to 9.
  PaintDashes({span.from + kStripe, span.to}, right, width, kStripe, 2 * kStripe, palette::kChalk);
}

void Ribbon::PaintChequers(float distance, float halfWidth) const {
  constexpr int kRows = 3;
  const int columns = RoundToInt(2 * halfWidth);
  for (int row = 0; row < kRows; ++row) {
    const float from = distance + float(row) - kRows / 2.f;
    for (int column = 0; column < columns; ++column) {
      const Color color = (row + column) % 2 ? palette::kRubber : palette::kChalk;
      // The extra centimetre lets exactly one dash of a metre fit in spite of rounding.
      PaintDashes({from, from + 1.01f}, float(column) + 0.5f - halfWidth, 1, 1, 1, color);
    }
  }
}

void Ribbon::Wall(Span span, float right, float thickness, float height) const {
  // Heights hardly matter to a wall, so its stations are chosen on the map alone.
  constexpr float kTolerance = 0.3f, kLongest = 44;
  const auto strays = [&](float from, float to) {
    const Vec3 chordMiddle = (m_line.PointAt(from, right) + m_line.PointAt(to, right)) / 2.f;
    // In an S-bend the middle can lie on the chord while the quarters swing wide, so a quarter
    // point is tested too.
    const Vec3 early = Lerp(m_line.PointAt(from, right), chordMiddle, 0.5f);
    return Length(Flat(m_line.PointAt((from + to) / 2, right) - chordMiddle)) > kTolerance ||
           Length(Flat(m_line.PointAt(Lerp(from, to, 0.25f), right) - early)) > kTolerance;
  };
  for (float from = span.from; from < span.to;) {
    // Tries the longest box and shortens it by a metre at a time. On a radius of 100, 16 metres
    // stray by 0.32 and 15 by 0.28, which passes. A piece no longer than kStep is taken however it
    // bends.
    float to = std::min(from + kLongest, span.to);
    while (to - from > CentreLine::kStep && strays(from, to)) to -= 1;
    m_set.Add(WallBetween(At(from, right), At(to, right), thickness, height));
    from = to;
  }
}

void Ribbon::GuardRail(Span span, float right) const {
  constexpr float kPostSpacing = 6;
  Sweep(Fabric::Trim, span, Shifted({{0, 0.42f}, {-0.09f, 0.62f}, {0, 0.82f}, {0.09f, 0.62f}, {0, 0.42f}}, right),
        palette::kChrome);
  // Rounding the gaps puts a post at both ends: 26 metres get 4 gaps of 6.5 and 5 posts.
  const int gaps = std::max(1, RoundToInt(span.Length() / kPostSpacing));
  for (int post = 0; post <= gaps; ++post) {
    const Vec3 foot = At(Lerp(span.from, span.to, float(post) / float(gaps)), right + 0.14f * Sign(right), -0.6f);
    m_set.Mesh(Fabric::Trim, foot)
        .Tint(palette::kSteel)
        .Cylinder(foot, foot + kUp * 1.38f, 0.1f, 3, MeshBuilder::Ends::Open);
  }
  // Shifted outwards so that the box's near face, 0.1 inside `right`, about meets the face of the
  // rail.
  Wall(span, right + 0.2f * Sign(right), 0.6f, 1.1f);
}

void Ribbon::Barrier(Span span, float right, Color first, Color second) const {
  constexpr float kFoot = kBarrierThickness / 2, kTop = 0.14f;
  const Section section = Shifted({{-kFoot, -0.2f}, {-kTop, 0.95f}, {kTop, 0.95f}, {kFoot, -0.2f}}, right);
  // A single colour needs no cuts at stripes, so Sweep is free to use long pieces on the
  // straights.
  if (first == second) {
    Sweep(Fabric::Trim, span, section, first);
  } else {
    SweepStriped(Fabric::Trim, span, section, 2 * m_line.Step(), first, second);
  }
  Wall(span, right, kBarrierThickness, 2.4f);
}

}  // namespace cs::world
