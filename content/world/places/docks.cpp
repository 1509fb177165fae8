/*
 * Builds the docks from the water's edge inwards: quay wall, ships and cranes, sheds and tanks,
 * loose goods, floodlights, and last the containers. Containers take plots that are still untaken,
 * so anything with a fixed place must come before them. Positions are measured from the docks'
 * rectangle and from the quay edge on its low x side.
 */
#include "content/modelling/palette.h"
#include "content/world/layout/island_plan.h"
#include "content/world/places/places.h"
#include "content/world/props/harbour.h"
#include "content/world/props/loose.h"
#include "content/world/props/moving.h"
#include "content/world/props/racing.h"
#include "content/world/roads/roads.h"

namespace cs::world {
namespace {

using island::kDocks;

const float kQuayEdge = kDocks.centre.x - kDocks.size.x / 2;
constexpr float kBerth = -712;  // the ship's middle, in z

void BuildQuayWall(Landscape& land) {
  constexpr float kHeight = 15, kThickness = 22;
  const Vec3 top = land.layout.Ground({kQuayEdge + 10, kDocks.centre.y});
  // The box's outer face lies kShoulderWidth beyond the quay edge and its top kShoulderDrop below
  // the ground, so the wall meets the foot of the shoulder.
  const Vec3 middle{kQuayEdge + kThickness / 2 - kShoulderWidth, top.y - kShoulderDrop - kHeight / 2, top.z};
  const Vec3 size{kThickness, kHeight, kDocks.size.y + 2 * kShoulderWidth};
  MeshBuilder& mesh = land.Mesh(Fabric::Structure, middle);
  mesh.Tint(palette::kConcrete.Shaded(0.7f)).Box(middle, size);
  land.Add({{middle}, size});

  // Seventeen bollards stand just inside the edge, each with a rubber block on the wall's outer
  // face below it.
  for (float along = -120; along <= 120; along += 15) {
    const Vec3 edge{kQuayEdge, top.y, top.z + along};
    land.Place(props::Bollard(), edge + kRight * 0.8f);
    mesh.Tint(palette::kRubber).Box(edge + Vec3(-kShoulderWidth, -1.8f, 0), {1, 2.6f, 1.2f});
  }
  land.Mesh(Fabric::Markings, top)
      .Tint(palette::kYellow)
      .Panel({kQuayEdge + 2.4f, top.y, top.z}, {0.4f, kDocks.size.y}, kUp);
}

void MoorShip(Landscape& land) {
  const Vec3 berth{kQuayEdge - 17, land.layout.seaLevel, kBerth};
  land.Place(props::CargoShip(), berth, 180);
  land.Place(props::CargoShip(), berth + Vec3(-150, 0, 30), 245);
  AddRadar(land, berth + Vec3(0, 29, 60));
  for (const float along : {-52.f, -8.f, 36.f}) land.Stand(props::QuayCrane(), {kQuayEdge + 14, kBerth + along}, 270);
  // This strip runs from 1 outside the edge to 35 inside, along the whole quay. It keeps
  // containers away from the cranes and from the crates and barrels set at 28.
  land.Reserve({{kQuayEdge + 17, kDocks.centre.y}, {36, kDocks.size.y}});
}

void BuildSheds(Landscape& land) {
  // The corner with the highest x and y. One row of sheds runs along each of the two sides that
  // meet here, and the tanks form a block of two by two beyond the shorter row.
  const Vec2 corner = kDocks.centre + kDocks.size / 2.f;
  for (int shed = 0; shed < 7; ++shed) {
    land.Stand(props::Warehouses()[shed % 3], corner + Vec2(-20 - 38 * float(shed), 19), 180);
  }
  for (int shed = 0; shed < 3; ++shed) {
    land.Stand(props::Warehouses()[shed], corner + Vec2(19, -30 - 40 * float(shed)), 270);
  }
  for (int tank = 0; tank < 4; ++tank) {
    land.TryStand(props::OilTank(), corner + Vec2(20 + 26 * float(tank % 2), -160 - 27 * float(tank / 2)), 0);
  }
}

void StackContainers(Landscape& land) {
  constexpr int kAbreast = 3;
  const Vec2 stack{kAbreast * (props::kContainerSize.x + 0.2f), props::kContainerSize.z};
  const Area yard = kDocks.Grown(-8);
  for (float y = -yard.size.y / 2; y < yard.size.y / 2; y += stack.y + 5) {
    for (float x = -yard.size.x / 2; x < yard.size.x / 2; x += stack.x + 6) {
      const Area plot{yard.ToMap({x, y}), stack};
      // Taken plots are skipped, and about one free plot in eight is left empty.
      if (!land.IsUntaken(plot) || land.random.Chance(0.12f)) continue;
      for (int column = 0; column < kAbreast; ++column) {
        // Columns 0, 1 and 2 stand at -1, 0 and +1 widths from the plot's middle. Each takes its
        // own ground height and sinks 0.03 into it, so no gap shows beneath.
        const Vec3 foot = land.layout.Ground(plot.ToMap({stack.x / kAbreast * float(column - 1), 0})) - kUp * 0.03f;
        const int tiers = land.random.Int(1, 5);
        for (int tier = 0; tier < tiers; ++tier) {
          land.Place(props::Container(), foot + kUp * props::kContainerSize.y * float(tier), 0, 1,
                     land.random.Pick(props::ContainerColors()));
        }
      }
    }
  }
}

}  // namespace

void DressDocks(Landscape& land) {
  BuildQuayWall(land);
  MoorShip(land);
  BuildSheds(land);
  AddLooseRow(land, Loose::Crate, {kQuayEdge + 28, -690}, {kQuayEdge + 28, -670}, 5);
  AddLooseRow(land, Loose::Barrel, {kQuayEdge + 28, -780}, {kQuayEdge + 28, -765}, 6);
  for (const Vec2& corner : kDocks.Grown(-45).Corners()) {
    if (land.IsUntaken({corner, {2, 2}}))
      land.Stand(props::Floodlight(), corner, HeadingOf(AtHeight(kDocks.centre - corner, 0)));
  }
  StackContainers(land);
}

}  // namespace cs::world
