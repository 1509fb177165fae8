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

void LayPavements(Landscape& land, const Road& circuit) {
  const Ribbon ribbon = RibbonOn(land, land.layout, circuit.line);
  const float reach = land.layout.junctions[circuit.from].reach, edge = circuit.width / 2;
  const Span span{reach, circuit.line.Length() - reach};
  const Color cobbles = palette::kStone.Shaded(1.1f);
  ribbon.Sweep(Fabric::Paving, span, {{edge, 0}, {edge + 7, -0.02f}, {edge + 8, -0.5f}}, cobbles);
  ribbon.Sweep(Fabric::Paving, span, {{-edge - 8, -0.5f}, {-edge - 7, -0.02f}, {-edge, 0}}, cobbles);
}

void BuildChurchSquare(Landscape& land) {
  land.Stand(props::Church(), kChurch, 90);
  const Area square{kChurch + Vec2(40, 0), {44, 60}};
  land.Stain(square, {1.45f, 1.08f, 1.9f});
  for (const float side : {-1.f, 1.f}) {
    for (int stall = 0; stall < 3; ++stall) {
      land.Stand(props::MarketStalls()[stall % 2], square.ToMap({-8 + 6 * float(stall), 16 * side}),
                 side > 0 ? 180 : 0);
    }
    for (float x = -26; x < 30; x += 9) land.Stand(props::Cypresses().front(), kChurch + Vec2(x, 24 * side));
  }
  land.Reserve(square);
}

}  // namespace

void DressOldTown(Landscape& land) {
  LayPavements(land, CircuitOf(land.layout, District::Church));
  BuildChurchSquare(land);

  const Area town = kOldTown.Grown(45);
  land.AlongRoadsIn(town, 26, 5.5f, [&](const Roadside& spot) { land.TryStand(props::Lantern(), spot.at, 0); });
  // Tried at short steps, each house stands as close to the last as it can.
  for (const float offset : {13.f, 31.f}) {
    land.AlongRoadsIn(offset < 20 ? town : kOldTown, offset < 20 ? 1.5f : 9, offset, [&](const Roadside& spot) {
      land.TryStand(land.random.Pick(props::TownHouses()), spot.at, spot.facingRoad, 6);
    });
  }
}

}  // namespace cs::world
