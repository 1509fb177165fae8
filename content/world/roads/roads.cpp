/*
 * Lays the whole road network on the land: surfaces, shoulders, paint, rails and paved yards.
 * LayRoads gives each road to a RoadLayer, which draws between the mouths of its two junctions,
 * and then fills in the junctions, marks the tracks and paves forecourts and yards. Everything is
 * set at the layout's road level through RibbonOn or Pave, which is what makes separate pieces
 * meet. BridgeSpans and BendSpans decide where a road needs a viaduct, a rail, markers or kerbs.
 */
#include "content/world/roads/roads.h"

#include "content/modelling/palette.h"
#include "content/world/layout/land.h"
#include "content/world/layout/map_plan.h"
#include "content/world/props/street.h"

namespace cs::world {
namespace {

constexpr float kYardBelowRoad = 0.03f;
constexpr float kSharpBend = 72;  // metres of radius
constexpr float kDrop = 3;        // a fall beside the road that calls for a rail

/// Builds one road between its junctions.
class RoadLayer {
 public:
  // The later initialisers read m_layout, so it has to stay declared ahead of m_span and
  // m_bridges. The span leaves out each junction's reach, where LayJunction lays the asphalt.
  RoadLayer(Landscape& land, const Road& road)
      : m_land(land),
        m_layout(land.layout),
        m_road(road),
        m_ribbon(RibbonOn(land, land.layout, road.line)),
        m_span{m_layout.junctions[road.from].reach, road.line.Length() - m_layout.junctions[road.to].reach},
        m_bridges(BridgeSpans(m_layout, road.line)),
        m_half(road.width / 2) {}

  void Lay() {
    m_ribbon.Sweep(Fabric::Asphalt, m_span, {{-m_half, 0}, {0, 0}, {m_half, 0}}, kRoadColor);
    for (const float side : {-1.f, 1.f}) {
      LayShoulder(side);
      if (m_road.kind != RoadKind::Street) SecureEdge(side);
    }
    Paint();
    for (const Span& bridge : m_bridges) BuildViaduct(m_land, m_road, bridge);
  }

 private:
  bool IsOnBridge(float distance) const {
    return std::ranges::any_of(m_bridges, [&](const Span& bridge) { return bridge.Contains(distance); });
  }

  // Looks 7 metres past the edge of the asphalt, so shoulders and rails stop before the road
  // itself is touched by whatever takes up the clearance there.
  bool HasVerge(float distance, float side) const {
    const Vec2 beside = OnMap(m_road.line.PointAt(distance, side * (m_half + 7)));
    return !IsOnBridge(distance) && m_layout.Clearance(beside) > 0;
  }

  void LayShoulder(float side) {
    Ribbon::Section section{{side * m_half, 0}, {side * (m_half + kShoulderWidth), -kShoulderDrop}};
    // Faces look up only if the section runs from left to right, and on the left side the outer
    // point has to come first for that.
    if (side < 0) std::ranges::reverse(section);
    for (const Span& span : SpansWhere(m_span, 1, [&](float distance) { return HasVerge(distance, side); })) {
      m_ribbon.Sweep(Fabric::Asphalt, span, section, kGravelColor);
    }
  }

  void SecureEdge(float side) {
    const auto needsRail = [&](float distance) {
      // Compares the land 22 metres out with the road's own height there, so a gentle slope counts
      // as well once it has fallen more than kDrop.
      const Vec3 beside = m_road.line.PointAt(distance, side * (m_half + 22));
      const bool drops = m_layout.TerrainHeight(OnMap(beside)) < beside.y - kDrop;
      return (drops || m_road.kind == RoadKind::Highway) && HasVerge(distance, side);
    };
    // Highway rails are sought along the whole line, junction reaches included, and need no drop;
    // other roads get theirs between the mouths.
    const Span span = m_road.kind == RoadKind::Highway ? Span{0, m_road.line.Length()} : m_span;
    for (const Span& rail : SpansWhere(span, 24, needsRail)) m_ribbon.GuardRail(rail, side * (m_half + 1.1f));
    if (m_road.kind == RoadKind::Circuit) return;

    for (const Span& bend : BendSpans(m_road.line, m_span, kSharpBend, side)) {
      // Bends are at least 12 metres long, so each has room for a first marker: one of 40 metres
      // tries places at 6, 21 and 36.
      for (float distance = bend.from + 6; distance < bend.to; distance += 15) {
        // A quarter turn against the side looks back across the road: left from the right edge,
        // right from the left edge.
        const float facing = HeadingOf(m_road.line.DirectionAt(distance)) - 90 * side;
        const Vec2 at = OnMap(m_road.line.PointAt(distance, side * (m_half + 3)));
        m_land.TryStand(props::BendMarker(), at, facing, 1);
      }
    }
  }

  void Paint() {
    if (m_road.kind == RoadKind::Street) return PaintStreet();
    for (const float side : {-1.f, 1.f}) {
      m_ribbon.PaintLine(m_span, side * (m_half - EdgeLineInset(m_road)), kLineWidth, palette::kChalk);
    }
    if (m_road.kind == RoadKind::Circuit) return PaintCircuit();
    if (m_road.kind == RoadKind::Highway) return PaintHighway();
    m_ribbon.PaintDashes(m_span, 0, kLineWidth, 4, 10, palette::kYellow);
  }

  void PaintCircuit() {
    // The centre dashes hold off for the first 40 metres after the mouth.
    m_ribbon.PaintDashes({m_span.from + 40, m_span.to}, 0, kLineWidth, 3, 12, palette::kChalk.Shaded(0.85f));
    const float edge = m_half - kKerbWidth;
    for (const float side : {-1.f, 1.f}) {
      // Here `side` picks bends to the left or to the right, while `kerb` picks the edge of the
      // road, so every bend has kerbs both inside and outside.
      for (const Span& bend : BendSpans(m_road.line, m_span, 100, side)) {
        for (const float kerb : {-1.f, 1.f}) m_ribbon.PaintKerb(bend, kerb * edge, kerb * m_half);
      }
    }
  }

  void PaintStreet() {
    constexpr float kZebra = 3.5f;
    for (const float from : {m_span.from, m_span.to - kZebra}) {
      // Bars stand 1.5 metres apart: on a street 10 metres wide their middles lie at -3.5, -2,
      // -0.5, 1 and 2.5.
      for (float right = 1.5f - m_half; right < m_half - 1; right += 1.5f) {
        // The span is a centimetre longer than the dash, so rounding can't lose the bar and a
        // second one can't fit.
        m_ribbon.PaintDashes({from, from + kZebra + 0.01f}, right, 0.75f, kZebra, kZebra, palette::kChalk);
      }
    }
    // Ends 6 metres short of each mouth, clear of the 3.5 metre crossings. On a street under 12
    // metres the span turns inside out and draws nothing.
    for (const float right : {-0.2f, 0.2f}) m_ribbon.PaintLine(m_span.Grown(-6), right, 0.16f, palette::kYellow);
  }

  void PaintHighway() {
    // Lane paint and the middle barrier run the full length, on through the junctions at both
    // ends, unlike the white edge lines.
    const Span whole{0, m_road.line.Length()};
    for (const float side : {-1.f, 1.f}) {
      m_ribbon.PaintLine(whole, side * (kHighwayLanes[0] - kHighwayLaneWidth / 2), kLineWidth, palette::kYellow);
      for (const float lane : {kHighwayLanes[0], kHighwayLanes[1]}) {
        m_ribbon.PaintDashes(whole, side * (lane + kHighwayLaneWidth / 2), kLineWidth, 5, 14, palette::kChalk);
      }
    }
    m_ribbon.Barrier(whole, 0, palette::kConcrete, palette::kConcrete);
  }

  Landscape& m_land;
  const Layout& m_layout;
  const Road& m_road;
  Ribbon m_ribbon;
  Span m_span;
  std::vector<Span> m_bridges;
  float m_half;
};

/// Pieces of at most `piece` metres that follow the road level, with a bevel down to the land all round.
void Pave(Landscape& land, const Area& area, Fabric fabric, Color color, float piece) {
  const auto at = [&](Vec2 point, float drop) { return AtHeight(point, land.layout.RoadLevel(point) - drop); };
  // Rounded up, so pieces shrink to fit: 90 metres in pieces of 40 become 3 of 30.
  const glm::ivec2 pieces = glm::ceil(area.size / piece);
  const auto corner = [&](int column, int row) {
    // Cells run from -0.5 to 0.5 of the area's size about its middle before ToMap places them.
    // Lying 3 cm under the road level, the paving stays below any asphalt that crosses it.
    return at(area.ToMap((Vec2(column, row) / Vec2(pieces) - 0.5f) * area.size), kYardBelowRoad);
  };
  for (int row = 0; row < pieces.y; ++row) {
    for (int column = 0; column < pieces.x; ++column) {
      land.Mesh(fabric, corner(column, row))
          .Tint(color)
          .Quad(corner(column, row), corner(column, row + 1), corner(column + 1, row + 1), corner(column + 1, row));
    }
  }
  // The same index must name the same corner in both lists, as each side's bevel joins inner to
  // outer by index.
  const std::vector<Vec2> inner = area.Corners(), outer = area.Grown(kShoulderWidth).Corners();
  for (std::size_t i = 0; i < inner.size(); ++i) {
    const std::size_t next = (i + 1) % inner.size();
    land.Mesh(Fabric::Asphalt, at(inner[i], 0))
        .Tint(palette::kConcrete)
        .Quad(at(inner[i], kYardBelowRoad), at(outer[i], kShoulderDrop), at(outer[next], kShoulderDrop),
              at(inner[next], kYardBelowRoad));
  }
}

/// The rubber that earlier drivers left: pairs of marks that sweep in to the apex and out again.
void PaintDriftMarks(Landscape& land, const Ribbon& ribbon, Span bend, float outside) {
  constexpr float kPiece = 4, kHalfTyre = 0.13f, kHalfAxle = 0.8f;
  // Each mark draws from the landscape's shared random numbers, so adding or reordering draws
  // changes what comes after. Braces fix the order of these two, which call arguments would not.
  const Span drift{bend.from - land.random.Float(5, 30), bend.to + land.random.Float(0, 30)};
  const float entry = land.random.Float(0, 6), apex = land.random.Float(-6, 1), exit = land.random.Float(1, 7);
  const float darkness = land.random.Float(0.15f, 0.3f);
  const auto vertex = [&](float distance, float offset) {
    const float share = InverseLerp(drift.from, drift.to, distance), swing = std::sin(kPi * share);
    // Positive means towards the outside of the bend. The sine is 0 at both ends and 1 halfway: an
    // entry of 4, an apex of -5 and an exit of 2 start 4 metres outside the centre line, cross to
    // 5 inside and leave 2 outside.
    const float right = outside * Lerp(Lerp(entry, exit, share), apex, swing) + offset;
    // Darkest at the apex. Rounding can take the sine just below zero at the far end, where the
    // root would not be a number.
    const Color rubber = kRoadColor.Shaded(0.9f - darkness * std::sqrt(std::max(0.f, swing)));
    // Half the paint's rise keeps the rubber above the asphalt and below the painted lines.
    return MeshBuilder::Vertex{ribbon.At(distance, right, kPaintRise / 2), kUp, {}, rubber};
  };
  for (float from = drift.from; from + kPiece <= drift.to; from += kPiece) {
    MeshBuilder& mesh = land.Mesh(Fabric::Markings, ribbon.At(from));
    for (const float wheel : {-kHalfAxle, kHalfAxle}) {
      const MeshBuilder::Vertex near = vertex(from, wheel - kHalfTyre), far = vertex(from + kPiece, wheel + kHalfTyre);
      mesh.Triangle(near, vertex(from + kPiece, wheel - kHalfTyre), far)
          .Triangle(near, far, vertex(from, wheel + kHalfTyre));
    }
  }
}

void PaintTrack(Landscape& land, const Track& track) {
  const Ribbon ribbon = RibbonOn(land, land.layout, track.line);
  ribbon.PaintChequers(0, track.width / 2);
  for (const float side : {-1.f, 1.f}) {
    for (const Span& bend : BendSpans(track.line, {0, track.line.Length()}, 100, side)) {
      for (int driver = 0; driver < 3; ++driver) PaintDriftMarks(land, ribbon, bend, side);
    }
  }
}

void PaveYard(Landscape& land, const Yard& yard) {
  switch (yard.paving) {
    case Paving::Asphalt:
      return Pave(land, yard.area, Fabric::Asphalt, kRoadColor.Shaded(1.22f), 40);
    case Paving::Concrete:
      return Pave(land, yard.area, Fabric::Paving, palette::kConcrete, 40);
    case Paving::Cobbles:
      return Pave(land, yard.area, Fabric::Paving, kCobbleColor, 12);
    case Paving::Blocks:
      return;
  }
}

}  // namespace

Ribbon RibbonOn(StageSet& set, const Layout& layout, const CentreLine& line) {
  // The surface refers to the layout instead of copying it, so the ribbon must not outlive the
  // layout or the line.
  return Ribbon(set, line, [&layout](Vec2 point) { return layout.RoadLevel(point); });
}

std::vector<Span> BridgeSpans(const Layout& layout, const CentreLine& line) {
  std::vector<Span> spans = SpansWhere({0, line.Length()}, 12, [&](float distance) {
    const Vec3 point = line.PointAt(distance);
    return layout.TerrainHeight(OnMap(point)) < point.y - kRoadBed - 0.3f;
  });
  // Grown after the length test, so spans may reach past the ends of the line or into each other.
  for (Span& span : spans) span = span.Grown(3 * CentreLine::kStep);
  return spans;
}

std::vector<Span> BendSpans(const CentreLine& line, Span within, float radius, float side) {
  // The outside lies opposite to the turn. With a radius of 100 the limit is 0.01: a curvature of
  // -0.02 gives 0.02 for side 1 and passes, but -0.02 for side -1.
  return SpansWhere(within, 12, [&](float distance) { return -side * line.CurvatureAt(distance) > 1 / radius; });
}

void LayRoads(Landscape& land) {
  const Layout& layout = land.layout;
  for (const Road& road : layout.roads) RoadLayer(land, road).Lay();
  for (const Junction& junction : layout.junctions) LayJunction(land, junction);
  for (const Track& track : layout.tracks) PaintTrack(land, track);
  for (const Area& forecourt : layout.forecourts) Pave(land, forecourt, Fabric::Paving, palette::kConcrete, 8);
  for (const Yard& yard : layout.plan->yards) PaveYard(land, yard);
}

}  // namespace cs::world
