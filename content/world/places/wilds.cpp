/*
 * Covers the open land and the roadsides with plants. GrowWilds scatters points, thins them by
 * their clearance and asks a callback what grows there; IslandGrowth is that callback for the
 * island and answers with a list of plants and a density. GrowVerges works separately, walking
 * along the roads.
 */
#include "content/modelling/noise.h"
#include "content/world/layout/island_plan.h"
#include "content/world/places/places.h"
#include "content/world/props/nature.h"

namespace cs::world {
namespace {

constexpr float kPlantSpacing = 8.5f;
constexpr float kSeenFromRoad = 90;

const Vec2 kForestHeart{860, 540};
constexpr float kForestRadius = 470;
constexpr float kTreeLine = 150;

Growth IslandGrowth(Landscape& land, Vec2 point) {
  const float height = land.layout.TerrainHeight(point);
  const float groves = SmoothStep(0.38f, 0.6f, FractalNoise(point / 130.f, 2, 21));
  // One draw both blurs the borders and picks the plant, so the tests below are not independent of
  // each other.
  const float mix = land.random.Float();
  if (height < land.layout.seaLevel + 3)
    return point.y < -600 ? Growth{&props::Palms(), 0.1f} : Growth{&props::Boulders(), 0.08f};
  if (height > kTreeLine) return {};

  // The draw shifts the forest's edge by up to 60 either way: a mix of 0 reaches 530 from the
  // heart, a mix of 1 only 410.
  if (Distance(point, kForestHeart) + 120 * (mix - 0.5f) < kForestRadius) {
    const bool autumn = ValueNoise(point / 60.f, 4) + 0.5f * mix > 0.92f;
    return {autumn ? &props::AutumnTrees() : &props::Pines(), 0.95f};
  }
  if (point.y + 200 * mix > 620 && std::abs(point.x) < 600) {
    // A mix under 0.12 adds less than 24 to y, so crags need y above 596, while pines can begin
    // just past 420.
    return mix < 0.12f ? Growth{&props::Crags(), 0.4f} : Growth{&props::Pines(), 0.16f + 0.4f * groves};
  }
  if (island::kOldTown.DistanceTo(point) < 140) {
    return {mix < 0.6f ? &props::Cypresses() : &props::Broadleaves(), 0.08f + 0.3f * groves};
  }
  if (mix < 0.04f) return {&props::Boulders(), 0.5f};
  return {mix < 0.8f ? &props::Broadleaves() : &props::Pines(), 0.1f + 0.55f * groves};
}

}  // namespace

void GrowWilds(Landscape& land, const std::function<Growth(Vec2)>& growthAt) {
  const Layout& layout = land.layout;
  land.Scatter({{}, Vec2(kMapSize - 200)}, kPlantSpacing, [&](Vec2 point) {
    const float clearance = layout.Clearance(point);
    // The chance falls with distance: 1 at a clearance of 45, 0.585 at 90 and 0.17 at 135.
    const float wanted = Lerp(1, 0.17f, InverseLerp(kSeenFromRoad / 2, 1.5f * kSeenFromRoad, clearance));
    if (clearance < 0 || !land.random.Chance(wanted) || layout.TerrainHeight(point) < layout.seaLevel) return;
    const Growth growth = growthAt(point);
    // An empty Growth, as given above the tree line, has null plants and must be caught before the
    // dereference.
    if (growth.plants && land.random.Chance(growth.density)) land.Plant(*growth.plants, point, 4.5f);
  });
}

void GrowVerges(Landscape& land, const std::vector<const std::vector<Prop>*>& kinds, float spacing) {
  for (const Road& road : land.layout.roads) {
    // Dividing by the number of kinds keeps the average spacing per kind: 11 over three lists
    // tries a spot every 3.67. The list must not be empty.
    land.AlongRoad(road, spacing / float(kinds.size()), 0, [&](const Roadside& spot) {
      const Vec2 offset{land.random.Float(-4, 4), -land.random.Float(2.5f, 14)};
      const Vec2 at = Area{spot.at, {}, spot.facingRoad}.ToMap(offset);
      if (land.layout.IsGrassy(at)) land.Plant(*land.random.Pick(kinds), at, 2.2f);
    });
  }
}

void GrowIsland(Landscape& land) {
  GrowWilds(land, [&](Vec2 point) { return IslandGrowth(land, point); });
  GrowVerges(land, {&props::Bushes(), &props::Flowers(), &props::GrassTufts()}, 11);
}

}  // namespace cs::world
