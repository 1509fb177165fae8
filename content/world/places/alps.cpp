/*
 * Dresses the alpine map with scenery. Fixed landmarks come first, then a themed row along each
 * circuit listed in the settings, chalets near the access roads, and finally the wilds and verges.
 * Random choices come from the landscape's shared generator, so adding or reordering draws changes
 * what follows them.
 */
#include "content/modelling/noise.h"
#include "content/world/layout/map_plan.h"
#include "content/world/places/places.h"
#include "content/world/props/buildings.h"
#include "content/world/props/country.h"
#include "content/world/props/nature.h"
#include "content/world/props/racing.h"
#include "content/world/props/street.h"

namespace cs::world {
namespace {

/// What stands along each circuit, so that no two look alike.
struct Setting {
  District district;
  std::vector<Prop> props;
  float spacing, offset;
};

// A prop listed twice is picked twice as often, so with an even pick two in three at Docker are
// log piles. Forest has two entries to get two rows of trees, 10 and 21 m out.
std::vector<Setting> Settings() {
  return {{District::Docker, {props::LogPile(), props::LogPile(), props::Barn()}, 34, 22},
          {District::Speed, {props::Grandstand(), props::Floodlight(), props::Hoardings().front()}, 56, 17},
          {District::Mountain, props::Crags(), 20, 16},
          {District::Parking, props::ParkedCars(), 14, 10},
          {District::Church, props::Chalets(), 24, 16},
          {District::Home, {props::Chalets().front(), props::HayBale(), props::HayBale()}, 26, 17},
          {District::Forest, props::AutumnTrees(), 12, 10},
          {District::Forest, props::AutumnTrees(), 10, 21}};
}

Growth AlpineGrowth(Landscape& land, Vec2 point) {
  // Negative above the snow line. More than 25 m above it nothing grows, which on a snow line of
  // 140 means from 165 up.
  const float belowSnow = land.layout.plan->snowLine - land.layout.TerrainHeight(point);
  const float groves = SmoothStep(0.35f, 0.62f, FractalNoise(point / 120.f, 2, 8));
  if (belowSnow < -25) return {};
  if (land.random.Chance(0.06f)) return {land.random.Chance(0.4f) ? &props::Crags() : &props::Boulders(), 0.6f};
  // The random cut-off mixes the two kinds of pine instead of drawing a hard edge: 30 m below the
  // snow line about two in three are snowy, beyond 60 m none. Groves raise the density from 0.08
  // to at most 0.63.
  return {belowSnow < land.random.Float(15, 60) ? &props::SnowyPines() : &props::Pines(), 0.08f + 0.55f * groves};
}

}  // namespace

void DressAlps(Landscape& land) {
  const Layout& layout = land.layout;
  DressBridgeTrack(land);
  MoorBoats(land, {{}, {900, 900}}, 130);
  land.Stand(props::Church(), OnMap(CircuitOf(layout, District::Church).line.PointAt(0, 62)), 315);
  for (const Setting& setting : Settings()) {
    land.AlongRoad(CircuitOf(layout, setting.district), setting.spacing, setting.offset, [&](const Roadside& spot) {
      land.TryStand(land.random.Pick(setting.props), spot.at, spot.facingRoad, 6);
    });
  }
  for (const Road& road : layout.roads) {
    if (road.kind != RoadKind::Access) continue;
    // Distance 0 is the road's first junction, so in the mountain plan the chalets gather round
    // the ring end, not the gate.
    land.AlongRoadsIn({OnMap(road.line.PointAt(0)), {150, 150}}, 28, 17, [&](const Roadside& spot) {
      land.TryStand(land.random.Pick(props::Chalets()), spot.at, spot.facingRoad, 6);
    });
  }
  GrowWilds(land, [&](Vec2 point) { return AlpineGrowth(land, point); });
  GrowVerges(land, {&props::Bushes(), &props::Flowers(), &props::GrassTufts()}, 18);
}

}  // namespace cs::world
