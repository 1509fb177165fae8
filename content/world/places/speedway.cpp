/*
 * Dresses the surroundings of the race circuit. The fixed buildings of the home straight go in
 * first, around the circuit's start point, then the painted run-offs and mown stripes. After them
 * come the repeated rows along the road, whose props go through TryStand and so may be refused a
 * spot. Palms and the reservation of the ground come last.
 */
#include "content/modelling/palette.h"
#include "content/world/layout/island_plan.h"
#include "content/world/places/places.h"
#include "content/world/props/nature.h"
#include "content/world/props/racing.h"
#include "content/world/props/street.h"
#include "content/world/roads/roads.h"

namespace cs::world {
namespace {

void BuildHomeStraight(Landscape& land, Vec2 gate) {
  // These offsets follow the map's axes and aren't turned with the road, so the circuit has to run
  // along X at its start.
  for (const float along : {-150.f, -98.f, -46.f, 46.f, 98.f, 150.f}) {
    land.Stand(props::Grandstand(), gate + Vec2(along, 30), 180);
  }
  for (const float along : {-110.f, -60.f, 60.f, 110.f}) land.Stand(props::PitGarages(), gate + Vec2(along, -30));
  land.Stand(props::ControlTower(), gate + Vec2(0, -30));
}

/// Painted run-off behind the outer kerbs.
void PaintRunOffs(Landscape& land, const Road& circuit) {
  const Ribbon ribbon = RibbonOn(land, land.layout, circuit.line);
  for (const float side : {-1.f, 1.f}) {
    const float near = side * circuit.width / 2, far = near + side * 4;
    // Ordered low to high on either side: with a width of 12, side -1 gives -10 to -6 and side 1
    // gives 6 to 10.
    const Ribbon::Section apron{{std::min(near, far), 0}, {std::max(near, far), 0}};
    for (const Span& bend : BendSpans(circuit.line, {0, circuit.line.Length()}, 100, side)) {
      ribbon.SweepStriped(Fabric::Asphalt, bend, apron, 8, palette::kBlue, palette::kChalk);
    }
  }
}

void MowStripes(Landscape& land) {
  constexpr float kStripe = 13;
  const Area& grounds = island::kSpeedway;
  // Steps by two stripe widths, so stained and bare strips alternate.
  for (float x = -grounds.size.x / 2; x < grounds.size.x / 2; x += 2 * kStripe) {
    land.Stain({grounds.ToMap({x, 0}), {kStripe, grounds.size.y}}, {0.84f, 0.92f, 0.84f});
  }
}

}  // namespace

void DressSpeedway(Landscape& land) {
  const Road& circuit = CircuitOf(land.layout, District::Speed);
  BuildHomeStraight(land, OnMap(circuit.line.PointAt(0)));
  PaintRunOffs(land, circuit);
  MowStripes(land);

  land.AlongRoad(circuit, 75, 9,
                 [&](const Roadside& spot) { land.TryStand(props::Floodlight(), spot.at, spot.facingRoad); });
  land.AlongRoad(circuit, 64, 26, [&](const Roadside& spot) {
    const float choice = land.random.Float();
    const Prop& prop = choice < 0.55f  ? props::Grandstand()
                       : choice < 0.8f ? land.random.Pick(props::Hoardings())
                                       : land.random.Pick(props::Marquees());
    land.TryStand(prop, spot.at, spot.facingRoad, 10);
  });
  land.AlongRoad(circuit, props::kBannerLength, 6.5f, [&](const Roadside& spot) {
    // Taken from the position rather than from chance, so neighbouring spots tend to share a
    // banner: x + y = 120 gives 2, while 180 gives 4, which stays empty.
    const int sponsor = int(std::abs(spot.at.x + spot.at.y) / 45) % 6;
    if (sponsor < 3) land.TryStand(props::Banners()[sponsor], spot.at, spot.facingRoad);
  });
  land.Scatter(island::kSpeedway, 26, [&](Vec2 at) { land.Plant(props::Palms(), at, 14); });
  land.Reserve(island::kSpeedway.Grown(-30));
}

}  // namespace cs::world
