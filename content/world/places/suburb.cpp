/*
 * Lines the suburb's streets with homes and then lamps, after trying to stand the water tower. A
 * home begins with its house; where that can't stand, the rest of the plot is skipped, so no
 * fence, car or tree is left without one.
 */
#include "content/world/layout/island_plan.h"
#include "content/world/places/places.h"
#include "content/world/props/buildings.h"
#include "content/world/props/loose.h"
#include "content/world/props/nature.h"
#include "content/world/props/street.h"

namespace cs::world {
namespace {

using island::kSuburb;

constexpr float kSetBack = 18;  // from the asphalt to the middle of a house

void BuildHome(Landscape& land, const Roadside& spot) {
  if (!land.TryStand(land.random.Pick(props::FamilyHouses()), spot.at, spot.facingRoad, 9)) return;
  // An area without size, used as a local frame: x runs along the road and y grows towards it.
  const Area plot{spot.at, {}, spot.facingRoad};
  land.Stain({plot.ToMap({0, 3}), {22, 26}, spot.facingRoad}, {0.88f, 1.08f, 0.9f});

  const Prop& border = land.random.Chance(0.6f) ? props::PicketFence() : props::Hedge();
  // Both pieces are centred left of x = 5.6, where the garage and its drive lie.
  for (const float x : {-8.5f, -0.7f}) land.Stand(border, plot.ToMap({x, 12.5f}), spot.facingRoad);
  if (land.random.Chance(0.55f)) {
    // The height is taken at the house, not at the car, and the extra 0.1 matches the top of the
    // drive in MakeFamilyHouse: -1 + 1.1.
    const Vec3 drive = AtHeight(plot.ToMap({5.6f, 7.5f}), land.layout.TerrainHeight(spot.at) + 0.1f);
    land.Place(land.random.Pick(props::ParkedCars()), drive, spot.facingRoad + 180);
  } else {
    AddLoose(land, Loose::Bin, land.layout.Ground(plot.ToMap({9, 12})));
  }
  land.Reserve({plot.ToMap({5.6f, 9}), {5, 8}, spot.facingRoad});
  land.Plant(land.random.Chance(0.6f) ? props::BlossomTrees() : props::Bushes(), plot.ToMap({-9, 9}));
  land.Plant(props::Broadleaves(), plot.ToMap({land.random.Float(-9, 9), -12}));
}

}  // namespace

void DressSuburb(Landscape& land) {
  land.TryStand(props::WaterTower(), kSuburb.ToMap({45, 0}), 0);
  const Area streets = kSuburb.Grown(60);
  land.AlongRoadsIn(streets, 26, kSetBack, [&](const Roadside& spot) { BuildHome(land, spot); });
  land.AlongRoadsIn(streets, 52, 5,
                    [&](const Roadside& spot) { land.TryStand(props::StreetLamp(), spot.at, spot.facingRoad); });
}

}  // namespace cs::world
