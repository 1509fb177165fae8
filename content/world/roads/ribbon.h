#pragma once

#include "content/world/layout/centre_line.h"
#include "content/world/stage_set.h"

namespace cs::world {

/// A length of a centre line, in metres from its start.
struct Span {
  float from = 0, to = 0;

  float Length() const { return to - from; }
  float Middle() const { return (from + to) / 2; }
  Span Grown(float margin) const { return {from - margin, to + margin}; }
  bool Contains(float distance) const { return distance >= from && distance <= to; }
};

/// The stretches of `within`, at least `shortest` long, along which `holds` is true.
std::vector<Span> SpansWhere(Span within, float shortest, const std::function<bool(float distance)>& holds);

/// Draws cross-sections out along a centre line: asphalt, paint, kerbs, rails, walls and decks.
class Ribbon {
 public:
  /// Points of a cross-section: metres right of the line and above the surface. Faces look up and outwards when it
  /// runs from left to right over the top.
  using Section = std::vector<Vec2>;

  /// Without a `surface` the cross-section lies level, at the line's own height.
  Ribbon(StageSet& set, const CentreLine& line, std::function<float(Vec2)> surface = {});

  Vec3 At(float distance, float right = 0, float rise = 0) const;

  void Sweep(Fabric fabric, Span span, const Section& section, Color color) const;
  /// Alternates between two colours every `stripe` metres.
  void SweepStriped(Fabric fabric, Span span, const Section& section, float stripe, Color first, Color second) const;

  void PaintLine(Span span, float right, float width, Color color) const;
  void PaintDashes(Span span, float right, float width, float dash, float period, Color color) const;
  /// Red and white, from `inner` to `outer`.
  void PaintKerb(Span span, float inner, float outer) const;
  void PaintChequers(float distance, float halfWidth) const;

  /// Colliders only: boxes as long as the bends allow, their middles `right` of the line.
  void Wall(Span span, float right, float thickness, float height) const;
  /// A steel rail on posts, with its wall.
  void GuardRail(Span span, float right) const;
  /// A concrete barrier in stripes, with a wall that is taller than it looks.
  void Barrier(Span span, float right, Color first, Color second) const;

 private:
  /// Distances between which a straight piece keeps close to the line.
  std::vector<float> Stations(Span span) const;

  StageSet& m_set;
  const CentreLine& m_line;
  std::function<float(Vec2)> m_surface;
};

inline constexpr float kPaintRise = 0.02f;
inline constexpr float kBarrierThickness = 0.7f;

}  // namespace cs::world
