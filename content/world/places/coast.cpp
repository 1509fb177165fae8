/*
 * Dresses the shore: headland, beach, sound and moored boats. The public functions at the end pick
 * roads and water areas, and the helpers above them set props at fixed offsets from named points,
 * bridge spans or sites. Several helpers finish by reserving the ground they used, so what grows
 * later leaves it open. Boats go out last in both public dressings that moor them.
 */
#include "content/modelling/palette.h"
#include "content/world/layout/island_plan.h"
#include "content/world/places/places.h"
#include "content/world/props/buildings.h"
#include "content/world/props/harbour.h"
#include "content/world/props/moving.h"
#include "content/world/props/nature.h"
#include "content/world/props/street.h"
#include "content/world/roads/roads.h"

namespace cs::world {
namespace {

// Sets pairs of lamps on the bridge deck, half a unit beyond the road's edges and turned to face
// across it. A span from 100 to 200 gets pairs at 110, 144 and 178; one of 10 or less gets none.
void LightBridge(Landscape& land, const Road& road, Span span) {
  const Ribbon ribbon = RibbonOn(land, land.layout, road.line);
  for (float distance = span.from + 10; distance < span.to; distance += 34) {
    for (const float side : {-1.f, 1.f}) {
      const float heading = HeadingOf(road.line.DirectionAt(distance)) - 90 * side;
      land.Place(props::StreetLamp(), ribbon.At(distance, side * (road.width / 2 + 0.5f), 0.4f), heading);
    }
  }
}

void DressBridges(Landscape& land, const Road& road, Color steel) {
  for (const Span& span : BridgeSpans(land.layout, road.line)) {
    // The towers and cables go up only where the road keeps nearly the same direction from the
    // span's start to its middle: for unit vectors 0.995 allows about 5.7 degrees. A curved span
    // still gets its lamps.
    const bool straight = Dot(road.line.DirectionAt(span.from), road.line.DirectionAt(span.Middle())) > 0.995f;
    if (straight) BuildSuspension(land, road, span, steel);
    LightBridge(land, road, span);
  }
}

void BuildHeadland(Landscape& land) {
  const Vec2 lighthouse = island::kLookout + Vec2(0, -44);
  land.Stand(props::Lighthouse(), lighthouse);
  // The beam starts at lamp height above the ground under the tower, so it must use the same point
  // as the lighthouse itself.
  AddLighthouseBeam(land, land.layout.Ground(lighthouse) + kUp * props::kLighthouseLamp);
  // The cars stand 7 apart, at -4, -11 and -18 from the lookout, and the list must hold at least
  // three kinds.
  for (int car = 0; car < 3; ++car) {
    land.Stand(props::ParkedCars()[car], island::kLookout + Vec2(-24, -4 - 7 * float(car)), 270);
  }

  // Nothing tall may grow between the start and the harbour.
  const Road& road = RoadBetween(land.layout, "Lookout", "Dock Gate");
  land.AlongRoad(road, 30, 7, [&](const Roadside& spot) { land.Plant(props::Palms(), spot.at); });
  const Area view{{-1250, -1010}, {190, 280}};
  land.Scatter(view, 6, [&](Vec2 at) {
    if (land.layout.IsGrassy(at)) land.Plant(land.random.Chance(0.2f) ? props::Bushes() : props::Flowers(), at, 2.5f);
  });
  land.Scatter(view, 40, [&](Vec2 at) { land.Plant(props::Boulders(), at, 8); });
  // Reserved after the flowers and boulders are in, so that they have their place first and later
  // growth, which fills what is vacant, cannot close the view.
  land.Reserve(view);
}

void BuildBeach(Landscape& land) {
  const Site& beach = land.layout.sites.beach;
  // A strip just beyond the beach's far edge in y. It serves mainly as a frame: the wheel, huts
  // and parasols are given as offsets from its centre through ToMap.
  const Area behind{OnMap(beach.centre) + Vec2(0, beach.size.y / 2 + 8), {beach.size.x, 10}};
  AddFerrisWheel(land, behind.ToMap({60, 22}));
  for (int hut = 0; hut < 14; ++hut) {
    // Fourteen huts run from -100 to -9 in the strip's x, cycling through three kinds, which
    // leaves the wheel at 60 well apart from the row.
    land.TryStand(props::BeachHuts()[hut % 3], behind.ToMap({7 * float(hut) - 100, 8}), 180);
  }
  land.Scatter({behind.ToMap({0, 10}), {400, 56}}, 13, [&](Vec2 at) { land.Plant(props::Parasols(), at); });
  const Area promenade{OnMap(beach.centre), {640, 260}};
  land.AlongRoadsIn(promenade, 18, 6, [&](const Roadside& spot) { land.Plant(props::Palms(), spot.at); });
  land.Reserve({OnMap(beach.centre) + Vec2(0, 35), {460, 90}});
}

}  // namespace

void MoorBoats(Landscape& land, const Area& water, float spacing) {
  const Layout& layout = land.layout;
  land.Scatter(water, spacing, [&](Vec2 at) {
    // A boat needs at least 3 of water beneath it and 25 of clearance, so points near the shore or
    // a bridge are dropped. The area may therefore overlap land.
    if (layout.TerrainHeight(at) > layout.seaLevel - 3 || layout.Clearance(at) < 25) return;
    // The height is the sea's, not the ground's, or the boats would sit on the sea bed.
    land.Place(land.random.Pick(props::SailingBoats()), AtHeight(at, layout.seaLevel), land.random.Float(20, 80));
  });
}

void DressBridgeTrack(Landscape& land) { DressBridges(land, CircuitOf(land.layout, District::Bridge), palette::kRed); }

void DressSound(Landscape& land) {
  DressBridgeTrack(land);
  DressBridges(land, RoadBetween(land.layout, "South Bank", "North Bank"), palette::kChalk);
  MoorBoats(land, {{950, -150}, {900, 320}}, 80);
  // A fishing village on each bank.
  for (const Area& village : {Area{{1000, -440}, {380, 190}}, Area{{1000, 130}, {380, 160}}}) {
    land.AlongRoadsIn(village, 15, 15, [&](const Roadside& spot) {
      // About 49% of the spots try a town house and 21% a beach hut, before any is turned down for
      // lack of room. The kind is drawn first, even for a spot that then stays empty.
      const auto& kinds = land.random.Chance(0.7f) ? props::TownHouses() : props::BeachHuts();
      if (land.random.Chance(0.7f)) land.TryStand(land.random.Pick(kinds), spot.at, spot.facingRoad, 6);
    });
  }
}

void DressCoast(Landscape& land) {
  BuildHeadland(land);
  BuildBeach(land);
  MoorBoats(land, {{-400, -1380}, {700, 170}}, 85);
  MoorBoats(land, {{-1430, -1130}, {170, 260}}, 80);
}

}  // namespace cs::world
