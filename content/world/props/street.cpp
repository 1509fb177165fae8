/*
 * Builds what stands along a road: lamps, signs, fences, parked cars and a filling station. Most
 * props go through a PropBuilder, with the main shapes in body and the finer ones in detail, which
 * drops out at the distance set by the Sight. Small helpers such as Post, AddChevrons, AddPump and
 * Fence add parts that recur. The accessors at the end keep what they build through Once, while
 * PlaceSign builds a new prop per call because its text varies.
 */
#include "content/world/props/street.h"

#include "content/cars/car_model.h"
#include "content/modelling/materials.h"
#include "content/modelling/palette.h"
#include "content/world/props/facades.h"
#include "content/world/props/textures.h"
#include "game/core/layers.h"

namespace cs::world::props {
namespace {

using namespace palette;
constexpr auto kOpen = MeshBuilder::Ends::Open;
// No body distance is given here or in kMedium, so Sight's default of infinity applies and only
// the detail disappears.
constexpr Sight kSmall{.detail = 50, .layer = Layer::SmallObject};
constexpr Sight kMedium{.detail = 70, .layer = Layer::MediumObject};

// The post starts 1 m below the ground, so its foot stays hidden where the ground falls away.
void Post(MeshBuilder& mesh, float x, float height, float radius, float z = 0) {
  mesh.Cylinder({x, -1, z}, {x, height, z}, radius, 4, kOpen);
}

Prop MakeStreetLamp() {
  PropBuilder lamp;
  lamp.body.Tint(kSteel.Shaded(0.8f)).Tube({{0, -1, 0}, {0, 7.6f, 0}, {0, 8.5f, 1}, {0, 8.6f, 2.4f}}, 0.11f, 3, kOpen);
  lamp.detail.Tint(kGraphite).Block({0, -0.3f, 0}, {0.36f, 1.3f, 0.36f}).Block({0, 8.55f, 2.7f}, {0.45f, 0.16f, 1.1f});
  lamp.body.Tint(kLamplight).Box({0, 8.5f, 2.7f}, {0.36f, 0.12f, 0.9f});
  // Only the lowest 4 m of the post collide; the arm above has no collider.
  return lamp.Trunk(0.16f, 4).Build({0.5f, 0.5f}, kMedium);
}

Prop MakeLantern() {
  PropBuilder lantern;
  lantern.body.Tint(kRubber).Cone({0, -1, 0}, {0, 3.8f, 0}, 0.14f, 0.06f, 4, kOpen);
  // No Tint here: the cap takes the colour of the post from the line before, so it has to come
  // ahead of the lamplight.
  lantern.body.Cone({0, 4.45f, 0}, {0, 4.85f, 0}, 0.46f, 0, 4);
  lantern.body.Tint(kLamplight).Cone({0, 3.8f, 0}, {0, 4.45f, 0}, 0.18f, 0.34f, 4, kOpen);
  return lantern.Trunk(0.14f, 4).Build({0.5f, 0.5f}, kSmall);
}

Prop MakeTrafficLight() {
  PropBuilder light;
  light.body.Tint(kGraphite).Tube({{0, -1, 0}, {0, 6.2f, 0}, {0.8f, 6.9f, 0}, {5.5f, 7, 0}}, 0.12f, 4, kOpen);
  light.body.Tint(kYellow).Box({5.2f, 6.6f, 0.1f}, {0.55f, 1.5f, 0.35f});
  // Listed from the bottom up, since the discs rise from 6.15 by 0.45 each. The green one at the
  // bottom is lit and the two above are dark.
  const Color lamps[] = {kLime, kGraphite, kGraphite};
  for (int i = 0; i < 3; ++i) {
    light.detail.Tint(lamps[i]).Disc({5.2f, 6.15f + 0.45f * float(i), 0.3f}, 0.19f, kForward, 6);
  }
  return light.Trunk(0.16f, 4).Build({0.5f, 0.5f}, kSmall);
}

Prop MakeMarkerPost() {
  PropBuilder post;
  post.body.Tint(kChalk).Cylinder({0, -0.3f, 0}, {0, 0.85f, 0}, 0.09f, 3, kOpen);
  post.body.Tint(kRed).Cone({0, 0.85f, 0}, {0, 1.15f, 0}, 0.1f, 0.07f, 3, kOpen);
  return post.Build({}, kSmall);
}

void AddChevrons(PropBuilder& prop, Vec3 centre, Vec3 facing, int arrows, bool pointsRight) {
  constexpr float kSide = 1.1f;
  const Vec2 size{kSide * float(arrows), kSide};
  // The texture holds one arrow pointing right and repeats, so the width of the rectangle is the
  // number of arrows. A negative width mirrors them: three arrows to the left give -3.
  const Rect uv{0, 0, float(pointsRight ? arrows : -arrows), 1};
  prop.Surfaces(textures::Chevron()).Panel(centre, size, facing, uv);
  // A plain steel back at the same place, facing the other way, so that the board does not vanish
  // from behind.
  prop.body.Tint(kSteel).Panel(centre, size, -facing);
}

Prop MakeBendMarker() {
  PropBuilder marker;
  Post(marker.body.Tint(kSteel), 0, 1.9f, 0.06f);
  // Two boards set at an angle, turned mostly sideways and half as much forwards, so that traffic
  // from either direction sees one of them.
  for (const float side : {-1.f, 1.f}) {
    AddChevrons(marker, {0.3f * side, 1.6f, 0}, Normalized(Vec3(side, 0, 0.5f)), 1, side > 0);
  }
  return marker.Build({1, 1}, kMedium);
}

// Once calls this with 0 and then 1, which become false and true. ChevronBoard can therefore index
// the variants with the flag itself.
Prop MakeChevronBoard(bool pointsRight) {
  PropBuilder board;
  for (const float x : {-1.2f, 1.2f}) Post(board.body.Tint(kSteel), x, 2.6f, 0.06f, -0.1f);
  AddChevrons(board, {0, 2.2f, 0}, kForward, 3, pointsRight);
  return board.Build({3.3f, 0.5f}, kMedium);
}

Prop MakeTelegraphPole() {
  PropBuilder pole;
  Post(pole.body.Tint(kBark), 0, kTelegraphHeight + 0.5f, 0.16f);
  // The arm is 0.14 thick and centred at 7.9, so its top, 7.97, lies just under kTelegraphHeight.
  pole.body.Box(kUp * (kTelegraphHeight - 0.1f), {0.14f, 0.14f, 2.2f});
  return pole.Trunk(0.18f, 4).Build({0.5f, 0.5f}, kMedium);
}

Prop MakeBench() {
  PropBuilder bench;
  bench.body.Tint(kWood).Box({0, 0.48f, 0}, {2, 0.08f, 0.55f}).Box({0, 0.82f, -0.3f}, {2, 0.4f, 0.07f});
  for (const float x : {-0.8f, 0.8f}) bench.body.Tint(kGraphite).Block({x, -0.2f, -0.05f}, {0.1f, 0.65f, 0.5f});
  // The whole bench disappears beyond 80 m, because it is all body.
  return bench.Build({2, 1}, {.body = 80});
}

Prop MakeBusShelter() {
  PropBuilder shelter;
  shelter.body.Tint(kRed).Box({0, 2.7f, 0}, {4.6f, 0.18f, 2});
  shelter.body.Tint(Lerp(kWindow, kChrome, 0.55f)).Block({0, -0.2f, -0.8f}, {4.2f, 2.8f, 0.08f});
  shelter.body.Tint(kYellow).Block({2.1f, -0.2f, -0.1f}, {0.16f, 2.8f, 1.4f});
  shelter.body.Tint(kWood).Box({-0.3f, 0.5f, -0.5f}, {2.8f, 0.1f, 0.45f});
  // The collider reaches from z = -0.9 to 0.3, around the back wall and the seat, and leaves the
  // ground under the front of the roof free.
  return shelter.Collide({0, 0, -0.3f}, {4.3f, 2.7f, 1.2f}).Build({4.6f, 2}, kSmall);
}

Prop MakeHoarding(int variant) {
  const std::pair<const char*, Color> adverts[] = {
      {"GRIPLESS TYRES", kRed}, {"SIDEWAYS COLA", kBlue}, {"FULL LOCK FM", kViolet}, {"HAIRPIN MOTEL", kGreen}};
  PropBuilder hoarding;
  for (const float x : {-4.f, 4.f}) {
    hoarding.body.Tint(kGraphite);
    hoarding.SolidBlock({x, -2, -0.5f}, {0.35f, 8.5f, 0.35f});
  }
  // The advert faces both ways, so that the traffic the other way sees no bare board.
  const Vec3 middle{0, 5.5f, 0};
  // Four times as wide as high, like the picture that Signboard paints, so the letters are not
  // stretched.
  const Vec2 size{13, 13.f / 4};
  // The backing fills z = -0.325 to -0.075, which leaves both adverts, at 0 and -0.4, clear of its
  // faces.
  hoarding.body.Tint(kGraphite).Box(middle - kForward * 0.2f, {size + 0.15f, 0.25f});
  MeshBuilder& advert = hoarding.Surfaces(textures::Signboard(adverts[variant].first, adverts[variant].second, kWhite));
  advert.Panel(middle, size, kForward);
  advert.Panel(middle - kForward * 0.4f, size, -kForward);
  return hoarding.Build({13, 2}, {.layer = Layer::LargeObject});
}

void AddPump(PropBuilder& station, Vec3 foot) {
  station.body.Tint(kChalk);
  // The column stands towards the outer end of the island, away from the station's middle: for a
  // foot at z = 5 it is at 6.4, for -5 at -6.4. From y = -1.1 it rises to 6.3, just inside the
  // canopy's lower trim, which starts at 6.15.
  station.SolidBlock(foot + Vec3(0, -1, 1.4f * Sign(foot.z)), {0.5f, 7.4f, 0.5f});
  // The island and the pump are detail and have no collider. The column is body and solid, so the
  // canopy keeps its support at any distance.
  station.detail.Tint(kConcrete).Block(foot - kUp, {1.3f, 1.25f, 4});
  station.detail.Tint(kRed).Block(foot, {0.6f, 1.9f, 1});
  station.detail.Tint(kChalk).Block(foot + kUp * 1.1f, {0.66f, 0.55f, 0.8f});
}

Prop MakeFillingStation() {
  PropBuilder station;
  station.body.Tint(kRed).Box({3.5f, 6.7f, 0}, {14, 1, 20});
  station.body.Tint(kChalk).Box({3.5f, 6.35f, 0}, {14.2f, 0.4f, 20.2f});
  for (const float z : {-5.f, 5.f}) AddPump(station, {5, -0.1f, z});
  AddWalls(station, Facade::Ribbon, {20.5f, 0, 0}, {7, 4.6f, 14}, kChalk);
  // The shop's wall is at 20.5 - 3.5 = 17, so the door, 0.3 thick, stands out of it by 0.15 on the
  // side of the pumps.
  station.body.Tint(kWindow).Block({17, -1, 0}, {0.3f, 3.8f, 2.4f});
  AddFlatRoof(station, {20.5f, 4.6f, 0}, {7, 14}, kRed);

  // The totem shows the same face both ways along the road.
  const Vec3 totem{12, 0, 20};
  station.body.Tint(kChalk);
  // The column ends at 9, a little inside the sign, whose box starts at 8.9.
  station.SolidBlock(totem - kUp, {0.6f, 10, 0.6f});
  station.body.Tint(kRed).Box(totem + kUp * 10.f, {7.4f, 2.2f, 0.7f});
  // The totem and the canopy share one material and so one mesh; a second Signboard call would
  // paint the same picture again.
  MeshBuilder& lettering = station.Surfaces(textures::Signboard("FUEL", kRed, kChalk));
  for (const float way : {-1.f, 1.f}) {
    lettering.Panel(totem + Vec3(0, 10, 0.42f * way), {7.2f, 1.8f}, kForward * way);
    lettering.Panel({3.5f, 7.4f, 10.2f * way}, {6, 1.5f}, kForward * way);
  }
  return station.Build({});
}

Prop MakeParkedCar(int variant) {
  using cars::Kind;
  const std::pair<Kind, Color> looks[] = {{Kind::Saloon, kChrome}, {Kind::Hatchback, kRed}, {Kind::Wagon, kNavy},
                                          {Kind::Pickup, kGreen},  {Kind::Van, kChalk},     {Kind::Coupe, kYellow}};
  const auto [kind, paint] = looks[variant];
  PropBuilder outline;
  // A rough shape of two boxes that replaces the full car between 60 m and 190 m. Beyond that the
  // model has no level left.
  outline.body.Tint(paint.WithAlpha(0)).Block({0, 0.2f, 0}, {1.8f, 0.7f, 4.3f});
  outline.body.Tint(kWindow.WithAlpha(0)).TaperedBox({0, 0.9f, -0.3f}, {1.7f, 2.7f}, {1.3f, 1.6f}, 0.5f);
  const SceneryModel model{{{cars::ParkedCarMesh(kind, paint), 60}, {outline.body.Build(), 190}}, materials::Glossy()};
  // The prop is put together by hand, since PropBuilder::Build would give the body the matte
  // material instead of the glossy one.
  return {.models = {std::make_shared<const SceneryModel>(model)},
          .solids = {{{kUp * 0.7f}, {1.8f, 1.4f, 4.3f}}},
          .footprint = {1.8f, 4.3f}};
}

/// Boards seen from both sides, each (middle, size) in the fence's plane.
Prop Fence(Color color, const std::vector<std::pair<Vec2, Vec2>>& boards) {
  PropBuilder fence;
  for (const auto& [middle, size] : boards) {
    // A panel shows from one side only, so each board is drawn once for either direction.
    for (const float way : {-1.f, 1.f}) fence.body.Tint(color).Panel({middle, 0}, size, kForward * way);
  }
  return fence.Build({kFenceLength - 3, 0.2f}, kSmall);
}

Prop MakePicketFence() {
  std::vector<std::pair<Vec2, Vec2>> boards{{{0, 0.75f}, {kFenceLength, 0.12f}}, {{0, 0.3f}, {kFenceLength, 0.12f}}};
  // Pickets stand at x = -3.5 to 3.5, eight in all, half a metre in from the ends, so that the
  // spacing of 1 m carries on into an adjoining fence.
  for (float x = 0.5f - kFenceLength / 2; x < kFenceLength / 2; x += 1) boards.push_back({{x, 0.3f}, {0.2f, 1.4f}});
  return Fence(kChalk, boards);
}

Prop MakeRailFence() {
  return Fence(kWood, {{{0, 1}, {kFenceLength, 0.16f}},
                       {{0, 0.5f}, {kFenceLength, 0.16f}},
                       {{-2, 0.3f}, {0.22f, 2}},
                       {{2, 0.3f}, {0.22f, 2}}});
}

Prop MakeHedge() {
  PropBuilder hedge;
  hedge.body.Tint(kLeaf.Shaded(0.9f))
      .TaperedBox({0, -0.5f, 0}, {kFenceLength, 1.3f}, {kFenceLength - 0.3f, 0.9f}, 1.8f);
  // The hedge starts at -0.5 and is 1.8 high, so 1.3 is its top. Keep the two in step.
  hedge.body.DarkenTowardsGround(1.3f);
  return hedge.Build({kFenceLength - 3, 1}, kMedium);
}

}  // namespace

const Prop& StreetLamp() { return Once<MakeStreetLamp>(); }
const Prop& Lantern() { return Once<MakeLantern>(); }
const Prop& TrafficLight() { return Once<MakeTrafficLight>(); }
const Prop& MarkerPost() { return Once<MakeMarkerPost>(); }
const Prop& BendMarker() { return Once<MakeBendMarker>(); }
const Prop& ChevronBoard(bool pointsRight) { return Once<MakeChevronBoard, 2>()[pointsRight]; }
const Prop& TelegraphPole() { return Once<MakeTelegraphPole>(); }
const Prop& Bench() { return Once<MakeBench>(); }
const Prop& BusShelter() { return Once<MakeBusShelter>(); }
const std::vector<Prop>& Hoardings() { return Once<MakeHoarding, 4>(); }
const Prop& FillingStation() { return Once<MakeFillingStation>(); }
const std::vector<Prop>& ParkedCars() { return Once<MakeParkedCar, 6>(); }
const Prop& PicketFence() { return Once<MakePicketFence>(); }
const Prop& RailFence() { return Once<MakeRailFence>(); }
const Prop& Hedge() { return Once<MakeHedge>(); }

// Returned by value and not cached: the caller owns it and should keep it, as another call paints
// the sign again.
Prop PlaceSign(const std::string& text, Color board) {
  PropBuilder sign;
  for (const float x : {-2.f, 2.f}) Post(sign.body.Tint(kSteel), x, 3.6f, 0.08f, -0.4f);
  AddSign(sign, {0, 3.2f, 0}, 6, text, board);
  return sign.Build({6, 1}, kMedium);
}

}  // namespace cs::world::props
