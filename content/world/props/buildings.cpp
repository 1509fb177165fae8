/*
 * Models the island's buildings, from city towers to market stalls, as props. A Make function adds
 * walls, roofs and details to a PropBuilder in local coordinates, with the ground at y = 0 and the
 * front towards +Z, and finishes with Build. The accessors at the end wrap these functions in Once
 * and hand out references. Where a function takes a variant, it indexes tables or drives
 * arithmetic, so the count given to Once must fit the tables.
 */
#include "content/world/props/buildings.h"

#include "content/modelling/palette.h"
#include "content/world/props/facades.h"
#include "game/core/layers.h"

namespace cs::world::props {
namespace {

using namespace palette;
constexpr auto kOpen = MeshBuilder::Ends::Open;
constexpr float kShopHeight = 4.6f;

/// Returns the top of the roof.
Vec3 AddStoreys(PropBuilder& prop, Facade facade, Vec3 base, Vec3 size, Color wall, Color cornice) {
  AddWalls(prop, facade, base, size, wall);
  AddFlatRoof(prop, base + kUp * size.y, {size.x, size.z}, cornice);
  // The 0.8 is the height of the cornice that AddFlatRoof puts on the walls, so the next storey
  // stands on it and not inside it.
  return base + kUp * (size.y + 0.8f);
}

Vec3 AddShops(PropBuilder& prop, Color awning) {
  const Vec3 top = AddStoreys(prop, Facade::Shops, {}, {kCityLot, kShopHeight, kCityLot}, kWhite, kConcrete);
  // The frame acts on the builder for as long as it lives, so the same beam lands on another side
  // in each pass. The lot is four shop bays of 6.5 wide, and an awning 5.8 wide at x = 3.2 covers
  // about one of them.
  for (const float turn : {0.f, 90.f, 180.f, 270.f}) {
    const auto frame = prop.detail.At({}, Euler(0, turn, 0));
    prop.detail.Tint(awning).Beam({3.2f, 3.3f, kCityLot / 2}, {3.2f, 2.8f, kCityLot / 2 + 1.5f}, {5.8f, 0.12f});
  }
  return top;
}

Prop MakeTower(int variant) {
  struct Design {
    Facade facade;
    Color color;
    float height, crown;
  };
  const Design designs[] = {{Facade::Curtain, Rgb(0x6fa8d8), 76, 19},
                            {Facade::Ribbon, kChalk, 57, 0},
                            {Facade::Curtain, Rgb(0x62b5b0), 49, 27},
                            {Facade::Ribbon, kStone, 42, 15},
                            {Facade::Curtain, Rgb(0x7f8fb5), 103, 11}};
  const Design& design = designs[variant];
  PropBuilder tower;
  // Tops add up from the ground: for variant 0 the shops end at 5.4, the main block at 82.2 and
  // the crown at 102.
  Vec3 top = AddStoreys(tower, design.facade, AddShops(tower, kNavy), {24, design.height, 24}, design.color, kChrome);
  // A crown of 0 means none; without the test an empty storey would still add its cornice.
  if (design.crown > 0) top = AddStoreys(tower, design.facade, top, {16, design.crown, 16}, design.color, kChrome);
  tower.body.Tint(kSteel).Block(top, {7, 3.5f, 7}).Cone(top, top + kUp * 18.f, 0.5f, 0.1f, 3, kOpen);
  return tower.Build(Vec2(kCityLot));
}

Prop MakeCityBlock(int variant) {
  const Color walls[] = {kBrick, kPlaster, Rgb(0xe3b778), Rgb(0xa9bccb), Rgb(0xd9917a), kStone};
  // Multiplying by 5 modulo 6 shuffles the heights without repeats: variants 0 to 5 get 3, 8, 7,
  // 6, 5 and 4 floors. A floor is 3.2, the bay height of the Flats facade.
  const float height = 3.2f * float(3 + variant * 5 % 6);
  PropBuilder block;
  const Vec3 top =
      AddStoreys(block, variant == 3 ? Facade::Ribbon : Facade::Flats, AddShops(block, variant % 2 ? kRed : kGreen),
                 {25.6f, height, 25.6f}, walls[variant], kChalk);
  block.body.Tint(kConcrete).Block(top + Vec3(-5, 0, 3), {6, 3, 8});
  block.detail.Tint(kWood).Cylinder(top + Vec3(7, 0, -6), top + Vec3(7, 4, -6), 2, 6);
  return block.Build(Vec2(kCityLot));
}

Prop MakeFountain() {
  PropBuilder fountain;
  // Profile points are radius and height. The rim turns inwards at 0.8 and drops to 0.3, which
  // leaves a basin for the water.
  fountain.body.Tint(kStone).Lathe({{6, -0.5f}, {6, 0.8f}, {5.4f, 0.8f}, {5.4f, 0.3f}}, 12);
  fountain.body.Lathe({{1.1f, 0}, {0.6f, 2.2f}, {2.6f, 3}, {0.4f, 3.1f}, {0.3f, 5}, {1.2f, 5.5f}, {0, 5.6f}}, 8);
  // Water lies between the basin's floor and rim, and its radius of 5.5 runs slightly into the
  // wall at 5.4, so no gap shows at the edge.
  fountain.body.Tint(Lerp(kSea, kTeal, 0.5f)).Disc({0, 0.55f, 0}, 5.5f, kUp);
  // A square stands in for the round basin: its sides lie 4.75 from the middle, its corners 6.7, a
  // little beyond the stone at 6.
  return fountain.Collide({}, {9.5f, 1.2f, 9.5f}).Build({12, 12}, {.layer = Layer::MediumObject});
}

Prop MakeMall() {
  PropBuilder mall;
  const Vec3 upper = AddStoreys(mall, Facade::Shops, {}, {150, 5.5f, 36}, kWhite, kOrange);
  AddStoreys(mall, Facade::Corrugated, upper, {148, 8, 34}, kPlaster, kChalk);
  AddStoreys(mall, Facade::Curtain, {0, 0, 12}, {36, 19, 20}, Rgb(0x7fb8dc), kOrange);
  // At a width of 30 the sign is 7.5 high, so it spans 19.75 to 27.25 and stands on the entrance
  // block, whose roof ends at 19.8.
  AddSign(mall, {0, 23.5f, 20}, 30, "ISLAND MALL", kOrange);
  // The upper walls end at z = 17, so 17.5 holds this sign and the next one just clear of them.
  AddSign(mall, {-48, 10.4f, 17.5f}, 22, "SUPERMARKET", kGreen);
  AddSign(mall, {48, 10.4f, 17.5f}, 22, "CINEMA", kViolet);
  return mall.Build({152, 46});
}

Prop MakeTownHouse(int variant) {
  const Color walls[] = {kPlaster, Rgb(0xf0c070), Rgb(0xe39a7c), Rgb(0xf3e6d8), Rgb(0xb9c9b0), Rgb(0xe8b4a8)};
  // Gives 2, 4, 3, 3, 2 and 4 floors for variants 0 to 5. The integer division shifts the second
  // half, so variant 3 doesn't repeat variant 0.
  const Vec3 size{12, 3.2f * float(2 + (variant * 2 + variant / 3) % 3), 10};
  PropBuilder house;
  AddWalls(house, Facade::Shuttered, {}, size, walls[variant]);
  // Variants 0 and 3 turn a gable to the front; the others have their ridge along the front.
  AddPitchedRoof(house, kUp * size.y, {size.x, 3.4f, size.z}, walls[variant],
                 kRoofTile.Shaded(0.85f + 0.06f * float(variant)), variant % 3 != 0);
  house.detail.Tint(kBrick).Block({3.5f, size.y, -2}, {0.9f, 4.2f, 0.9f});
  house.detail.Tint(kStone).Block({-1.5f, 0, 5}, {2.4f, 2.9f, 0.3f});
  // Slightly deeper than the stone surround, 0.4 against 0.3, so the door stands out from it
  // instead of sharing its face.
  house.detail.Tint(kBark).Block({-1.5f, 0, 5}, {1.6f, 2.5f, 0.4f});
  return house.Shade(11).Build({11, 10});
}

// Draws a pointed window upright from the middle of its sill. The point takes up as much height as
// the window is wide: a size of {3, 8} has its shoulders at 5 and its tip at 8. The height must
// exceed the width, or the shoulders sink to the sill or below.
void AddLancet(MeshBuilder& mesh, Vec3 sill, float turn, Vec2 size, Color color) {
  const auto frame = mesh.At(sill, Euler(0, turn, 0));
  const float half = size.x / 2, shoulder = size.y - size.x;
  mesh.Tint(color).Polygon({{half, 0, 0}, {half, shoulder, 0}, {0, size.y, 0}, {-half, shoulder, 0}, {-half, 0, 0}});
}

Prop MakeChurch() {
  const Vec3 tower{0, 0, 20};
  PropBuilder church;
  MeshBuilder& mesh = church.body.Tint(kStone.Shaded(1.12f));
  // The blocks start 2 below ground, so their tops lie at 15 and 13, where the two roofs below
  // begin.
  church.SolidBlock({0, -2, -4}, {18, 17, 40}).SolidBlock({0, -2, -12}, {32, 15, 12});
  church.SolidBlock(tower - kUp * 2.f, {11, 40, 11});
  AddPitchedRoof(church, {0, 15, -4}, {18, 9, 40}, kStone, kSlate);
  AddPitchedRoof(church, {0, 13, -12}, {32, 6, 12}, kStone, kSlate, true);
  for (const float height : {14.f, 26.f, 38.f}) mesh.Tint(kPlaster).Box(tower + kUp * height, {12, 0.8f, 12});
  // Starts on top of the highest band, at 38 + 0.4, and ends at 62.4; the cross begins at 62 so
  // that its foot is sunk into the tip.
  mesh.Tint(Lerp(kTeal, kSlate, 0.45f)).TaperedBox(tower + kUp * 38.4f, {10.5f, 10.5f}, {0.2f, 0.2f}, 24);
  mesh.Tint(kGold).Block(tower + kUp * 62.f, {0.35f, 4, 0.35f}).Box(tower + kUp * 64.7f, {2.2f, 0.35f, 0.35f});
  AddLancet(mesh, tower + kForward * 5.6f, 0, {4.4f, 8}, kBark);
  for (const float turn : {0.f, 90.f, 180.f, 270.f}) {
    // AddLancet opens a frame of its own inside this one, so its coordinates are relative to the
    // turned tower face. The wall is at 5.5, and 5.6 and 5.7 layer the clock face and its hands in
    // front of it.
    const auto frame = mesh.At(tower, Euler(0, turn, 0));
    AddLancet(mesh, {0, 28, 5.6f}, 0, {3, 8}, kGraphite);
    mesh.Tint(kChalk).Disc({0, 21, 5.6f}, 2.6f, kForward);
    mesh.Tint(kRubber).Panel({0, 21.9f, 5.7f}, {0.3f, 2.1f}, kForward).Panel({0.6f, 21, 5.7f}, {1.5f, 0.3f}, kForward);
  }
  mesh.BothSides([&] {
    AddLancet(mesh, {16.1f, 3, -12}, 90, {4.5f, 9}, kWindow);
    for (const float z : {-2.f, 5.f, 12.f}) {
      AddLancet(mesh, {9.1f, 4, z}, 90, {2.6f, 8}, kWindow);
      // Set 3.5 past a window, half of the 7 between windows. The shift of -0.9 keeps the narrow
      // top against the wall while the outer side slopes in.
      mesh.Tint(kStone).TaperedBox({10, -2, z + 3.5f}, {2.6f, 1.2f}, {0.6f, 1.2f}, 15, {-0.9f, 0});
    }
  });
  return church.Shade(30).Build({34, 54});
}

Prop MakeMarketStall(int variant) {
  PropBuilder stall;
  stall.body.Tint(kWood);
  stall.SolidBlock({0, -0.5f, 0}, {3.6f, 1.4f, 1.6f});
  stall.body.Tint(variant ? kOrange : kLime).Block({0, 0.9f, 0}, {3.2f, 0.25f, 1.2f});
  for (int stripe = 0; stripe < 5; ++stripe) {
    // Five stripes of 0.8 are centred on -1.6 to 1.6 and meet edge to edge, making an awning 4
    // wide.
    const float x = 0.8f * float(stripe - 2);
    stall.body.Tint(stripe % 2 ? kChalk : variant ? kBlue : kRed).Beam({x, 2.9f, -1}, {x, 2.4f, 1.4f}, {0.8f, 0.08f});
  }
  for (const float x : {-1.7f, 1.7f}) stall.body.Tint(kBark).Cylinder({x, 0, -0.7f}, {x, 2.8f, -0.7f}, 0.07f, 3, kOpen);
  return stall.Build({4, 3}, {.layer = Layer::SmallObject});
}

Prop MakeFamilyHouse(int variant) {
  const Color walls[] = {kChalk, Rgb(0x9fc3dd), Rgb(0xf3dc92), Rgb(0xc97b6a), Rgb(0xb5d1a4)};
  const Color wall = walls[variant], roof = variant % 2 ? kSlate : kBark.Shaded(1.15f);
  // Variants 1 and 4 have one floor, the others two. The house reaches from -8.1 to 2.9 and the
  // garage from 2.9 to 8.3, so they touch; moving or widening one means adjusting the other.
  // BuildHome relies on the garage's x of 5.6 for the drive.
  const Vec3 size{11, variant % 3 == 1 ? 3.2f : 6, 9}, home{-2.6f, 0, 0}, garage{5.6f, 0, 0.8f};
  PropBuilder house;
  AddWalls(house, Facade::Boarded, home, size, wall);
  AddPitchedRoof(house, home + kUp * size.y, {size.x, 3, size.z}, wall, roof, variant != 2);
  house.body.Tint(wall.Shaded(0.92f));
  house.SolidBlock(garage - kUp * 2.f, {5.4f, 5, 7});
  AddPitchedRoof(house, garage + kUp * 3.f, {5.4f, 1.5f, 7}, wall, roof);
  house.body.Tint(kChalk).Panel(garage + Vec3(0, 1.2f, 3.56f), {4.2f, 2.4f}, kForward);
  // Runs from the garage front at z = 4.3 out to 10.3, with its top at 0.1.
  house.detail.Tint(kConcrete).Block(garage + Vec3(0, -1, 6.5f), {4.4f, 1.1f, 6});
  house.detail.Tint(kBrick).Block(home + Vec3(-3, size.y, -1), {1, 3.9f, 1});
  house.detail.Tint(variant % 2 ? kRed : kNavy).Block(home + Vec3(0, 0, 4.5f), {2.1f, 2.5f, 0.3f});
  house.detail.Tint(roof).Beam(home + Vec3(0, 3, 4.5f), home + Vec3(0, 2.6f, 6.4f), {4, 0.18f});
  for (const float x : {-1.7f, 1.7f}) {
    house.detail.Tint(kChalk).Cylinder(home + Vec3(x, -1, 6.2f), home + Vec3(x, 2.6f, 6.2f), 0.11f, 4, kOpen);
  }
  return house.Shade(11).Build({17, 11}, {.layer = Layer::LargeObject});
}

Prop MakeWaterTower() {
  PropBuilder tower;
  tower.body.Smooth().Tint(Rgb(0xa9d3e8));
  tower.body.Lathe({{3, -2}, {1.5f, 4}, {1.5f, 21}, {7.5f, 26}, {8, 29}, {6, 32.5f}, {0, 34}}, 12);
  // The band keeps about 0.2 outside the tank, whose radius is about 7.63 and 7.93 at these two
  // heights.
  tower.body.Tint(kChalk).Lathe({{7.8f, 26.8f}, {8.15f, 28.6f}}, 12);
  return tower.Trunk(2.2f, 32).Build({6, 6});
}

}  // namespace

// The counts here must match the tables above: five designs, six wall colours, and so on. Raising
// one without adding entries would read past an array.
const std::vector<Prop>& Towers() { return Once<MakeTower, 5>(); }
const std::vector<Prop>& CityBlocks() { return Once<MakeCityBlock, 6>(); }
const Prop& Fountain() { return Once<MakeFountain>(); }
const Prop& Mall() { return Once<MakeMall>(); }
const std::vector<Prop>& TownHouses() { return Once<MakeTownHouse, 6>(); }
const Prop& Church() { return Once<MakeChurch>(); }
const std::vector<Prop>& MarketStalls() { return Once<MakeMarketStall, 2>(); }
const std::vector<Prop>& FamilyHouses() { return Once<MakeFamilyHouse, 5>(); }
const Prop& WaterTower() { return Once<MakeWaterTower>(); }

}  // namespace cs::world::props
