/*
 * Describes six cars as measurements plus drawing code. Each public function returns a Design by
 * value, which carries the body and cabin figures and one of the dress functions from the unnamed
 * namespace; two designs also carry a livery function that yields a colour for a spot on the body.
 * The dress functions are not called here: they run through the Design and put lamps, grilles and
 * trim on the Fitter they are given. Their positions are literal numbers that suit the
 * measurements of the same car, so changing a body often means moving its trim too.
 */
#include "content/cars/body/fitter.h"
#include "content/cars/body/livery.h"

namespace cs::cars {
namespace {

constexpr Color kStripe = Rgb(0x26272b);

void DressCoupe(Fitter& fit) {
  fit.Front({{0.3f, 0.535f}, {0.78f, 0.535f}, {0.8f, 0.63f}, {0.36f, 0.62f}}, kBlackGloss);
  fit.Front({{0.38f, 0.555f}, {0.73f, 0.555f}, {0.75f, 0.61f}, {0.42f, 0.605f}}, kHeadLamp);
  fit.Front(Slab({0, 0.55f}, {0.31f, 0.585f}), kVoid);
  fit.Grille(0.24f, 0.41f, 0.42f, 2, kAlloy);
  fit.Front(Slab({0.5f, 0.25f}, {0.72f, 0.34f}), kVoid).Front(Slab({0.5f, 0.365f}, {0.72f, 0.405f}), kIndicator);
  fit.Splitter();
  fit.Skirts();

  fit.Rear(Across(0.63f, 0.82f, 0.8f, 0.78f), kBlackGloss);
  // Both lamps lie on the panel drawn just before, between heights 0.63 and 0.82: a radius of
  // 0.078 about 0.725 reaches from 0.647 to 0.803. Centres 0.185 apart leave 0.029 between the
  // discs.
  for (const Vec2& lamp : {Vec2(0.45f, 0.725f), Vec2(0.635f, 0.725f)}) {
    fit.Rear(Round(lamp, 0.078f), kBrakeLamp).Rear(Round(lamp, 0.04f), kTailGlow);
  }
  fit.Rear(Slab({0.2f, 0.7f}, {0.33f, 0.745f}), kReverseLamp).Rear(Slab({0.56f, 0.45f}, {0.76f, 0.48f}), kIndicator);
  fit.RearPlate(0.445f);
  fit.Diffuser(0.34f, 0.6f, 0);
  // A single pipe needs a signed x to choose its side, unlike the outlines above.
  fit.Exhaust({-0.52f, 0.3f}, 0.065f);
  fit.FactoryWing(SpoilerName::Hoop);
}

// Gives white where the band is 0 and kStripe where it is 1. The band starts at 0.05 rather than
// 0, which keeps a light strip along the centre line.
Color MuscleStripes(const PaintSpot& spot) { return Lerp(kWhite, kStripe, Band(spot.position.x, 0.05f, 0.3f)); }

void DressMuscle(Fitter& fit) {
  fit.Front(Across(0.56f, 0.79f, 0.83f, 0.85f), kChrome);
  // The grille lies inside the chrome panel above it and leaves 0.018 of chrome showing at top and
  // bottom: 0.56 to 0.578, and 0.772 to 0.79.
  fit.Grille(0.578f, 0.772f, 0.82f, 0, kChrome);
  // The bar is centred on height 0.675, the middle of the grille and also the height of both
  // headlamps. It ends at 0.42, short of the inner lamp's edge at 0.462.
  fit.Front(Slab({0, 0.668f}, {0.42f, 0.682f}), kChrome);
  fit.Front(Round({0.53f, 0.675f}, 0.068f), kHeadLamp).Front(Round({0.7f, 0.675f}, 0.068f), kHeadLamp);
  fit.Front(Across(0.27f, 0.38f, 0.42f, 0.46f), kVoid).Front(Round({0.62f, 0.34f}, 0.04f), kIndicator);
  // The end is read from the fitter's body, so the bar follows the nose when its measurements in
  // Muscle() change.
  fit.BumperBar(fit.Body().nose, 0.48f, 0.09f, kChrome);
  fit.Scoop(1.3f, {0.56f, 0.09f, 0.75f}, kBlackGloss);

  fit.Rear(Across(0.63f, 0.85f, 0.82f, 0.82f), kPlastic);
  // Steps of 0.15 with lamps 0.12 wide leave gaps of 0.03, and the last lamp ends at 0.78, inside
  // the panel's 0.82. The glowing strip from 0.045 to 0.075 is centred in each lamp.
  for (const float x : {0.36f, 0.51f, 0.66f}) {
    fit.Rear(Slab({x, 0.7f}, {x + 0.12f, 0.825f}), kBrakeLamp)
        .Rear(Slab({x + 0.045f, 0.715f}, {x + 0.075f, 0.81f}), kTailGlow);
  }
  // This row spans 0.36 to 0.78, the same as the three lamps above it, and its top at 0.682 stays
  // below their lower edge at 0.7.
  fit.Rear(Slab({0.36f, 0.65f}, {0.55f, 0.682f}), kReverseLamp).Rear(Slab({0.58f, 0.65f}, {0.78f, 0.682f}), kIndicator);
  fit.RearPlate(0.74f);
  fit.BumperBar(fit.Body().tail, 0.54f, 0.09f, kChrome);
  fit.TwinExhausts({0.56f, 0.36f}, 0.052f);
  fit.FactoryWing(SpoilerName::Ducktail);
}

void DressRoadster(Fitter& fit) {
  // Two ovals share a centre, so the smaller lens leaves a black rim 0.023 wide at the sides and
  // 0.017 at top and bottom.
  fit.Front(Oval({0.56f, 0.6f}, {0.135f, 0.085f}), kBlackGloss).Front(Oval({0.56f, 0.6f}, {0.112f, 0.068f}), kHeadLamp);
  fit.Front(Oval({0, 0.36f}, {0.44f, 0.11f}), kVoid).Front(Oval({0.6f, 0.36f}, {0.06f, 0.03f}), kIndicator);
  fit.Side(Slab({0.62f, 0.56f}, {0.8f, 0.59f}), kChrome);

  // The brake lamp reaches inwards to 0.546 and the indicator outwards to 0.524, so they stay
  // apart on the same black oval.
  fit.Rear(Oval({0.55f, 0.66f}, {0.2f, 0.078f}), kBlackGloss).Rear(Round({0.61f, 0.66f}, 0.064f), kBrakeLamp);
  fit.Rear(Round({0.61f, 0.66f}, 0.03f), kTailGlow).Rear(Round({0.48f, 0.66f}, 0.044f), kIndicator);
  fit.Rear(Slab({0.5f, 0.42f}, {0.64f, 0.45f}), kReverseLamp);
  fit.RearPlate(0.63f);
  fit.Diffuser(0.35f, 0.42f, 0);
  fit.TwinExhausts({0.07f, 0.3f}, 0.048f);
  // Belongs with the open cabin and the tub that Roadster() sets; the other five designs have
  // neither.
  fit.Cockpit();
}

Color RallyLivery(const PaintSpot& spot) {
  // Adding 0.9 of the height makes lines of equal rake lean backwards as they rise. The blue edge
  // at -0.25 lies at z -0.7 for height 0.5 and at z -1.06 for height 0.9.
  const float rake = spot.position.z + spot.position.y * 0.9f;
  // The limit of -9 lies far behind the tail at -2.1, so the blue runs on to the back of the car.
  // The factor on x keeps it to the flanks, from 0.6 outwards.
  Color color = Lerp(kWhite, palette::kBlue, Band(rake, -9, -0.25f) * Band(spot.position.x, 0.6f, 2));
  color = Lerp(color, palette::kRed, Band(rake, -0.19f, 0.02f) * Band(spot.position.x, 0.6f, 2));
  // The lower limit of -1 carries the centre stripe across x = 0 without a break. The stripes end
  // at 0.21, well inside the flank colours at 0.6, so these two steps do not paint over the
  // previous ones.
  color = Lerp(color, palette::kBlue, Band(spot.position.x, -1, 0.12f));
  return Lerp(color, palette::kRed, Band(spot.position.x, 0.15f, 0.21f));
}

void DressRally(Fitter& fit) {
  fit.Front(Across(0.6f, 0.74f, 0.8f, 0.82f), kBlackGloss).Front(Slab({0.5f, 0.62f}, {0.76f, 0.72f}), kHeadLamp);
  fit.Grille(0.3f, 0.47f, 0.46f, 1, kAlloy);
  fit.Front(Slab({0.56f, 0.38f}, {0.74f, 0.44f}), kIndicator);
  fit.Scoop(1.35f, {0.46f, 0.06f, 0.45f}, kPlastic);
  fit.Scoop(-0.05f, {0.32f, 0.06f, 0.4f}, kPlastic);

  fit.Rear(Slab({0.42f, 0.72f}, {0.84f, 0.91f}), kBlackGloss).Rear(Slab({0.44f, 0.8f}, {0.82f, 0.895f}), kBrakeLamp);
  fit.Rear(Slab({0.47f, 0.838f}, {0.79f, 0.858f}), kTailGlow);
  fit.Rear(Slab({0.44f, 0.735f}, {0.6f, 0.785f}), kReverseLamp)
      .Rear(Slab({0.62f, 0.735f}, {0.82f, 0.785f}), kIndicator);
  fit.RearPlate(0.78f);
  fit.Diffuser(0.46f, 0.66f, 0);
  fit.Exhaust({0.45f, 0.38f}, 0.07f);
  fit.FactoryWing(SpoilerName::RallyWing);
  // Everything below is extra geometry for the full model; a fitter that is not full stops here
  // with its panels, scoops and wing already in place.
  if (!fit.IsFull()) return;

  // Unlike the panels, these lamps are placed one by one, so both signs of x are listed.
  for (const float x : {-0.36f, -0.12f, 0.12f, 0.36f}) {
    const Vec3 lens = fit.OnEnd(fit.Body().nose, {x, 0.66f}) + kForward * 0.1f;
    // The housing begins 0.12 behind the lens while the lens stands only 0.1 ahead of the nose
    // point, so its back sinks 0.02 into the body and leaves no gap. The end stays open for the
    // disc.
    fit.Solid(kPlastic).Cone(lens - kForward * 0.12f, lens, 0.06f, 0.1f, 8, MeshBuilder::Ends::Open);
    // Set back by 0.004, the disc sits just inside the mouth, where the cone's radius is about
    // 0.0987, enough for 0.098. Both use 8 sides so that their edges agree.
    fit.Solid(Glow(palette::kLamplight)).Disc(lens - kForward * 0.004f, 0.098f, kForward, 8);
  }
  MeshBuilder& mudFlaps = fit.Solid(Gloss(palette::kRed.WithAlpha(0)));
  mudFlaps.BothSides([&] {
    // The two positions are 2.56 apart, which is the wheelbase in Rally(), so each flap hangs
    // equally far behind its axle. A new wheelbase needs new values here.
    for (const float z : {-1.7f, 0.86f}) mudFlaps.Box({0.82f, 0.22f, z}, {0.28f, 0.26f, 0.015f});
  });
}

void DressGt(Fitter& fit) {
  fit.Front({{0.48f, 0.53f}, {0.76f, 0.55f}, {0.8f, 0.69f}, {0.62f, 0.65f}}, kBlackGloss);
  fit.Front({{0.55f, 0.555f}, {0.735f, 0.57f}, {0.76f, 0.655f}, {0.64f, 0.63f}}, kHeadLamp);
  fit.Grille(0.23f, 0.5f, 0.46f, 3, kAlloy);
  fit.Front(Slab({0.56f, 0.24f}, {0.74f, 0.35f}), kVoid).Front(Slab({0.56f, 0.365f}, {0.74f, 0.39f}), kIndicator);
  fit.Top({{0.26f, 1.1f}, {0.38f, 1.05f}, {0.35f, 1.45f}, {0.28f, 1.5f}}, kVoid);
  // Side outlines are points of z and height. This one starts at z 0.5, just ahead of the front
  // door edge at 0.45 in Gt().
  fit.Side({{0.52f, 0.54f}, {0.84f, 0.5f}, {0.86f, 0.64f}, {0.5f, 0.6f}}, kVoid);
  fit.Splitter();
  fit.Skirts();

  fit.Rear({{0, 0.725f}, {0.8f, 0.68f}, {0.8f, 0.8f}, {0, 0.785f}}, kBlackGloss);
  fit.Rear({{0.36f, 0.735f}, {0.77f, 0.7f}, {0.78f, 0.782f}, {0.36f, 0.775f}}, kBrakeLamp);
  // Comes after the brake lamps because it crosses them: it runs from the centre line over the
  // black panel and on to 0.76, joining both into one line of light.
  fit.Rear(Slab({0, 0.75f}, {0.76f, 0.768f}), kTailGlow);
  fit.Diffuser(0.44f, 0.62f, 3);
  fit.Rear(Slab({0.3f, 0.4f}, {0.44f, 0.425f}), kReverseLamp).Rear(Slab({0.58f, 0.62f}, {0.76f, 0.64f}), kIndicator);
  fit.RearPlate(0.625f);
  fit.TwinExhausts({0.46f, 0.32f}, 0.045f);
  // The second pair lies 0.11 further out; with a radius of 0.045 that leaves 0.02 between
  // neighbouring pipes.
  fit.TwinExhausts({0.57f, 0.32f}, 0.045f);
}

void DressSupercar(Fitter& fit) {
  // Top outlines are points of x and z. The headlamps lie on the upper surface here, from z 1.6 to
  // 2.03, and not on the front as on the other cars.
  fit.Top({{0.44f, 2.03f}, {0.68f, 1.9f}, {0.78f, 1.6f}, {0.6f, 1.74f}}, kBlackGloss);
  fit.Top({{0.51f, 1.97f}, {0.66f, 1.885f}, {0.73f, 1.68f}, {0.63f, 1.77f}}, kHeadLamp);
  fit.Top({{0, 1.45f}, {0.3f, 1.38f}, {0.22f, 1.62f}, {0, 1.68f}}, kPlastic);
  fit.Front({{0.32f, 0.18f}, {0.76f, 0.18f}, {0.76f, 0.39f}, {0.42f, 0.35f}}, kVoid)
      .Front(Across(0.18f, 0.3f, 0.26f, 0.32f), kVoid);
  // Lies within the outer opening drawn above, so it has to follow it.
  fit.Front(Slab({0.5f, 0.31f}, {0.73f, 0.328f}), kIndicator);
  // The intake's front point is at z -0.2, exactly the rear door edge in Supercar(); move the two
  // together.
  fit.Side({{-0.86f, 0.32f}, {-0.6f, 0.36f}, {-0.2f, 0.7f}, {-0.86f, 0.74f}}, kVoid);
  fit.Splitter();
  fit.Skirts();

  fit.Rear(Across(0.56f, 0.82f, 0.72f, 0.86f), kVoid);
  fit.Rear({{0.4f, 0.74f}, {0.78f, 0.7f}, {0.83f, 0.8f}, {0.3f, 0.8f}}, kBrakeLamp);
  fit.Rear(Slab({0, 0.775f}, {0.8f, 0.793f}), kTailGlow);
  fit.Rear(Slab({0.4f, 0.66f}, {0.52f, 0.68f}), kReverseLamp).Rear(Slab({0.55f, 0.65f}, {0.73f, 0.67f}), kIndicator);
  fit.Diffuser(0.44f, 0.66f, 6);
  fit.TwinExhausts({0.09f, 0.65f}, 0.065f);
  // Four slats, each 0.06 long and 0.16 after the last, leave gaps of 0.1. They end at -1.18, so
  // all lie within the rear window's range of -1.85 to -0.7.
  for (const float z : {-1.72f, -1.56f, -1.4f, -1.24f}) fit.Top(Slab({0, z}, {0.42f, z + 0.06f}), kPlastic);
  fit.FactoryWing(SpoilerName::SwanNeck);
}

}  // namespace

// The belt lists z and height from the tail's z to the nose's z in rising order, as in the designs
// below; when an end moves, its outer point must move too. The pillar at -0.48 stands 0.04 ahead
// of the rear door edge. Fields left out keep their defaults, and those given must follow the
// order of declaration.
Design Coupe() {
  return {.name = "Kestrel",
          .paint = PaintName::Blue,
          .rim = 1,
          .body = {.floor = 0.17f,
                   .flare = 0.035f,
                   .tail = {.z = -2.2f, .bumperTop = 0.53f, .sweep = 0.12f, .taper = 0.06f, .lift = 0.07f},
                   .nose = {.z = 2.2f, .bumperTop = 0.44f, .sweep = 0.2f, .lean = 0.06f},
                   .belt = {{-2.2f, 0.9f}, {-1.4f, 0.91f}, {0, 0.85f}, {1.3f, 0.81f}, {1.8f, 0.74f}, {2.2f, 0.64f}},
                   .crown = {{-2.2f, 0.03f}, {1, 0.05f}, {2.2f, 0.03f}}},
          .cabin = {.windscreen = {0.88f, 0.2f},
                    .rearWindow = {-1.62f, -0.92f},
                    .sideGlassEnd = {-1.15f, -0.72f},
                    .pillars = {-0.48f},
                    .height = 1.3f,
                    .roofHalfWidth = 0.57f},
          .doorEdges = {0.68f, -0.52f},
          .dress = DressCoupe};
}

// The stripes come from the livery function rather than from the dress, so they need no panels of
// their own.
Design Muscle() {
  return {.name = "Brawler",
          .paint = PaintName::Yellow,
          .rim = 3,
          .body = {.wheelbase = 2.74f,
                   .wheelRadius = 0.345f,
                   .halfWidth = 0.94f,
                   .floor = 0.21f,
                   .waist = 0.04f,
                   .tail = {.z = -2.32f, .sweep = 0.04f, .lean = -0.05f, .taper = 0.05f, .lift = 0.1f},
                   .nose = {.z = 2.25f, .bumperTop = 0.46f, .sweep = 0.07f, .lean = -0.08f, .taper = 0.03f},
                   .belt = {{-2.32f, 0.93f}, {-1.25f, 0.98f}, {-0.4f, 0.9f}, {1.2f, 0.91f}, {2.25f, 0.86f}},
                   .crown = {{-2.3f, 0.02f}, {1, 0.05f}, {2.25f, 0.03f}}},
          .cabin = {.windscreen = {0.66f, 0.18f},
                    .rearWindow = {-1.85f, -0.95f},
                    .sideGlassEnd = {-1, -0.7f},
                    .height = 1.33f,
                    .roofHalfWidth = 0.62f,
                    .frontDrop = 0.015f,
                    .rearWindowSill = 0.22f},
          .doorEdges = {0.55f, -0.66f},
          .dress = DressMuscle,
          .livery = MuscleStripes};
}

// The tub's floor at 0.42 lies above the body's 0.18 and 0.37 below the belt's lowest point along
// the tub, 0.79 at z -0.2. Both heights bound the depth of the cockpit.
Design Roadster() {
  return {
      .name = "Sunchaser",
      .paint = PaintName::Red,
      .rim = 6,
      .body = {.wheelbase = 2.5f,
               .wheelRadius = 0.32f,
               .halfWidth = 0.88f,
               .floor = 0.18f,
               .waist = 0.04f,
               .flare = 0.015f,
               .tail = {.z = -2.05f, .bumperTop = 0.48f, .sweep = 0.18f, .lean = 0.06f, .lift = 0.07f},
               .nose = {.z = 2.08f, .bumperTop = 0.44f, .sweep = 0.22f, .lean = 0.05f, .taper = 0.1f},
               .belt = {{-2.05f, 0.78f}, {-1.25f, 0.86f}, {-0.2f, 0.79f}, {1.2f, 0.81f}, {1.7f, 0.75f}, {2.08f, 0.62f}},
               .crown = {{-2, 0.04f}, {-1, 0.02f}, {0.6f, 0.07f}, {1.6f, 0.01f}, {2.08f, 0.01f}},
               .tub = Tub{.rear = -0.84f, .front = 0.3f, .floor = 0.42f}},
      .cabin = {.windscreen = {0.6f, 0.16f},
                .rearWindow = {-1.05f, -0.8f},
                .height = 1.19f,
                .roofHalfWidth = 0.6f,
                .open = true},
      .doorEdges = {0.5f, -0.58f},
      .dress = DressRoadster};
}

Design Rally() {
  return {.name = "Scree",
          .paint = PaintName::White,
          .rim = 7,
          .body = {.wheelbase = 2.56f,
                   .floor = 0.24f,
                   .waist = 0.03f,
                   .flare = 0.06f,
                   .tail = {.z = -2.1f, .bumperTop = 0.57f, .sweep = 0.07f, .taper = 0.04f, .lift = 0.07f},
                   .nose = {.z = 2.1f, .bumperTop = 0.52f, .sweep = 0.12f, .lean = 0.02f, .taper = 0.04f},
                   .belt = {{-2.1f, 1}, {-1.3f, 0.99f}, {0, 0.93f}, {1.3f, 0.89f}, {2.1f, 0.79f}},
                   .crown = {{-2, 0.02f}, {1, 0.05f}, {2.1f, 0.03f}}},
          .cabin = {.windscreen = {0.98f, 0.32f},
                    .rearWindow = {-1.56f, -0.98f},
                    .sideGlassEnd = {-1.12f, -0.78f},
                    .pillars = {-0.32f},
                    .height = 1.45f,
                    .roofHalfWidth = 0.6f},
          .doorEdges = {0.72f, -0.34f},
          .dress = DressRally,
          .livery = RallyLivery};
}

// Two belt points at height 0.89, at z -2.2 and -1.95, keep the tail level before the line rises
// to 0.93.
Design Gt() {
  return {
      .name = "Meridian GT",
      .paint = PaintName::Violet,
      .rim = 4,
      .body = {.wheelbase = 2.72f,
               .wheelRadius = 0.34f,
               .halfWidth = 0.95f,
               .floor = 0.16f,
               .waist = 0.055f,
               .flare = 0.015f,
               .tail = {.z = -2.2f, .bumperTop = 0.5f, .sweep = 0.17f, .lean = -0.02f, .taper = 0.1f, .lift = 0.07f},
               .nose = {.z = 2.3f, .bumperTop = 0.42f, .sweep = 0.26f, .lean = 0.03f, .taper = 0.1f, .lift = 0.01f},
               .belt = {{-2.2f, 0.89f},
                        {-1.95f, 0.89f},
                        {-1.3f, 0.93f},
                        {-0.2f, 0.84f},
                        {1.3f, 0.84f},
                        {1.85f, 0.76f},
                        {2.3f, 0.6f}},
               .crown = {{-2.2f, 0.04f}, {-1.3f, 0.01f}, {0.6f, 0.07f}, {1.5f, 0.02f}, {2.3f, 0.03f}}},
      .cabin = {.windscreen = {0.6f, -0.06f},
                .rearWindow = {-1.88f, -1.02f},
                .sideGlassEnd = {-1.28f, -0.82f},
                .height = 1.27f,
                .roofHalfWidth = 0.54f,
                .rearDrop = 0.03f,
                .rearWindowSill = 0.2f},
      .doorEdges = {0.45f, -0.72f},
      .dress = DressGt};
}

// The crown dips to -0.06 at z 1.35, close to half the wheelbase. The nose's lean and lift are
// written as 0 because an omitted field would take its default instead.
Design Supercar() {
  return {
      .name = "Apex Nine",
      .paint = PaintName::Lime,
      .rim = 8,
      .body = {.wheelbase = 2.68f,
               .halfWidth = 0.98f,
               .floor = 0.14f,
               .waist = 0.06f,
               .flare = 0.012f,
               .tail = {.z = -2.18f, .bumperTop = 0.48f, .sweep = 0.1f, .lean = -0.06f, .taper = 0.05f, .lift = 0.1f},
               .nose = {.z = 2.3f, .bumperTop = 0.35f, .sweep = 0.3f, .lean = 0, .taper = 0.1f, .lift = 0},
               .belt = {{-2.18f, 0.88f}, {-1.3f, 0.92f}, {0.2f, 0.76f}, {1.3f, 0.8f}, {1.8f, 0.69f}, {2.3f, 0.5f}},
               .crown = {{-2.2f, 0}, {0.4f, 0.03f}, {1.35f, -0.06f}, {2.3f, 0}}},
      .cabin = {.windscreen = {1.22f, 0.36f},
                .rearWindow = {-1.85f, -0.7f},
                .sideGlassEnd = {-0.8f, -0.46f},
                .height = 1.17f,
                .roofHalfWidth = 0.52f,
                .frontDrop = 0.02f,
                .rearDrop = 0.01f,
                .blackRoof = true},
      .doorEdges = {0.82f, -0.2f},
      .dress = DressSupercar};
}

}  // namespace cs::cars
