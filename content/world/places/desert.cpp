/*
 * Dresses the desert map around its highway, then lets plants fill the rest. The highway is taken
 * to be the layout's first road, so the order of the roads matters.
 */
#include "content/modelling/palette.h"
#include "content/world/places/places.h"
#include "content/world/props/moving.h"
#include "content/world/props/nature.h"
#include "content/world/props/street.h"
#include "content/world/roads/roads.h"

namespace cs::world {
namespace {

// Ground less than 4 above the sea gets palms. Higher up, one draw decides: 12% crags, 38% cacti
// and 50% dry bushes.
Growth DesertGrowth(Landscape& land, Vec2 point) {
  if (land.layout.TerrainHeight(point) < land.layout.seaLevel + 4) return {&props::Palms(), 0.3f};
  const float mix = land.random.Float();
  if (mix < 0.12f) return {&props::RedCrags(), 0.3f};
  return {mix < 0.5f ? &props::Cacti() : &props::DryBushes(), 0.22f};
}

}  // namespace

void DressDesert(Landscape& land) {
  const Road& highway = land.layout.roads.front();
  const Ribbon ribbon = RibbonOn(land, land.layout, highway.line);
  for (const Span& bridge : BridgeSpans(land.layout, highway.line))
    BuildSuspension(land, highway, bridge, palette::kRed);
  for (float distance = 0; distance < highway.line.Length() - 30; distance += 60) {
    const float heading = HeadingOf(highway.line.DirectionAt(distance));
    for (const float turn : {-90.f, 90.f})
      land.Place(props::StreetLamp(), ribbon.At(distance, 0, 0.3f), heading + turn);
  }
  // Each farm is four turbines 110 apart, alternating 70 to either side: the first stands at 700,
  // 810, 920 and 1030 along the highway.
  for (const float farm : {700.f, 3300.f, 5600.f}) {
    for (int turbine = 0; turbine < 4; ++turbine) {
      AddWindTurbine(land, OnMap(highway.line.PointAt(farm + 110 * float(turbine), turbine % 2 ? 70.f : -70.f)));
    }
  }
  GrowWilds(land, [&](Vec2 point) { return DesertGrowth(land, point); });
  GrowVerges(land, {&props::DryBushes()}, 14);
}

}  // namespace cs::world
