/*
 * Dresses the country roads that link the districts, each found by the names of its two junctions.
 * Roads at the edge of town get offices, flats and lamps; longer links get telegraph lines and
 * cottages; a few become avenues of one sort of tree. Poles go up before the cottages, which then
 * have to fit around them.
 */
#include "content/modelling/palette.h"
#include "content/world/places/places.h"
#include "content/world/props/buildings.h"
#include "content/world/props/country.h"
#include "content/world/props/nature.h"
#include "content/world/props/street.h"

namespace cs::world {
namespace {

using Ends = std::pair<const char*, const char*>;

// Hangs two parallel wires, one on either side of the line between the arms. Each is a tube
// through three points, the middle one 0.9 below the average of the ends: arms at heights 8 and 10
// give a middle at 8.1.
void HangWires(Landscape& land, Vec3 from, Vec3 to) {
  const Vec3 across = RightOf(to - from) * 0.95f, sag = (from + to) / 2.f - kUp * 0.9f;
  MeshBuilder& mesh = land.Mesh(Fabric::Trim, from).Tint(palette::kGraphite);
  for (const Vec3& side : {across, -across}) {
    mesh.Tube({from + side, sag + side, to + side}, 0.03f, 3, MeshBuilder::Ends::Open);
  }
}

void RunTelegraphLine(Landscape& land, const Road& road) {
  std::optional<Vec3> last;
  // Keeps 25 clear at both ends, so a road of 50 or less has no poles. A road of 200 has them
  // tried at 25, 61, 97, 133 and 169.
  for (float distance = 25; distance < road.line.Length() - 25; distance += 36) {
    const Vec2 at = OnMap(road.line.PointAt(distance, -road.width / 2 - 6));
    if (!land.TryStand(props::TelegraphPole(), at, HeadingOf(road.line.DirectionAt(distance)) + 90, 4)) {
      // A pole that finds no room breaks the line. Without the reset, the next pole would be wired
      // to the one before the gap, across whatever stood in the way.
      last.reset();
      continue;
    }
    const Vec3 arm = land.layout.Ground(at) + kUp * props::kTelegraphHeight;
    if (last) HangWires(land, *last, arm);
    last = arm;
  }
}

void BuildCottages(Landscape& land, const Road& road) {
  land.AlongRoad(road, 85, 19, [&](const Roadside& spot) {
    if (!land.random.Chance(0.4f)) return;
    // With the 40% chance above, about 8% of the spots try a barn and 32% a house.
    const Prop& building = land.random.Chance(0.2f) ? props::Barn() : land.random.Pick(props::FamilyHouses());
    // Leaving here keeps fences and a reserved garden from appearing where no building could
    // stand.
    if (!land.TryStand(building, spot.at, spot.facingRoad, 6)) return;
    // The plot has no size; it only turns offsets into map points, with positive y towards the
    // road.
    const Area plot{spot.at, {}, spot.facingRoad};
    for (const float x : {-17.f, -9.f, 13.f}) land.TryStand(props::RailFence(), plot.ToMap({x, 14}), spot.facingRoad);
    // The garden reaches from 4 to 16 in front of the building and so takes in the fence line at
    // 14. That is why it is reserved after the fences are tried.
    land.Reserve({plot.ToMap({0, 10}), {22, 12}, spot.facingRoad});
  });
}

/// The edge of town: offices and blocks of flats set back from the road.
void BuildOutskirts(Landscape& land, const Road& road) {
  land.AlongRoad(road, 48, 26, [&](const Roadside& spot) {
    if (land.random.Chance(0.55f)) land.TryStand(land.random.Pick(props::CityBlocks()), spot.at, spot.facingRoad, 9);
  });
  land.AlongRoad(road, 40, 3,
                 [&](const Roadside& spot) { land.TryStand(props::StreetLamp(), spot.at, spot.facingRoad); });
}

void PlantAvenue(Landscape& land, const Road& road, const std::vector<Prop>& trees) {
  land.AlongRoad(road, 16, 6.5f, [&](const Roadside& spot) { land.Plant(trees, spot.at); });
}

}  // namespace

void DressCountryside(Landscape& land) {
  // RoadBetween matches the names in order and throws when it finds no such road, so swapping a
  // pair or renaming a junction stops the dressing.
  const auto road = [&](Ends ends) -> const Road& { return RoadBetween(land.layout, ends.first, ends.second); };
  for (const Ends& ends :
       {Ends{"Mall", "Retail"}, {"City 2 0", "Mall"}, {"City 0 2", "West Gate"}, {"Harbour", "Mall"}}) {
    BuildOutskirts(land, road(ends));
  }
  for (const Ends& ends : {Ends{"West Gate", "Harbour"},
                           {"Crossroads", "Mill"},
                           {"Farm", "South Bank"},
                           {"Harbour", "Beach"},
                           {"Mill", "North Bank"},
                           {"Farm", "Mill"},
                           {"Crossroads", "Suburb"}}) {
    RunTelegraphLine(land, road(ends));
    BuildCottages(land, road(ends));
  }
  PlantAvenue(land, road({"Crossroads", "Old Town"}), props::Cypresses());
  PlantAvenue(land, road({"Old Town", "Suburb"}), props::Cypresses());
  PlantAvenue(land, road({"City 2 4", "Crossroads"}), props::BlossomTrees());
  PlantAvenue(land, road({"City 4 2", "Farm"}), props::AutumnTrees());
  PlantAvenue(land, road({"Retail", "Paddock"}), props::Palms());
}

}  // namespace cs::world
