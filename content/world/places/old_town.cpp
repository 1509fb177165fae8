/*
 * Dresses the old town: pavements, the church square, lanterns and two rows of houses.
 * DressOldTown works over an area 45 wider than the town itself, except for the back row of
 * houses, and reserves the pavements last.
 */
#include "content/modelling/palette.h"
#include "content/world/layout/island_plan.h"
#include "content/world/places/places.h"
#include "content/world/props/buildings.h"
#include "content/world/props/nature.h"
#include "content/world/props/street.h"
#include "content/world/roads/roads.h"

namespace cs::world {
namespace {

using island::kOldTown;

const Vec2 kChurch{-672, 470};  // at the end of the road into town

constexpr float kPavementWidth = 7;

void LayPavements(Landscape& land, const Road& road, const Area& town) {
  const Layout& layout = land.layout;
  const Ribbon ribbon = RibbonOn(land, layout, road.line);
  // Leaves out the reach of the junction at each end, so that pavements do not run across
  // crossings.
  const Span between{layout.junctions[road.from].reach, road.line.Length() - layout.junctions[road.to].reach};
  for (const float side : {-1.f, 1.f}) {
    const float kerb = side * road.width / 2, wall = kerb + side * kPavementWidth;
    // A little above the road and the ground, so that neither shows through it.
    Ribbon::Section section{{kerb, -0.05f}, {kerb + side * 0.06f, 0.08f}, {wall, 0.06f}, {wall + side, -0.5f}};
    // The section is written from the kerb outwards, which runs right to left on the negative
    // side. Reversing it gives both sides the same order: for a road 8 wide, -12, -11, -4.06, -4
    // and 4, 4.06, 11, 12.
    if (side < 0) std::ranges::reverse(section);
    // Tested at the wall, the pavement's outer edge, so it stops where that would leave town or
    // run into another road.
    const auto isPaved = [&](float distance) {
      const Vec2 at = OnMap(road.line.PointAt(distance, wall));
      return town.DistanceTo(at) < 0 && layout.Clearance(at) > 0;
    };
    for (const Span& span : SpansWhere(between, 8, isPaved)) ribbon.Sweep(Fabric::Paving, span, section, kCobbleColor);
  }
}

void BuildChurchSquare(Landscape& land) {
  land.Stand(props::Church(), kChurch, 90);
  for (const float side : {-1.f, 1.f}) {
    for (int stall = 0; stall < 4; ++stall) {
      land.Stand(props::MarketStalls()[stall % 2], kChurch + Vec2(26 + 6 * float(stall), 22 * side),
                 side > 0 ? 180 : 0);
    }
    for (float x = -28; x < 50; x += 9) land.Stand(props::Cypresses().front(), kChurch + Vec2(x, 34 * side));
  }
}

}  // namespace

void DressOldTown(Landscape& land) {
  const Area town = kOldTown.Grown(45);
  for (const Road& road : land.layout.roads) LayPavements(land, road, town);
  BuildChurchSquare(land);

  land.AlongRoadsIn(town, 26, 5.5f, [&](const Roadside& spot) { land.TryStand(props::Lantern(), spot.at, 0); });
  const auto buildHouse = [&](const Roadside& spot) {
    land.TryStand(land.random.Pick(props::TownHouses()), spot.at, spot.facingRoad, 6);
  };
  // Tried at short steps, each house of the front row stands as close to the last as it can.
  land.AlongRoadsIn(town, 1.5f, kPavementWidth + 5.5f, buildHouse);
  // A second row, 31 from the road and so behind the front one at 12.5. It keeps to the town
  // proper.
  land.AlongRoadsIn(kOldTown, 9, 31, buildHouse);
  // Pieces 4 long at steps of 3 overlap into a strip from 1 inside the road to 8 beyond its edge.
  // Lanterns stand at 5.5, within it, and so had to come first.
  land.AlongRoadsIn(town, 3, kPavementWidth / 2, [&](const Roadside& spot) {
    land.Reserve({spot.at, {4, kPavementWidth + 2}, spot.facingRoad});
  });
}

}  // namespace cs::world
