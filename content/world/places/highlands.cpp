/*
 * Dresses the mountain and forest districts along their circuits and the roads that join them.
 * Both use BuildHamlet for chalets; the mountain adds tunnels and rocks, the forest fences, logs
 * and trees. Chalets come before the rocks, since crags only go where the ground is vacant.
 */
#include "content/world/places/places.h"
#include "content/world/props/country.h"
#include "content/world/props/nature.h"
#include "content/world/props/street.h"
#include "content/world/roads/roads.h"

namespace cs::world {
namespace {

/// Bores the road between its points nearest to two points of the map.
void TunnelBetween(Landscape& land, const Road& road, Vec2 first, Vec2 second) {
  // The two points may be given in either order, as minmax sorts their distances along the road.
  // The braces matter: that form returns values, while the one with two arguments would return
  // references to temporaries.
  const auto [from, to] = std::minmax({road.line.Locate(AtHeight(first, 0)), road.line.Locate(AtHeight(second, 0))});
  BuildTunnel(land, road, {from, to});
}

void LineWithRocks(Landscape& land, const Road& road) {
  land.AlongRoad(road, 8, 11.5f, [&](const Roadside& spot) {
    // A cutting on the uphill side, and an open view on the other.
    const Vec2 roadward = Area{spot.at, {}, spot.facingRoad}.ToMap({0, 10});
    // Compares the level here with that 10 nearer the road; a rise of more than 0.1 counts as
    // uphill.
    const bool uphill = land.layout.RoadLevel(spot.at) > land.layout.RoadLevel(roadward) + 0.1f;
    if (!uphill || !land.IsVacant({spot.at, {2, 2}}, 10)) return;
    land.Stand(land.random.Pick(props::Crags()), spot.at, land.random.Float(0, 360), land.random.Float(0.8f, 1.1f));
  });
  land.AlongRoad(road, 17, 7, [&](const Roadside& spot) {
    if (land.random.Chance(0.4f)) land.Plant(props::Boulders(), spot.at);
  });
}

void BuildHamlet(Landscape& land, const Area& area) {
  land.AlongRoadsIn(area, 30, 17, [&](const Roadside& spot) {
    land.TryStand(land.random.Pick(props::Chalets()), spot.at, spot.facingRoad, 6);
  });
}

}  // namespace

void DressMountain(Landscape& land) {
  const Road& circuit = CircuitOf(land.layout, District::Mountain);
  const Road& pass = RoadBetween(land.layout, "Summit", "Old Town");
  TunnelBetween(land, circuit, {-150, 878}, {-150, 975});
  TunnelBetween(land, pass, {-75, 770}, {-195, 770});
  BuildHamlet(land, {{70, 740}, {240, 90}});
  // The rocks also line the road from the mill, which gets no tunnel here.
  for (const Road* road : {&circuit, &pass, &RoadBetween(land.layout, "Mill", "Summit")}) LineWithRocks(land, *road);
}

void DressForest(Landscape& land) {
  const Road& circuit = CircuitOf(land.layout, District::Forest);
  land.TryStand(props::FireLookout(), OnMap(circuit.line.PointAt(0, -45)), 0);
  BuildHamlet(land, {{765, 480}, {70, 80}});
  land.AlongRoad(circuit, 70, 9, [&](const Roadside& spot) {
    if (land.random.Chance(0.5f)) land.TryStand(props::LogPile(), spot.at, spot.facingRoad);
  });
  // The step equals a fence's length, so neighbouring panels meet. The trees, planted 4 further
  // out, follow afterwards.
  land.AlongRoad(circuit, props::kFenceLength, 6,
                 [&](const Roadside& spot) { land.TryStand(props::RailFence(), spot.at, spot.facingRoad); });
  land.AlongRoad(circuit, 11, 10, [&](const Roadside& spot) {
    land.Plant(land.random.Chance(0.3f) ? props::AutumnTrees() : props::Pines(), spot.at);
  });
}

}  // namespace cs::world
