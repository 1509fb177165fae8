/*
 * Builds the two kinds of bridge that carry a road over a span. Both take a Ribbon along the
 * road's line, sweep the girder's cross-section along it and place supports by their distance on
 * the road. Supports start 14 m below the sea level, and the piers and towers are also added to
 * the land as solid boxes.
 */
#include "content/modelling/palette.h"
#include "content/world/roads/roads.h"

namespace cs::world {
namespace {

constexpr float kGirderDepth = 2;
constexpr float kPierSpacing = 48;
constexpr float kPierDepth = 14;  // below the sea
constexpr float kTowerHeight = 52;

}  // namespace

void BuildViaduct(Landscape& land, const Road& road, Span span) {
  const Ribbon ribbon = RibbonOn(land, land.layout, road.line);
  const float edge = road.width / 2 + kBarrierThickness;
  ribbon.Sweep(Fabric::Structure, span,
               {{edge, -0.1f},
                {edge, -0.8f},
                {edge - 3, -kGirderDepth},
                {3 - edge, -kGirderDepth},
                {-edge, -0.8f},
                {-edge, -0.1f}},
               palette::kConcrete);
  for (const float side : {-1.f, 1.f}) {
    // Centred half its thickness in from the edge, so its inner face lies exactly at the edge of
    // the roadway.
    ribbon.Barrier(span, side * (edge - kBarrierThickness / 2), palette::kPlaster, palette::kPlaster);
  }

  // Spacing is adjusted to fit the span: 200 m gives 4 bays of 50 m and 3 piers. The loop leaves
  // out both ends, and a short span gets one bay and no pier.
  const int bays = std::max(1, RoundToInt(span.Length() / kPierSpacing));
  for (int pier = 1; pier < bays; ++pier) {
    const float distance = Lerp(span.from, span.to, float(pier) / float(bays));
    const Vec3 foot = AtHeight(OnMap(ribbon.At(distance)), land.layout.seaLevel - kPierDepth);
    // Reaches from the foot up to the underside of the girder.
    const float height = ribbon.At(distance).y - kGirderDepth - foot.y;
    const Quat rotation = LookRotation(Flat(road.line.DirectionAt(distance)));
    MeshBuilder& mesh = land.Mesh(Fabric::Structure, foot).Tint(palette::kConcrete.Shaded(0.9f));
    // Makes the foot the origin, turned along the road, so the pier is placed at {}.
    const auto frame = mesh.At(foot, rotation);
    mesh.TaperedBox({}, {road.width * 0.3f, 3.5f}, {road.width * 0.62f, 2.4f}, height);
    land.Add({{foot + kUp * height / 2.f, rotation}, {road.width * 0.5f, height, 3}});
  }
}

void BuildSuspension(Landscape& land, const Road& road, Span span, Color color) {
  constexpr int kHangers = 36;
  constexpr float kFirstTower = 1.f / 6, kSecondTower = 5.f / 6;
  const Ribbon ribbon = RibbonOn(land, land.layout, road.line);
  const float reach = road.width / 2 + 2;
  // Share runs from 0 to 1 along the span, side is -1 or 1 for the two cables and 0 for the
  // middle, and rise is the height above the road.
  const auto at = [&](float share, float side, float rise) {
    return ribbon.At(Lerp(span.from, span.to, share), side * reach, rise);
  };
  const auto cableHeight = [](float share) {
    const float fromMiddle = std::abs(share - 0.5f), halfSpan = 0.5f - kFirstTower;
    // A parabola between the towers: 5 at the middle, 52 at the towers, and 5 + 47 / 4 = 16.75
    // halfway. Outside them the cable falls to -0.5 at the ends of the span.
    if (fromMiddle <= halfSpan) return Lerp(5, kTowerHeight, Square(fromMiddle / halfSpan));
    return kTowerHeight * std::pow(InverseLerp(0.5f, halfSpan, fromMiddle), 1.3f) - 0.5f;
  };

  MeshBuilder& steel = land.Mesh(Fabric::Structure, at(0.5f, 0, 0)).Tint(color);
  for (const float tower : {kFirstTower, kSecondTower}) {
    for (const float side : {-1.f, 1.f}) {
      const Vec3 foot = AtHeight(OnMap(at(tower, side, 0)), land.layout.seaLevel - kPierDepth);
      const Vec3 top = at(tower, side, kTowerHeight + 2);
      steel.TaperedBox(foot, {2.6f, 3.6f}, {1.7f, 2}, top.y - foot.y);
      land.Add({{(foot + top) / 2.f}, {2, top.y - foot.y, 3}});
    }
    for (const float rise : {-3.f, 19.f, 35.f, kTowerHeight - 2}) {
      steel.Beam(at(tower, -1, rise), at(tower, 1, rise), {1.4f, 2.6f});
    }
  }
  for (const float side : {-1.f, 1.f}) {
    std::vector<Vec3> cable;
    for (int hanger = 0; hanger <= kHangers; ++hanger) {
      // With 36 steps, hangers 6 and 30 fall exactly on the towers at 1/6 and 5/6, so the cable
      // has a point at its peaks. Keep kHangers a multiple of 6.
      const float share = float(hanger) / kHangers;
      cable.push_back(at(share, side, cableHeight(share)));
      steel.Cylinder(at(share, side, -1), cable.back(), 0.13f, 3, MeshBuilder::Ends::Open);
    }
    steel.Tube(cable, 0.42f, 4);
    const float inner = reach - 1.4f, outer = reach + 0.4f;
    Ribbon::Section girder{{side * inner, -0.3f}, {side * outer, -0.3f}, {side * outer, -1.6f}, {side * inner, -1.6f}};
    // Mirroring the section turns its corners the other way round; reversing them keeps the faces
    // outwards.
    if (side < 0) std::ranges::reverse(girder);
    ribbon.Sweep(Fabric::Structure, span, girder, color);
  }
}

}  // namespace cs::world
