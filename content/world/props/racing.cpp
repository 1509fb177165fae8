/*
 * Builds the circuit's furniture from simple tinted shapes, with the origin of each prop on the
 * ground. The Make functions fill a PropBuilder and hand it to Build with a footprint and, where
 * needed, viewing distances. The accessors at the end wrap them in Once, so a prop is built on the
 * first request and the same object is returned afterwards. A tint holds for the shapes that
 * follow it, so the order of Tint and shape calls matters.
 */
#include "content/world/props/racing.h"

#include "content/modelling/palette.h"
#include "content/world/props/facades.h"
#include "game/core/layers.h"

namespace cs::world::props {
namespace {

using namespace palette;
constexpr auto kOpen = MeshBuilder::Ends::Open;
const Color kTeamColors[] = {kRed, kBlue, kYellow, kChalk};

Prop MakeTyreWall() {
  PropBuilder wall;
  for (int stack = 0; stack < 4; ++stack) {
    // The stacks stand at x = -1.5, -0.5, 0.5 and 1.5 with a radius of 0.5, which fills the 4 m of
    // kTyreWallLength exactly.
    const Vec3 foot{float(stack) - 1.5f, -0.2f, 0};
    wall.detail.Tint(kRubber.Shaded(1.4f)).Cylinder(foot, foot + kUp * 1.35f, 0.5f, 6, kOpen);
    wall.detail.Tint(stack % 2 ? kChalk : kRed).Cylinder(foot + kUp * 1.35f, foot + kUp * 1.7f, 0.5f, 6, kOpen);
    // The cylinders are open, so this disc closes the stack, 0.05 below the rim at 1.5.
    wall.detail.Tint(kRubber).Disc(foot + kUp * 1.65f, 0.48f, kUp, 6);
  }
  // One plain block stands in for the stacks beyond 55 m. It is as high as the discs, 1.45, so the
  // wall keeps its height when the levels change.
  wall.distant.Tint(kRubber.Shaded(1.4f)).Block({}, {kTyreWallLength, 1.45f, 0.9f});
  return wall.Build({kTyreWallLength, 1}, {.detail = 55, .body = 170});
}

Prop MakeStartGantry() {
  constexpr float kReach = kGantryReach;
  PropBuilder gantry;
  MeshBuilder& mesh = gantry.body;
  mesh.Tint(kGraphite).Box({0, kGantrySign.y, 0}, {2 * kReach, 2.2f, 1.1f});
  // The leg and the chequers are written once, for +X, and BothSides supplies the other half. The
  // colliders are not part of the mesh and need their own loop below.
  mesh.BothSides([&] {
    mesh.Tint(kOrange).TaperedBox({kReach, -1.5f, 0}, {1.2f, 2.4f}, {1.2f, 1.4f}, 10.6f);
    for (int square = 0; square < 18; ++square) {
      const int column = square / 3, row = square % 3;
      // Leaves out every other square of six columns by three rows, so the graphite board shows
      // through. Square 1 is column 0, row 1 and is skipped; square 4 is column 1, row 1 and is
      // drawn.
      if ((column + row) % 2) continue;
      const Vec2 middle{5.6f + 0.95f * float(column), kGantrySign.y + 0.7f * float(row - 1)};
      // The board is 1.1 deep, so its faces lie at 0.55 and panels at 0.6 stand just clear of
      // them.
      for (const float way : {-1.f, 1.f}) mesh.Tint(kChalk).Panel({middle, 0.6f * way}, {0.95f, 0.7f}, kForward * way);
    }
  });
  // Only the legs collide. Their inner faces are at 11.7 - 0.6 = 11.1 from the middle, which
  // leaves 22.2 m for the cars.
  for (const float side : {-1.f, 1.f}) gantry.Collide({kReach * side, 0, 0}, {1.2f, 9, 2});
  return gantry.Build({});
}

Prop MakeGrandstand() {
  constexpr float kLength = 48, kDepth = 14, kFront = 2.2f, kBack = 10, kRoof = 14.5f;
  constexpr float kEnd = kLength / 2, kEdge = kDepth / 2;
  PropBuilder stand;
  // The outline is given as (z, y) and drawn out along X. It rises from 2.2 at the front to 10 at
  // the back and goes 2 m into the ground.
  stand.body.Tint(kConcrete).Extrude({{kEdge, -2}, {kEdge, kFront}, {-kEdge, kBack}, {-kEdge, -2}}, -kEnd, kEnd);
  // The crowd lies 0.2 above the slope, so that the two surfaces don't coincide, and stops 1 m
  // short of either end.
  stand.Surfaces(FacadeMaterial(Facade::Crowd))
      .Quad({kEnd - 1, kFront + 0.2f, kEdge}, {kEnd - 1, kBack + 0.2f, -kEdge}, {1 - kEnd, kBack + 0.2f, -kEdge},
            {1 - kEnd, kFront + 0.2f, kEdge}, {0, 0, 4, 3});
  stand.body.Tint(kBlue).Box({0, kFront, kEdge + 0.1f}, {kLength, 1.6f, 0.3f});
  // The back, seen across the infield: piers, a band under the top and a gate to each bay.
  stand.body.Tint(kBlue).Box({0, kBack - 0.9f, -kEdge - 0.1f}, {kLength, 1.4f, 0.3f});
  // Seven piers at x = -24 to 24 bound six bays of 8 m, whose middles, -20 to 20, the bay loop
  // below uses.
  for (int pier = 0; pier <= 6; ++pier) {
    stand.body.Tint(kConcrete.Shaded(0.85f))
        .Box({8 * float(pier) - 24, kBack / 2 - 1.5f, -kEdge - 0.35f}, {1, kBack - 1, 0.7f});
  }
  // Each end: a band under the slope of the terraces and a gate.
  for (const float side : {-1.f, 1.f}) {
    // A little outside the end wall, so that the band and the gate are not lost in it.
    const float x = side * (kEnd + 0.03f);
    const Vec3 frontLow{x, kFront - 0.9f, kEdge}, frontHigh{x, kFront, kEdge};
    const Vec3 backLow{x, kBack - 0.9f, -kEdge}, backHigh{x, kBack, -kEdge};
    // The corners run the opposite way round at the other end, so that both bands face outwards.
    if (side > 0) {
      stand.body.Tint(kBlue).Quad(backLow, backHigh, frontHigh, frontLow);
    } else {
      stand.body.Tint(kBlue).Quad(frontLow, frontHigh, backHigh, backLow);
    }
    stand.body.Tint(kGraphite).Panel({x, 1.3f, -2.5f}, {3.2f, 2.6f}, kRight * side);
  }
  for (int bay = 0; bay < 6; ++bay) {
    const float x = 8 * float(bay) - 20;
    stand.body.Tint(kGraphite).Panel({x, 1.4f, -kEdge - 0.05f}, {3.6f, 2.8f}, -kForward);
    stand.body.Tint(kTeamColors[bay % 3]).Panel({x, 3.3f, -kEdge - 0.05f}, {3.6f, 0.6f}, -kForward);
    // The roof strips are as wide as a bay, 8 m, so six of them cover the whole length in
    // alternating colours.
    stand.body.Tint(bay % 2 ? kChalk : kRed).Beam({x, kRoof - 1, -kEdge - 1}, {x, kRoof + 1, kEdge}, {8, 0.35f});
    stand.body.Tint(kSteel).Cylinder({x, kBack - 1, 0.3f - kEdge}, {x, kRoof - 1, 0.3f - kEdge}, 0.3f, 4, kOpen);
  }
  // One box as high as the back stands for the whole stand, the air above the lower terraces
  // included.
  return stand.Collide({}, {kLength, kBack, kDepth}).Build({kLength, kDepth});
}

Prop MakePitGarages() {
  PropBuilder pits;
  pits.body.Tint(kChalk);
  // The block starts 1 m down and is 6 high, so its top is at 5, where the upper walls begin.
  // Those are 3.8 high and carry the roof at 8.8; change these heights together.
  pits.SolidBlock({0, -1, 0}, {48, 6, 12});
  for (int bay = 0; bay < 6; ++bay) {
    const float x = 8 * float(bay) - 20;
    pits.body.Tint(kGraphite).Panel({x, 1.8f, 6.06f}, {6.4f, 3.8f}, kForward);
    pits.body.Tint(kTeamColors[bay % 3]).Panel({x, 4.25f, 6.06f}, {6.4f, 0.8f}, kForward);
  }
  AddWalls(pits, Facade::Ribbon, {0, 5, -1}, {46, 3.8f, 9}, kChalk);
  AddFlatRoof(pits, {0, 8.8f, 0}, {48, 12}, kRed);
  return pits.Build({48, 12});
}

Prop MakeControlTower() {
  PropBuilder tower;
  AddWalls(tower, Facade::Ribbon, {}, {9, 19, 9}, kChalk);
  // The parts are stacked by hand: 19 + 2 gives the 21 where the cabin starts, and 21 + 3.4 the
  // 24.4 of its roof.
  tower.body.Tint(kRed).TaperedBox({0, 19, 0}, {9, 9}, {14, 14}, 2);
  tower.body.Tint(kWindow).TaperedBox({0, 21, 0}, {13, 13}, {15, 15}, 3.4f);
  AddFlatRoof(tower, {0, 24.4f, 0}, {15.5f, 15.5f}, kChalk);
  AddSign(tower, {0, 27.2f, 5}, 15, "SPEEDWAY", kRed);
  return tower.Build({10, 10});
}

Prop MakeFloodlight() {
  PropBuilder mast;
  mast.body.Tint(kSteel).Cone({0, -2, 0}, {0, 23, 0}, 0.45f, 0.22f, 4, kOpen);
  // From here on the shapes are placed in the tilted frame of the lamp head, so their coordinates
  // are relative to its middle.
  const auto head = mast.body.At({0, 23.5f, 0.3f}, Euler(20, 0, 0));
  mast.body.Tint(kGraphite).Box({}, {4.6f, 2.4f, 0.4f});
  for (int lamp = 0; lamp < 6; ++lamp) {
    // Three columns by two rows: lamp 4 has column 1 and the upper row, which puts it at (0,
    // 0.55). The 0.26 sets it just in front of the box, whose face is at 0.2.
    const Vec3 middle{1.45f * float(lamp % 3 - 1), lamp < 3 ? -0.55f : 0.55f, 0.26f};
    mast.body.Tint(kLamplight).Panel(middle, {1.15f, 0.85f}, kForward);
  }
  return mast.Trunk(0.45f, 22).Build({1, 1});
}

Prop MakeFlag(int variant) {
  PropBuilder flag;
  flag.body.Tint(kChalk).Cylinder({0, -1, 0}, {0, 7.5f, 0}, 0.06f, 3, kOpen);
  MeshBuilder::Ring cloth{{0, 2.2f, 0}, {0, 7.5f, 0}, {0, 7.1f, -1.2f}, {0, 3, -1.3f}};
  // The cloth has no thickness, so it is drawn a second time with its corners reversed to show
  // from the other side.
  flag.body.Tint(kTeamColors[variant]).Polygon(cloth).Polygon({cloth.rbegin(), cloth.rend()});
  return flag.Build({0.5f, 0.5f}, {.layer = Layer::MediumObject});
}

Prop MakeMarquee(int variant) {
  PropBuilder marquee;
  marquee.body.Tint(kChalk);
  marquee.SolidBlock({0, -1, 0}, {6, 3.6f, 6});
  marquee.body.Tint(kGraphite).Panel({0, 1.1f, 3.05f}, {4.4f, 2.4f}, kForward);
  marquee.body.Tint(kTeamColors[variant]).TaperedBox({0, 2.5f, 0}, {6.8f, 6.8f}, {0.2f, 0.2f}, 2.4f);
  return marquee.Shade(6).Build({7, 7}, {.layer = Layer::MediumObject});
}

Prop MakeBanner(int variant) {
  // The variant indexes this table, so its length must not fall below the count given to Once in
  // Banners. The same holds for kTeamColors with Flags and Marquees.
  const std::pair<const char*, Color> sponsors[] = {
      {"COUNTERSTEER", kOrange}, {"GRIPLESS", kRed}, {"FULL LOCK", kNavy}};
  PropBuilder banner;
  AddSign(banner, {0, 0.85f, 0}, kBannerLength - 0.3f, sponsors[variant].first, sponsors[variant].second);
  return banner.Collide({0, 0, -0.2f}, {kBannerLength, 1.8f, 0.4f})
      .Build({kBannerLength - 3, 0.4f}, {.layer = Layer::MediumObject});
}

}  // namespace

const Prop& TyreWall() { return Once<MakeTyreWall>(); }
const Prop& StartGantry() { return Once<MakeStartGantry>(); }
const Prop& Grandstand() { return Once<MakeGrandstand>(); }
const Prop& PitGarages() { return Once<MakePitGarages>(); }
const Prop& ControlTower() { return Once<MakeControlTower>(); }
const Prop& Floodlight() { return Once<MakeFloodlight>(); }
const std::vector<Prop>& Flags() { return Once<MakeFlag, 4>(); }
const std::vector<Prop>& Marquees() { return Once<MakeMarquee, 3>(); }
const std::vector<Prop>& Banners() { return Once<MakeBanner, 3>(); }

}  // namespace cs::world::props
