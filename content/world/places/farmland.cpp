/*
 * Lays out the farm: buildings, turbines, roadside fences, fields and the mill. SowFields reserves
 * the inside of each field, so the farmstead, turbines and fences are set before it.
 */
#include "content/modelling/palette.h"
#include "content/world/layout/island_plan.h"
#include "content/world/places/places.h"
#include "content/world/props/buildings.h"
#include "content/world/props/country.h"
#include "content/world/props/moving.h"
#include "content/world/props/street.h"

namespace cs::world {
namespace {

using island::kFarmland;

const Color kWheat{1.85f, 1.2f, 1.15f}, kPloughed{1.25f, 0.72f, 1}, kRapeseed{1.95f, 1.38f, 0.7f};

void BuildFarmstead(Landscape& land, Vec2 yard) {
  land.Stain({yard, {70, 50}}, kPloughed);
  land.TryStand(props::Barn(), yard + Vec2(-16, 0), 180);
  land.TryStand(props::Silo(), yard + Vec2(0, 6), 0);
  land.TryStand(props::Silo(), yard + Vec2(0, -5), 0);
  land.TryStand(props::FamilyHouses().front(), yard + Vec2(22, 0), 180);
}

void SowFields(Landscape& land) {
  const Vec2 size{78, 66};
  const Color crops[] = {kWheat, kPloughed, kRapeseed, kWheat, kWhite};
  // Only whole fields are sown: a strip too narrow for another stays bare at the far sides.
  for (float y = 0; y + size.y < kFarmland.size.y; y += size.y + 4) {
    for (float x = 0; x + size.x < kFarmland.size.x; x += size.x + 4) {
      // Turns a field's corner offset into its centre relative to the farmland's centre. On land
      // of 400 by 300, the first field is centred at (-161, -117).
      const Area field{kFarmland.ToMap(Vec2(x, y) + (size - kFarmland.size) / 2.f), size};
      const Color crop = land.random.Pick(crops);
      land.Stain(field, crop);
      // Two of the five entries are wheat, so about 40% of the fields get bales. Their heading
      // comes from x, which varies it without a random draw.
      if (crop == kWheat) land.Scatter(field, 21, [&](Vec2 at) { land.TryStand(props::HayBale(), at, at.x * 40, 6); });
      for (float along = -size.x / 2; along < size.x / 2; along += props::kFenceLength) {
        land.TryStand(props::Hedge(), field.ToMap({along, size.y / 2 + 2}), 0, 5);
      }
      land.Reserve(field.Grown(-2));
    }
  }
}

void BuildMill(Landscape& land) {
  // Walks from the pond in steps of 1 along y until the ground reaches sea level, so there must be
  // a shore in that direction.
  Vec2 bank = island::kMillPond;
  while (land.layout.TerrainHeight(bank) < land.layout.seaLevel) bank.y += 1;
  // The mill's height is tied to the water, not to the bank, which keeps its wheel at the right
  // level.
  const Vec3 mill = AtHeight(bank + Vec2(0, 2), land.layout.seaLevel + 1.4f);
  land.Place(props::Watermill(), mill, 90);
  AddMillWheel(land, mill + Vec3(0, 2, -6.6f));
  land.Reserve({bank + Vec2(-30, 35), {150, 80}});
}

}  // namespace

void DressFarmland(Landscape& land) {
  BuildFarmstead(land, {135, -305});
  for (int turbine = 0; turbine < 5; ++turbine) {
    AddWindTurbine(land, kFarmland.ToMap({130 + 25 * float(turbine % 2), 75 * float(turbine) - 100}));
  }
  land.AlongRoadsIn(kFarmland, props::kFenceLength, 4.5f,
                    [&](const Roadside& spot) { land.TryStand(props::RailFence(), spot.at, spot.facingRoad, 3); });
  SowFields(land);
  BuildMill(land);
}

}  // namespace cs::world
