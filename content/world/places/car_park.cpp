/*
 * Furnishes the mall's car park: shops and palms round the edge, a row of cones, then a grid of
 * painted bays with cars, lamps and trees. The bays are laid out last because each pair first asks
 * whether its ground is still free.
 */
#include "content/modelling/palette.h"
#include "content/world/layout/island_plan.h"
#include "content/world/places/places.h"
#include "content/world/props/buildings.h"
#include "content/world/props/harbour.h"
#include "content/world/props/loose.h"
#include "content/world/props/nature.h"
#include "content/world/props/street.h"
#include "content/world/roads/roads.h"

namespace cs::world {
namespace {

using island::kMallCarPark;

const Vec2 kBay{3, 5.5f};
// Rows repeat every 2 x 5.5 + 9 = 20 m: two bays nose to nose and one aisle.
constexpr float kAisle = 9;
constexpr int kBaysPerLamp = 10;

/// Two bays nose to nose.
void MarkBays(Landscape& land, Vec2 at) {
  const Vec3 middle = land.layout.Ground(at) - kUp * 0.01f;
  MeshBuilder& paint = land.Mesh(Fabric::Markings, middle).Tint(palette::kChalk);
  // Paints one side line and the line between the noses. The other side line comes from the next
  // pair, so neighbours do not paint it twice.
  paint.Panel(middle - kRight * kBay.x / 2.f, {0.14f, 2 * kBay.y}, kUp).Panel(middle, {kBay.x, 0.14f}, kUp);
}

void FillBays(Landscape& land, Vec2 at, int index) {
  // Lamps and palms take turns in every tenth pair: lamps at 0, 20 and 40, palms at 10 and 30.
  // Such a pair gets no cars.
  if (index % kBaysPerLamp == 0) {
    const bool lamp = index % (2 * kBaysPerLamp) == 0;
    land.Place(lamp ? props::StreetLamp() : props::Palms().front(), land.layout.Ground(at));
    return;
  }
  for (const float side : {-1.f, 1.f}) {
    if (!land.random.Chance(0.42f)) continue;
    const Vec3 place = land.layout.Ground(at + Vec2(0, side * kBay.y / 2)) - kUp * 0.03f;
    land.Place(land.random.Pick(props::ParkedCars()), place, (side > 0 ? 180 : 0) + land.random.Float(-3, 3));
  }
}

void LayOutBays(Landscape& land) {
  const Area lot = kMallCarPark.Grown(-9);
  const Site& open = land.layout.sites.carPark;
  for (float y = -lot.size.y / 2; y < lot.size.y / 2; y += 2 * kBay.y + kAisle) {
    for (int index = 0; float(index) * kBay.x < lot.size.x; ++index) {
      const Vec2 at = lot.ToMap({float(index) * kBay.x - lot.size.x / 2, y});
      // Read once, before FillBays places anything, so the new props cannot affect whether the bay
      // is marked.
      const bool untaken = land.IsUntaken({at, {kBay.x, 2 * kBay.y}});
      if (untaken) FillBays(land, at, index);
      // Inside the open site the lines are painted even where the ground is taken, while cars and
      // lamps stay out.
      if (untaken || Area{OnMap(open.centre), open.size}.DistanceTo(at) < 0) MarkBays(land, at);
    }
  }
}

}  // namespace

void DressCarPark(Landscape& land) {
  const Vec2 half = kMallCarPark.size / 2.f;
  land.Stand(props::Mall(), kMallCarPark.ToMap({-45, -half.y - 22}));
  for (int store = 0; store < 4; ++store) {
    // This loop uses blocks 0 to 3 and the next one 3 to 5, so CityBlocks() must hold at least
    // six.
    land.Stand(props::CityBlocks()[store], kMallCarPark.ToMap({-half.x - 16, 45 * float(store) - 70}), 90);
  }
  for (int store = 0; store < 3; ++store) {
    land.Stand(props::CityBlocks()[store + 3], kMallCarPark.ToMap({70 + 42 * float(store), -half.y - 16}));
  }
  for (float x = -half.x; x < half.x; x += 16) land.Plant(props::Palms(), kMallCarPark.ToMap({x, half.y + 6}));

  const Vec2 open = OnMap(land.layout.sites.carPark.centre);
  AddLooseRow(land, Loose::Cone, open + Vec2(44, -100), open + Vec2(44, 100), 14);
  // Ground that is to stay clear of cars has to be taken before this call.
  LayOutBays(land);
}

}  // namespace cs::world
