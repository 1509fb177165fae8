/*
 * Models the props of the countryside, such as farm buildings, chalets and a lookout tower. Most
 * come out of a PropBuilder as finished props with the ground at y = 0. The mill wheel and the
 * turbine rotor are instead bare meshes built around their own axle at the origin, so that they
 * can turn apart from the mill and the mast. The accessors at the end return references through
 * Once.
 */
#include "content/world/props/country.h"

#include "content/modelling/palette.h"
#include "content/world/props/facades.h"
#include "game/core/layers.h"

namespace cs::world::props {
namespace {

using namespace palette;
constexpr auto kOpen = MeshBuilder::Ends::Open;

Prop MakeBarn() {
  const Vec3 size{15, 6.5f, 24};
  const Color wall = kRed.Shaded(0.8f);
  PropBuilder barn;
  AddWalls(barn, Facade::Corrugated, {}, size, wall);
  AddPitchedRoof(barn, kUp * size.y, {size.x, 5.5f, size.z}, wall, kSlate);
  barn.body.Tint(kChalk).Block({0, 0, 12}, {6.6f, 5.4f, 0.2f}).Box({0, 8.2f, 12}, {2, 2, 0.2f});
  // Smaller than the white block behind it but 0.1 deeper, so the white remains as a border 0.4
  // wide at the sides and the top.
  barn.body.Tint(wall.Shaded(0.8f)).Block({0, 0, 12}, {5.8f, 5, 0.3f});
  for (const float side : {-1.f, 1.f}) {
    // The two passes mirror the beam, and together they cross on the door's front face at z =
    // 12.15.
    barn.detail.Tint(kChalk).Beam({2.8f * side, 0.2f, 12.15f}, {-2.8f * side, 4.9f, 12.15f}, {0.15f, 0.35f});
  }
  return barn.Shade(18).Build({16, 25});
}

Prop MakeSilo() {
  PropBuilder silo;
  silo.body.Smooth().Tint(kChrome).Lathe({{3.2f, -2}, {3.2f, 15}}, 10);
  silo.body.Tint(kRed).Lathe({{3.4f, 15}, {2.4f, 17}, {0, 18}}, 10);
  return silo.Trunk(3.2f, 17).Shade(6).Build({7, 7});
}

Prop MakeHayBale() {
  PropBuilder bale;
  // The centre is lower than the radius, 0.75 against 0.9, so the bale sinks 0.15 into the ground
  // rather than touching it along a line.
  bale.body.Tint(kGold).Cylinder({-0.8f, 0.75f, 0}, {0.8f, 0.75f, 0}, 0.9f, 8);
  return bale.Trunk(0.85f, 1.7f).Build({2, 2}, {.layer = Layer::MediumObject});
}

Prop MakeChalet(int variant) {
  const Vec3 size{10 + 2 * float(variant), 3, 11};
  const Color timber = kWood.Shaded(0.8f + 0.15f * float(variant));
  PropBuilder chalet;
  AddWalls(chalet, Facade::Shuttered, {}, size, kChalk);
  // Overhangs the ground floor by 0.3 on each side. Its base is above 0, so AddWalls gives it no
  // plinth.
  AddWalls(chalet, Facade::Boarded, kUp * size.y, size + Vec3(0.6f, 0, 0.6f), timber);
  // The roof starts at 6: the ground floor's 3 plus the same again for the timber floor.
  AddPitchedRoof(chalet, kUp * 6.f, size + Vec3(1.6f, 0.4f, 1.6f), timber, variant ? kSlate : kRust);
  chalet.detail.Tint(kBark).Box({0, 3.4f, 6.4f}, {size.x, 1, 1.4f});
  chalet.detail.Tint(kRed).Box({0, 4, 7}, {size.x - 1, 0.25f, 0.35f});
  chalet.detail.Tint(kRock).Block({2.5f, 6, -2}, {1.1f, 3.8f, 1.1f});
  return chalet.Shade(11).Build({size.x + 1, 13}, {.layer = Layer::LargeObject});
}

Prop MakeLogPile() {
  constexpr float kRadius = 0.45f;
  PropBuilder pile;
  for (int row = 0; row < 3; ++row) {
    for (int log = 0; log < 3 - row; ++log) {
      // Rows hold 3, 2 and 1 logs, and adding the row to z shifts them by one radius into the
      // gaps: -2, 0, 2, then -1, 1, then 0, in radii. Round logs at rest would rise by 1.73 radii
      // a row; 1.7 presses them together slightly.
      const Vec3 middle{0, kRadius * (0.7f + 1.7f * float(row)), kRadius * float(2 * log + row - 2)};
      pile.body.Tint(kBark).Cylinder(middle - kRight * 3.f, middle + kRight * 3.f, kRadius, 6, kOpen);
      // The cylinders are open, so discs close both ends in the colour of cut wood. This changes
      // the tint, which is why bark is set again for the next log.
      for (const Vec3& end : {kRight, -kRight}) pile.body.Tint(kSand).Disc(middle + end * 3.f, kRadius, end, 6);
    }
  }
  return pile.Collide({}, {6, 2, 2.4f}).Build({6, 3}, {.layer = Layer::SmallObject});
}

Prop MakeFireLookout() {
  constexpr float kFloor = 22;
  PropBuilder tower;
  for (const float turn : {0.f, 90.f, 180.f, 270.f}) {
    const auto frame = tower.body.At({}, Euler(0, turn, 0));
    // Gives a point on a leg, from its foot at share 0 to the floor at share 1. Legs and braces
    // both use it, so the braces stay on the legs if the slope is changed.
    const auto leg = [](float side, float share) {
      return Lerp(Vec3(4 * side, -2, 4), Vec3(2 * side, kFloor, 2), share);
    };
    // One leg per turn is enough: the left leg of this face is the right leg of a neighbouring
    // one.
    tower.body.Tint(kWood).Beam(leg(1, 0), leg(1, 1), {0.45f, 0.45f});
    for (int brace = 0; brace < 4; ++brace) {
      // Switching sides makes a zigzag: brace 0 ends on the right leg at a quarter of the height,
      // where brace 1 begins.
      const float side = brace % 2 ? 1 : -1;
      tower.body.Cylinder(leg(side, float(brace) / 4), leg(-side, float(brace + 1) / 4), 0.16f, 3, kOpen);
    }
  }
  tower.body.Tint(kBark).Box({0, kFloor, 0}, {7, 0.5f, 7});
  AddWalls(tower, Facade::Boarded, kUp * kFloor, {5, 3.2f, 5}, kWood);
  tower.body.Tint(kRed).TaperedBox(kUp * (kFloor + 3.2f), {7, 7}, {0.2f, 0.2f}, 2.2f);
  // A single box fills the space below the floor, so nothing passes between the legs; the cabin's
  // collision comes from AddWalls.
  return tower.Collide({}, {7, kFloor, 7}).Build({9, 9});
}

Prop MakeWatermill() {
  const Vec3 size{10, 6.4f, 13};
  PropBuilder mill;
  // Foundation from 5 below ground to 0.6 above, wide enough to enclose the plinth that AddWalls
  // adds.
  mill.body.Tint(kRock).Block({0, -5, 0}, {size.x + 0.6f, 5.6f, size.z + 0.6f});
  AddWalls(mill, Facade::Shuttered, {}, size, kPlaster);
  AddPitchedRoof(mill, kUp * size.y, {size.x, 5, size.z}, kWood, kRoofTile);
  return mill.Build({14, 16});
}

MeshPtr MakeMillWheel() {
  constexpr int kPaddles = 12;
  constexpr float kRadius = 4;
  MeshBuilder wheel;
  wheel.Tint(kGraphite).Cylinder({0, 0, -2}, {0, 0, 1}, 0.4f, 6);
  for (int paddle = 0; paddle < kPaddles; ++paddle) {
    const auto frame = wheel.At({}, Euler(0, 0, 360 * float(paddle) / kPaddles));
    wheel.Tint(kWood).Box({0, kRadius - 0.3f, 0}, {0.14f, 1.2f, 1.5f});
    // Rim piece at radius 3.4. Twelve flat pieces need a length of about 1.82 to close the ring
    // there, so 1.9 lets them overlap a little.
    wheel.Tint(kBark).Box({0, kRadius - 0.6f, 0.75f}, {1.9f, 0.35f, 0.14f});
    // Spokes go on alternate paddles, six in total, and reach from the axle to the rim at 3.4.
    if (paddle % 2) wheel.Box({0, kRadius / 2 - 0.3f, 0.7f}, {0.25f, kRadius - 0.6f, 0.14f});
  }
  return wheel.Build();
}

Prop MakeTurbineMast() {
  PropBuilder mast;
  mast.body.Smooth().Tint(kChalk).Cone({0, -4, 0}, kUp * kTurbineHub.y, 1.9f, 1, 8, kOpen);
  // The housing reaches from z = -4.5 to 2.5, just short of the hub at 3. The rotor's nose starts
  // 1 behind its own origin, so with the rotor at the hub the joint is hidden inside.
  mast.body.Faceted().Box(kUp * kTurbineHub.y - kForward, {2.6f, 2.6f, 7});
  return mast.Trunk(1.8f, kTurbineHub.y).Build({3, 3});
}

MeshPtr MakeTurbineRotor() {
  MeshBuilder rotor;
  rotor.Tint(kChalk).Cone(-kForward, kForward * 2.f, 1.3f, 0.3f, 6);
  for (const float turn : {0.f, 120.f, 240.f}) {
    const auto frame = rotor.At({}, Euler(0, 0, turn));
    rotor.Tint(kChalk).TaperedBox({0.3f, 0, 0}, {2.3f, 0.6f}, {0.9f, 0.25f}, 21);
    // The tip starts where the blade ends, with the same section, so the two join without a step.
    // Total reach is 25, which leaves 27 below a hub at 52.
    rotor.Tint(kRed).TaperedBox({0.3f, 21, 0}, {0.9f, 0.25f}, {0.4f, 0.1f}, 4);
  }
  return rotor.Build();
}

}  // namespace

const Prop& Barn() { return Once<MakeBarn>(); }
const Prop& Silo() { return Once<MakeSilo>(); }
const Prop& HayBale() { return Once<MakeHayBale>(); }
const std::vector<Prop>& Chalets() { return Once<MakeChalet, 2>(); }
const Prop& LogPile() { return Once<MakeLogPile>(); }
const Prop& FireLookout() { return Once<MakeFireLookout>(); }
const Prop& Watermill() { return Once<MakeWatermill>(); }
const MeshPtr& MillWheel() { return Once<MakeMillWheel>(); }
const Prop& TurbineMast() { return Once<MakeTurbineMast>(); }
const MeshPtr& TurbineRotor() { return Once<MakeTurbineRotor>(); }

}  // namespace cs::world::props
