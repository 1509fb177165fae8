/*
 * Paves each crossing and rounds the corners between neighbouring roads. LayJunction turns every
 * arm into a Mouth, joins it to the next arm's mouth with Corner, and draws asphalt, gravel and
 * edge line from such curves at different margins. The arms have to be listed clockwise on the
 * map, since a corner runs from one mouth's right edge to the next one's left.
 */
#include "content/modelling/palette.h"
#include "content/world/roads/roads.h"

namespace cs::world {
namespace {

constexpr int kCornerSteps = 8;

/// Where a road leaves the crossing, looking away from it.
struct Mouth {
  Vec2 middle, outwards;
  const Road* road;

  Vec2 Edge(float side, float margin) const {
    return middle + Vec2(outwards.y, -outwards.x) * side * (road->width / 2 + margin);
  }
};

Mouth MouthOf(const Layout& layout, const Junction& junction, const Junction::Arm& arm) {
  const Road& road = layout.roads[arm.road];
  const float distance = arm.leaving ? junction.reach : road.line.Length() - junction.reach;
  const Vec2 along = Normalized(OnMap(road.line.DirectionAt(distance)));
  return {OnMap(road.line.PointAt(distance)), arm.leaving ? along : -along, &road};
}

/// The curve from one mouth's right edge to the next one's left, each a margin outside the asphalt.
std::vector<Vec2> Corner(const Mouth& first, float firstMargin, const Mouth& second, float secondMargin) {
  const Vec2 from = first.Edge(1, firstMargin), to = second.Edge(-1, secondMargin);
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  const float opening = cross(first.outwards, second.outwards);
  // The cross product of two unit vectors is the sine of their angle, so 0.3 means within about 17
  // degrees of parallel. Dividing by less would throw the apex far away.
  if (std::abs(opening) < 0.3f) return {from, (from + to) / 2.f, to};

  const Vec2 apex = from + first.outwards * cross(to - from, second.outwards) / opening;
  if (opening > 0) return {from, apex, to};  // the outside of a corner stays square

  std::vector<Vec2> curve;
  for (int step = 0; step <= kCornerSteps; ++step) {
    const float t = float(step) / kCornerSteps;
    curve.push_back(Lerp(Lerp(from, apex, t), Lerp(apex, to, t), t));
  }
  return curve;
}

}  // namespace

void LayJunction(Landscape& land, const Junction& junction) {
  const auto at = [&](Vec2 point, float rise = 0) { return AtHeight(point, land.layout.RoadLevel(point) + rise); };
  // Walks both curves with one index, which works because Corner chooses its branch from the
  // directions alone: other margins at the same two mouths give as many points.
  const auto band = [&](MeshBuilder& mesh, const std::vector<Vec2>& inner, float innerRise,
                        const std::vector<Vec2>& outer, float outerRise) {
    for (std::size_t i = 0; i + 1 < inner.size(); ++i) {
      mesh.Quad(at(inner[i], innerRise), at(outer[i], outerRise), at(outer[i + 1], outerRise),
                at(inner[i + 1], innerRise));
    }
  };
  MeshBuilder& asphalt = land.Mesh(Fabric::Asphalt, junction.position);
  for (std::size_t arm = 0; arm < junction.arms.size(); ++arm) {
    const Mouth mouth = MouthOf(land.layout, junction, junction.arms[arm]);
    const Mouth next = MouthOf(land.layout, junction, junction.arms[(arm + 1) % junction.arms.size()]);
    const std::vector<Vec2> corner = Corner(mouth, 0, next, 0);

    // The middle point matches the centre vertex of the section that a road's asphalt is swept
    // with.
    std::vector<Vec2> rim{mouth.Edge(-1, 0), mouth.middle};
    rim.insert(rim.end(), corner.begin(), corner.end());
    // Set again for every arm, because the gravel band below tints the same mesh.
    asphalt.Tint(kRoadColor);
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) asphalt.Triangle(junction.position, at(rim[i]), at(rim[i + 1]));
    // A lone arm is its own neighbour, so its corner only leads back across its own mouth and
    // needs no gravel or line.
    if (junction.arms.size() == 1) return;
    band(asphalt.Tint(kGravelColor), corner, 0, Corner(mouth, kShoulderWidth, next, kShoulderWidth), -kShoulderDrop);

    if (mouth.road->kind == RoadKind::Street || next.road->kind == RoadKind::Street) continue;
    const auto lineEdge = [&](float across) {
      // Negative margins lie on the asphalt: an inset of 0.5 puts the line's edges at -0.61 and
      // -0.39.
      return Corner(mouth, across - EdgeLineInset(*mouth.road), next, across - EdgeLineInset(*next.road));
    };
    band(land.Mesh(Fabric::Markings, junction.position).Tint(palette::kChalk), lineEdge(-kLineWidth / 2), kPaintRise,
         lineEdge(kLineWidth / 2), kPaintRise);
  }
}

}  // namespace cs::world
