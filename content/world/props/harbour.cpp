/*
 * Models the harbour's scenery from tinted primitives. Each maker fills a PropBuilder, adding
 * collision boxes where a prop has them, and turns the result into a Prop with Build. The
 * functions at the end hand the props out by reference through Once, singly or as a vector of
 * variants. A variant number also indexes the small tables of colours and names, so the count
 * given to Once must stay within their length. ContainerColors is public and also colours the
 * ship's cargo.
 */
#include "content/world/props/harbour.h"

#include "content/modelling/palette.h"
#include "content/world/props/facades.h"
#include "engine/math/random.h"
#include "game/core/layers.h"

namespace cs::world::props {
namespace {

using namespace palette;
constexpr auto kOpen = MeshBuilder::Ends::Open;
const Color kHolidayColors[] = {kRed, kTeal, kYellow};

Prop MakeContainer() {
  PropBuilder container;
  container.Surfaces(FacadeMaterial(Facade::Corrugated)).Block({}, kContainerSize).MapByMetres(9);
  return container.Collide({}, kContainerSize)
      .Build({kContainerSize.x, kContainerSize.z}, {.layer = Layer::LargeObject});
}

Prop MakeQuayCrane() {
  constexpr float kHalf = 8, kBoom = 32;
  // The stays and the sloping struts meet here, above the front legs at z = 8.
  const Vec3 apex{0, 50, kHalf};
  PropBuilder crane;
  MeshBuilder& mesh = crane.body;
  // Geometry inside is written for +X alone and BothSides supplies the other half. Collide is not
  // part of that, so the leg colliders further down loop over both signs of x themselves.
  mesh.BothSides([&] {
    mesh.Tint(kOrange).Beam({kHalf, 12, -kHalf}, {kHalf, 12, kHalf}, {1.2f, 1.6f});
    mesh.Beam({kHalf, 12, -kHalf}, {kHalf, kBoom - 1, kHalf}, {0.7f, 0.7f});
    mesh.Beam({kHalf, kBoom - 1, -kHalf}, {kHalf, kBoom - 1, kHalf}, {1.2f, 1.6f});
    mesh.Beam({kHalf, kBoom - 1, kHalf}, apex, {0.9f, 0.9f});
    for (const float z : {-kHalf, kHalf}) {
      mesh.Tint(kOrange).Block({kHalf, 0, z}, {1.4f, kBoom, 1.4f});
      mesh.Tint(kGraphite).Block({kHalf, -0.2f, z}, {3.4f, 1.5f, 1.7f});
    }
    mesh.Tint(kChalk).Beam({2, kBoom + 1, -22}, {2, kBoom + 1, 48}, {1, 2});
    mesh.Tint(kRubber).Cylinder({1.5f, 22, 28}, {1.5f, kBoom, 28}, 0.1f, 3, kOpen);
  });
  for (const float z : {-kHalf, kHalf}) {
    mesh.Tint(kOrange).Box({0, kBoom - 1, z}, {2 * kHalf, 1.8f, 1.3f});
    // The legs stand 16 m apart and each collider is 3 m wide, which leaves 13 m clear between
    // them for a car.
    for (const float x : {-kHalf, kHalf}) crane.Collide({x, 0, z}, {3, kBoom, 1.7f});
  }
  for (const float z : {-21.f, 28.f, 46.f}) mesh.Tint(kChalk).Cylinder(apex, {0, kBoom + 2, z}, 0.22f, 3, kOpen);
  mesh.Tint(kNavy).Block({0, kBoom + 2, -13}, {7, 4.5f, 12});
  mesh.Tint(kWindow).Box({0, kBoom - 1.6f, 20}, {3, 3, 3.5f});
  // The hanging container lies crosswise, so its x and z sizes are swapped. Its centre is at 20.7
  // and it is 2.6 high, which puts its lid at 22, just where the ropes end.
  mesh.Tint(kBlue).Box({0, 20.7f, 28}, {kContainerSize.z, kContainerSize.y, kContainerSize.x});
  // The boom's collider is centred at z = 13 and 70 long, so it spans -22 to 48 like the beams.
  // The footprint covers the legs alone (16 + 3 = 19 across), and the boom reaches out over
  // whatever stands in front.
  return crane.Collide({0, kBoom, 13}, {5, 2, 70}).Build({19, 18});
}

/// A band of a hull with a square stern and a pointed bow, flaring from `narrow` at the bottom to its full beam.
void AddHull(MeshBuilder& mesh, Vec2 size, float bottom, float top, float narrow, float wide = 1) {
  // One outline of the hull, from the port or starboard stern corner round the bow to the other.
  // The scale sets the beam and also how far the bow reaches, while the stern stays put: at 0.6
  // the bow comes to Lerp(0.7, 1, 0.6) = 0.88 of half the length.
  const auto deck = [&](float height, float scale) {
    const float beam = size.x / 2 * scale, bow = size.y / 2 * Lerp(0.7f, 1, scale), stern = -size.y / 2;
    return MeshBuilder::Ring{{-0.8f * beam, height, stern},
                             {-beam, height, 0.8f * stern},
                             {-beam, height, 0.6f * bow},
                             {-0.55f * beam, height, 0.87f * bow},
                             {0, height, bow},
                             {0.55f * beam, height, 0.87f * bow},
                             {beam, height, 0.6f * bow},
                             {beam, height, 0.8f * stern},
                             {0.8f * beam, height, stern}};
  };
  // Both outlines come from the same lambda, so they have equally many points in the same order
  // and the loft can join them pairwise.
  mesh.Loft({deck(bottom, narrow), deck(top, wide)});
}

Prop MakeCargoShip() {
  const Vec2 size{26, 160};
  constexpr float kDeck = 9;
  PropBuilder ship;
  // Three bands stacked without a step: each starts at the height and scale where the one below
  // ended, 0.88 at 2 m and 1 at 8.4 m. Change a joint in both calls.
  AddHull(ship.body.Tint(kRed.Shaded(0.8f)), size, -4, 2, 0.75f, 0.88f);
  AddHull(ship.body.Tint(kNavy), size, 2, kDeck - 0.6f, 0.88f);
  AddHull(ship.body.Tint(kChalk), size, kDeck - 0.6f, kDeck, 1);
  AddWalls(ship, Facade::Ribbon, {0, kDeck, -60}, {20, 19, 13}, kChalk);
  AddFlatRoof(ship, {0, kDeck + 19, -60}, {27, 12}, kChalk);
  ship.body.Tint(kOrange).TaperedBox({0, kDeck, -72}, {8, 7}, {6, 5}, 24);
  ship.body.Tint(kChalk).Cone({0, kDeck, 68}, {0, kDeck + 14, 68}, 0.6f, 0.2f, 4, kOpen);

  // A fixed seed loads the ship the same way on every build. Tiers and colours are drawn from one
  // sequence, so an extra draw anywhere changes all the stacks after it.
  Random random(5);
  MeshBuilder& cargo = ship.Surfaces(FacadeMaterial(Facade::Corrugated));
  // Eight rows, from -44 to 47, by four columns at -7.8, -2.6, 2.6 and 7.8.
  for (float z = -44; z < 48; z += 13) {
    for (float x = -7.8f; x < 8; x += 5.2f) {
      const int tiers = random.Int(1, 5);
      for (int tier = 0; tier < tiers; ++tier) {
        cargo.Tint(random.Pick(ContainerColors()));
        // A block is two containers wide: 5 m in a 5.2 m column, and 12.2 m long in a 13 m row,
        // which leaves narrow gaps between stacks.
        cargo.Block({x, kDeck + kContainerSize.y * float(tier), z}, kContainerSize * Vec3(2, 1, 1));
      }
    }
  }
  cargo.MapByMetres(9);
  // The hull's box runs from z = -80 to 60 and leaves out the tapering tip of the bow. A single
  // box stands for all the cargo, whatever the height of each stack.
  return ship.Collide({0, -4, -10}, {size.x, kDeck + 4, 140}).Collide({0, kDeck, 1}, {21, 8, 104}).Build({});
}

Prop MakeSailingBoat(int variant) {
  PropBuilder boat;
  AddHull(boat.body.Tint(variant ? kNavy : kChalk), {3.4f, 11}, -0.5f, 1, 0.6f);
  boat.body.Tint(kWood).Block({0, 1, -1}, {2, 0.7f, 3.5f}).Cylinder({0, 1, 1}, {0, 14, 1}, 0.1f, 3, kOpen);
  const auto sail = [&](Vec3 tack, Vec3 clew, Color color) {
    // The same triangle is added twice with opposite winding, so that the sail shows from either
    // side. Both sails share a head near the top of the mast.
    boat.body.Tint(color).Triangle(tack, {0, 13.6f, 1}, clew).Triangle(clew, {0, 13.6f, 1}, tack);
  };
  sail({0, 2.3f, 1}, {1.4f, 2.3f, -4.6f}, kChalk);
  // Two boats are built, so they use the first two of the three holiday colours.
  sail({0, 1.3f, 5.3f}, {1.2f, 2, 1.2f}, kHolidayColors[variant]);
  return boat.Build({});
}

Prop MakeBuoy() {
  PropBuilder buoy;
  buoy.body.Tint(kRed).Lathe({{1.6f, -1}, {1.6f, 0.7f}, {0.7f, 1}, {0.45f, 3}}, 6);
  // Starts at the radius and height where the red part ended, so the two colours meet without a
  // gap.
  buoy.body.Tint(kChalk).Lathe({{0.45f, 3}, {0.8f, 3.6f}, {0, 4.8f}}, 6);
  return buoy.Build({}, {.layer = Layer::LargeObject});
}

Prop MakeWarehouse(int variant) {
  const Color wall = std::array{Rgb(0x7fa0b8), kBrick, kChrome}[variant];
  const Vec3 size{26, 9, 34};
  PropBuilder shed;
  AddWalls(shed, Facade::Corrugated, {}, size, wall);
  AddPitchedRoof(shed, kUp * size.y, {size.x, 4, size.z}, wall, kSteel.Shaded(0.8f));
  for (const float x : {-6.f, 6.f}) {
    // Both blocks straddle the front wall. The frame stands out 0.15 m and the door 0.225 m, so
    // the door shows in front of its frame and neither flickers against the wall.
    shed.body.Tint(kYellow).Block({x, 0, size.z / 2}, {8.6f, 6.4f, 0.3f});
    shed.body.Tint(kGraphite).Block({x, 0, size.z / 2}, {7.6f, 5.9f, 0.45f});
  }
  AddSign(shed, {0, 8.6f, size.z / 2 + 0.4f}, 10, std::array{"PIER 1", "FISH CO", "FREIGHT"}[variant], kNavy);
  return shed.Shade(24).Build({size.x + 1, size.z + 1});
}

Prop MakeOilTank() {
  PropBuilder tank;
  tank.body.Smooth(40).Tint(kChalk).Lathe({{10, -2}, {10, 13}, {0, 15}}, 14);
  // The stripe lies 0.1 m outside the tank. It needs the same 14 sides, or the tank's corners
  // would poke through its flat faces.
  tank.body.Tint(kTeal).Lathe({{10.1f, 8.5f}, {10.1f, 10.5f}}, 14);
  // Two crossed boxes stand in for the round tank. Their corners lie about 11.7 m from the middle,
  // against 14.1 m for a single 20 m square.
  return tank.Collide({}, {15, 13, 18}).Collide({}, {18, 13, 15}).Shade(16).Build({20, 20});
}

Prop MakeBollard() {
  PropBuilder bollard;
  bollard.body.Tint(kYellow).Lathe({{0.35f, 0}, {0.28f, 0.55f}, {0.45f, 0.7f}, {0, 0.85f}}, 5);
  return bollard.Build({}, {.layer = Layer::SmallObject});
}

Prop MakeLighthouse() {
  constexpr int kBands = 5;
  constexpr float kGallery = kLighthouseLamp - 2;
  PropBuilder tower;
  MeshBuilder& mesh = tower.body.Smooth(40);
  mesh.Tint(kStone).Lathe({{5.5f, -4}, {5.5f, 0.6f}, {0, 0.6f}}, 12);
  // Radius and height at the lower edge of a band: band 2 of 5 gives a share of 0.4, so 3.36 m at
  // 10 m up. Neighbouring bands share an edge because each is drawn from ring(band) to ring(band +
  // 1).
  const auto ring = [](int band) {
    const float share = float(band) / kBands;
    return Vec2(Lerp(4, 2.4f, share), kGallery * share);
  };
  for (int band = 0; band < kBands; ++band) mesh.Tint(band % 2 ? kRed : kChalk).Lathe({ring(band), ring(band + 1)}, 12);
  mesh.Tint(kGraphite).Lathe({{2.4f, kGallery - 1}, {3.8f, kGallery}, {3.8f, kGallery + 0.8f}, {0, kGallery + 0.8f}},
                             12);
  // The glass runs from 25 to 28.6 m, so that the lamp height of 27 from the header falls inside
  // it.
  mesh.Tint(kLamplight).Lathe({{1.8f, kGallery}, {1.8f, kGallery + 3.6f}}, 8);
  mesh.Tint(kRed).Lathe({{0, kGallery + 3.6f}, {2.6f, kGallery + 3.6f}, {0, kGallery + 6.2f}}, 8);
  return tower.Trunk(4.4f, kGallery).Build({11, 11});
}

Prop MakeBeachHut(int variant) {
  PropBuilder hut;
  AddWalls(hut, Facade::Corrugated, {}, {3.2f, 2.6f, 3.6f}, kHolidayColors[variant]);
  AddPitchedRoof(hut, kUp * 2.6f, {3.2f, 1.2f, 3.6f}, kChalk, kChalk);
  hut.body.Tint(kChalk).Block({0, 0, 1.8f}, {1.2f, 2.2f, 0.15f});
  return hut.Build({3.4f, 4}, {.layer = Layer::MediumObject});
}

Prop MakeParasol(int variant) {
  PropBuilder parasol;
  // The pole starts half a metre down so that uneven ground leaves no gap under it.
  parasol.body.Tint(kChalk).Cylinder({0, -0.5f, 0}, {0, 2.6f, 0}, 0.05f, 3, kOpen);
  parasol.body.Tint(kHolidayColors[variant]).Cone({0, 2.2f, 0}, {0, 2.9f, 0}, 1.8f, 0, 7);
  parasol.body.Tint(kChalk).Beam({1.2f, 0.1f, 1}, {1.2f, 0.4f, -1}, {0.7f, 0.15f});
  return parasol.Build({3, 3}, {.layer = Layer::MediumObject});
}

}  // namespace

const std::vector<Color>& ContainerColors() {
  // Built on the first call and kept for good, so the returned reference stays valid.
  static const std::vector<Color> colors{kRed, kBlue, kOrange, kGreen, kTeal, kYellow, kRust, kChrome};
  return colors;
}

const Prop& Container() { return Once<MakeContainer>(); }
const Prop& QuayCrane() { return Once<MakeQuayCrane>(); }
const Prop& CargoShip() { return Once<MakeCargoShip>(); }
const std::vector<Prop>& SailingBoats() { return Once<MakeSailingBoat, 2>(); }
const Prop& Buoy() { return Once<MakeBuoy>(); }
const std::vector<Prop>& Warehouses() { return Once<MakeWarehouse, 3>(); }
const Prop& OilTank() { return Once<MakeOilTank>(); }
const Prop& Bollard() { return Once<MakeBollard>(); }
const Prop& Lighthouse() { return Once<MakeLighthouse>(); }
const std::vector<Prop>& BeachHuts() { return Once<MakeBeachHut, 3>(); }
const std::vector<Prop>& Parasols() { return Once<MakeParasol, 3>(); }

}  // namespace cs::world::props
