/*
 * Describes the everyday cars as shape figures plus functions that dress them. Each design
 * function returns a fresh Design, which carries a pointer to its dress function; that one adds
 * lamps, grilles and fittings through the Fitter it is given. The dressing uses fixed coordinates
 * in metres that are drawn to suit the body figures of the matching design, so the two have to
 * change together. The saloon is the base of the police car and the taxi, in shape as well as in
 * dressing. Roll bar, push bar and surfboard are left out unless the Fitter is at full detail.
 */
#include "content/cars/body/fitter.h"
#include "content/cars/body/livery.h"

namespace cs::cars {
namespace {

void DressHatchback(Fitter& fit) {
  // The black panel goes on first and the lamp's outline lies wholly within it, 0.48 to 0.76
  // across against 0.4 to 0.82, which leaves a dark border. The same pairing recurs on the other
  // cars.
  fit.Front({{0.4f, 0.6f}, {0.76f, 0.6f}, {0.82f, 0.72f}, {0.5f, 0.7f}}, kBlackGloss);
  fit.Front({{0.48f, 0.62f}, {0.72f, 0.62f}, {0.76f, 0.695f}, {0.54f, 0.68f}}, kHeadLamp);
  fit.Front(Across(0.585f, 0.65f, 0.34f, 0.41f), kVoid).Front(Across(0.27f, 0.44f, 0.5f, 0.4f), kVoid);
  fit.Front(Slab({0.57f, 0.3f}, {0.73f, 0.44f}), kPlastic).Front(Slab({0.58f, 0.4f}, {0.72f, 0.425f}), kIndicator);
  fit.Splitter();
  fit.Skirts();

  fit.Rear(Across(0.79f, 0.87f, 0.45f, 0.45f), kBlackGloss);
  fit.Rear({{0.44f, 0.76f}, {0.84f, 0.73f}, {0.84f, 0.9f}, {0.38f, 0.89f}}, kBlackGloss);
  fit.Rear({{0.47f, 0.805f}, {0.81f, 0.79f}, {0.81f, 0.88f}, {0.43f, 0.872f}}, kBrakeLamp);
  // The glowing strip starts at the middle line, x 0, and runs out across the brake lamp, whose
  // heights of 0.79 to 0.88 enclose its 0.835 to 0.853.
  fit.Rear(Slab({0, 0.835f}, {0.78f, 0.853f}), kTailGlow);
  fit.Rear(Slab({0.49f, 0.772f}, {0.61f, 0.795f}), kReverseLamp)
      .Rear(Slab({0.63f, 0.76f}, {0.79f, 0.785f}), kIndicator);
  fit.RearPlate(0.665f);
  fit.Diffuser(0.41f, 0.62f, 3);
  fit.TwinExhausts({0.5f, 0.32f}, 0.05f);
  fit.RoofSpoiler(kBlackGloss);
  // The glass has to stay on the roof, which in Hatchback() runs from z -1.5 to 0.25 and 0.62 to
  // either side.
  fit.Top(Slab({-0.38f, -0.55f}, {0.38f, -0.05f}, 0.04f), kGlass);
}

// DressPolice and DressTaxi call this first and add to it, so a change here shows on three cars.
void DressSaloon(Fitter& fit) {
  fit.Front(Slab({0.38f, 0.58f}, {0.8f, 0.71f}), kBlackGloss);
  fit.Front(Round({0.48f, 0.645f}, 0.052f), kHeadLamp).Front(Round({0.62f, 0.645f}, 0.052f), kHeadLamp);
  fit.Front(Slab({0.7f, 0.6f}, {0.78f, 0.69f}), kIndicator);
  fit.Grille(0.55f, 0.71f, 0.33f, 3, kChrome);
  fit.Front(Across(0.27f, 0.4f, 0.66f, 0.58f), kVoid);
  // Ends short of the wheels: with a wheelbase of 2.72 the axles are at 1.36, and a radius of 0.33
  // brings the tyre's edge to 1.03. The strip also stays below the bands that the police car and
  // the taxi add from 0.56 and 0.58 upwards.
  fit.Side(Slab({-0.9f, 0.47f}, {0.9f, 0.5f}), kPlastic);

  fit.Rear({{0.32f, 0.7f}, {0.84f, 0.7f}, {0.84f, 0.87f}, {0.38f, 0.87f}}, kBlackGloss);
  fit.Rear({{0.35f, 0.715f}, {0.82f, 0.715f}, {0.82f, 0.8f}, {0.38f, 0.8f}}, kBrakeLamp);
  fit.Rear(Slab({0.4f, 0.745f}, {0.8f, 0.765f}), kTailGlow);
  fit.Rear(Slab({0.41f, 0.815f}, {0.56f, 0.855f}), kReverseLamp)
      .Rear(Slab({0.58f, 0.815f}, {0.82f, 0.855f}), kIndicator);
  fit.Rear(Slab({0, 0.85f}, {0.3f, 0.872f}), kChrome);
  fit.RearPlate(0.75f);
  fit.Diffuser(0.38f, 0.6f, 0);
  fit.Exhaust({-0.52f, 0.32f}, 0.04f);
  fit.Exhaust({-0.43f, 0.32f}, 0.04f);
}

void DressWagon(Fitter& fit) {
  fit.Front(Slab({0.42f, 0.6f}, {0.84f, 0.76f}), kBlackGloss).Front(Slab({0.44f, 0.62f}, {0.69f, 0.74f}), kHeadLamp);
  fit.Front(Slab({0.71f, 0.62f}, {0.82f, 0.74f}), kIndicator);
  fit.Grille(0.59f, 0.77f, 0.39f, 2, kChrome);
  fit.Front(Across(0.28f, 0.38f, 0.5f, 0.5f), kVoid);
  // Taking the nose from the body makes the bar follow the design's end; only its height and
  // thickness are fixed here.
  fit.BumperBar(fit.Body().nose, 0.47f, 0.13f, kPlastic);
  fit.Side(Slab({-0.92f, 0.46f}, {0.92f, 0.51f}), kPlastic);

  fit.Rear(Slab({0.6f, 0.58f}, {0.84f, 0.92f}), kBlackGloss).Rear(Slab({0.62f, 0.74f}, {0.82f, 0.9f}), kBrakeLamp);
  fit.Rear(Slab({0.66f, 0.76f}, {0.685f, 0.88f}), kTailGlow);
  fit.Rear(Slab({0.62f, 0.67f}, {0.82f, 0.725f}), kIndicator).Rear(Slab({0.62f, 0.6f}, {0.82f, 0.655f}), kReverseLamp);
  fit.Rear(Slab({0, 0.81f}, {0.36f, 0.84f}), kChrome);
  fit.RearPlate(0.71f);
  fit.BumperBar(fit.Body().tail, 0.47f, 0.13f, kPlastic);
  fit.Exhaust({0.52f, 0.32f}, 0.045f);
  fit.RoofRails();
}

void AddSurfboard(Fitter& fit) {
  if (!fit.IsFull()) return;
  // Two bars across the roof rails, on feet that stand on the rails, and the board on them.
  constexpr float kRailTop = 0.08f, kBar = 0.03f;
  // Must match where the roof rails run. For the wagon's roof half-width of 0.66 this gives 0.56,
  // and bars 1.2 long that reach 0.04 past the rails.
  const float rails = fit.Cabin().roofHalfWidth - 0.1f;
  // The board lies 0.14 to the right of the middle line, while the bars below it stay centred.
  Vec3 middle = fit.OnTop(0, -0.65f) + Vec3(0.14f, 0, 0);
  float barTop = 0;
  for (const float z : {-0.5f, 0.45f}) {
    // The bars are placed by the roof's height at its middle, but the feet start from its lower
    // height at the rails, so each foot gets its own length from the roof's curve.
    const float along = middle.z + z, bottom = fit.OnTop(0, along).y + 0.03f;
    fit.Solid(kPlastic).Box({0, bottom + kBar / 2, along}, {2 * rails + 0.08f, kBar, 0.05f});
    for (const float side : {-1.f, 1.f}) {
      // Starting 0.01 below the rail's top sinks the foot into the rail, so no gap shows. The foot
      // has a positive height only while the roof's middle is more than 0.04 higher than the roof
      // at the rails.
      const float rail = fit.OnTop(side * rails, along).y + kRailTop - 0.01f;
      fit.Solid(kPlastic).Box({side * rails, (rail + bottom) / 2, along}, {0.06f, bottom - rail, 0.07f});
    }
    // The roof may be higher under one bar than under the other; the board rests on the higher one
    // so that it cuts through neither.
    barTop = std::max(barTop, bottom + kBar);
  }
  // Half the board's thickness, so that its underside just touches the bar.
  middle.y = barTop + 0.035f;
  fit.Solid(Gloss(palette::kPlaster)).Ellipsoid(middle, {0.27f, 0.035f, 1.05f}, 10);
  // A stripe made from a second ellipsoid: narrower than the board, but 0.007 thicker, so it shows
  // through along the middle. Being 0.02 shorter at each end, it leaves the tips plain.
  fit.Solid(Gloss(palette::kOrange)).Ellipsoid(middle, {0.08f, 0.042f, 1.03f}, 6);
}

// The order matters to the eye only, but the board does need the rails that DressWagon adds, as
// its feet stand on them.
void DressSurfWagon(Fitter& fit) {
  DressWagon(fit);
  AddSurfboard(fit);
}

void DressPickup(Fitter& fit) {
  fit.Front(Across(0.64f, 0.93f, 0.5f, 0.53f), kChrome);
  fit.Grille(0.665f, 0.905f, 0.47f, 2, kChrome);
  fit.Front(Slab({0.55f, 0.7f}, {0.85f, 0.92f}), kBlackGloss).Front(Slab({0.57f, 0.79f}, {0.82f, 0.9f}), kHeadLamp);
  fit.Front(Slab({0.57f, 0.72f}, {0.82f, 0.77f}), kIndicator);
  fit.BumperBar(fit.Body().nose, 0.5f, 0.18f, kChrome);
  fit.Skirts();

  fit.Rear(Slab({0.66f, 0.68f}, {0.88f, 1.03f}), kBlackGloss).Rear(Slab({0.68f, 0.84f}, {0.86f, 1.01f}), kBrakeLamp);
  fit.Rear(Slab({0.72f, 0.86f}, {0.745f, 0.99f}), kTailGlow);
  fit.Rear(Slab({0.68f, 0.77f}, {0.86f, 0.825f}), kIndicator).Rear(Slab({0.68f, 0.7f}, {0.86f, 0.755f}), kReverseLamp);
  fit.Rear(Across(0.9f, 1, 0.58f, 0.58f), kPlastic).Rear(Slab({0, 0.935f}, {0.12f, 0.965f}), kChrome);
  fit.RearPlate(0.73f);
  fit.BumperBar(fit.Body().tail, 0.5f, 0.17f, kChrome);
  fit.Exhaust({0.6f, 0.38f}, 0.055f);
  if (!fit.IsFull()) return;

  MeshBuilder& rollBar = fit.Solid(kBlackGloss).Smooth(80);
  rollBar.BothSides([&] {
    // The hoop ends at x 0, where it meets its mirrored half. Its foot at 1.08 starts just inside
    // the body, whose belt is about 1.087 high at that place.
    rollBar.Tube({{0.76f, 1.08f, -0.78f}, {0.66f, 1.55f, -0.72f}, {0.54f, 1.63f, -0.72f}, {0, 1.63f, -0.72f}}, 0.04f,
                 5);
    // Open ends suffice because both are hidden: the lower one is in the body, and the upper one
    // lies 0.03 from the hoop's centre line, within its radius of 0.04.
    rollBar.Tube({{0.77f, 1.08f, -1.45f}, {0.66f, 1.55f, -0.75f}}, 0.035f, 5, MeshBuilder::Ends::Open);
  });
}

Color PoliceLivery(const PaintSpot& spot) {
  // The middle of the car and everything from 1.02 upwards go white, and the nose and tail below
  // that stay dark navy. As the result multiplies the paint, it relies on the white that Police()
  // sets.
  const float white = Band(spot.position.z, -0.92f, 0.92f) + Band(spot.position.y, 1.02f, 2);
  return Lerp(palette::kNavy.Shaded(0.5f), kWhite, white);
}

void DressPolice(Fitter& fit) {
  DressSaloon(fit);
  fit.LightBar();
  fit.Side(Slab({-0.9f, 0.56f}, {0.9f, 0.68f}), Gloss(palette::kBlue));
  // The badge is centred on the blue band, halfway between 0.56 and 0.68, and stands out 0.04
  // above and below it.
  fit.Side(Round({0.35f, 0.62f}, 0.1f), Gloss(palette::kGold));
  if (!fit.IsFull()) return;

  // Measured from the nose so that the bar moves with it. The uprights reach from 0.1 behind this
  // z to 0.04 in front, so their rear 0.04 is sunk behind the nose's own z and they look attached.
  const float z = fit.Body().nose.z + 0.06f;
  MeshBuilder& pushBar = fit.Solid(kPlastic);
  pushBar.BothSides([&] { pushBar.Box({0.3f, 0.52f, z - 0.03f}, {0.05f, 0.46f, 0.14f}); });
  pushBar.Box({0, 0.7f, z}, {0.6f, 0.04f, 0.04f}).Box({0, 0.46f, z}, {0.9f, 0.05f, 0.04f});
}

void DressTaxi(Fitter& fit) {
  DressSaloon(fit);
  fit.Side(Slab({-0.88f, 0.58f}, {0.88f, 0.68f}), kBlackGloss);
  // Eleven squares at a pitch of 0.15 run from -0.8 to 0.8, inside the black band's 0.88. Even
  // ones take the upper row, from 0.63 to 0.68, and odd ones the lower, from 0.58 to 0.63, so the
  // two rows fill the band's height.
  for (int square = 0; square < 11; ++square) {
    const Vec2 corner(-0.8f + 0.15f * float(square), square % 2 ? 0.58f : 0.63f);
    fit.Side(Slab(corner, corner + Vec2(0.1f, 0.05f)), kPlate);
  }
  // The sign is sunk 0.02 into the roof so that the curve leaves no gap under its edges. Nothing
  // here depends on IsFull, so the coarse car has the sign as well.
  fit.Solid(Glow(palette::kLamplight))
      .TaperedBox(fit.OnTop(0, -0.2f) - kUp * 0.02f, {0.5f, 0.2f}, {0.42f, 0.08f}, 0.16f);
}

void DressVan(Fitter& fit) {
  fit.Front({{0.47f, 0.61f}, {0.82f, 0.61f}, {0.84f, 0.88f}, {0.53f, 0.85f}}, kBlackGloss);
  fit.Front({{0.5f, 0.7f}, {0.8f, 0.7f}, {0.82f, 0.86f}, {0.55f, 0.83f}}, kHeadLamp);
  // The plastic's half-width of 1 is more than the body's 0.93, so it covers the lower nose right
  // out to the corners.
  fit.Front(Slab({0.55f, 0.63f}, {0.8f, 0.68f}), kIndicator).Front(Across(0, 0.54f, 1, 1), kPlastic);
  fit.Grille(0.62f, 0.82f, 0.44f, 2, kAlloy);
  fit.Side(Slab({-0.92f, 0.66f}, {0.92f, 0.8f}), Gloss(palette::kOrange));

  fit.Rear(Slab({0.68f, 0.78f}, {0.85f, 1.02f}), kBrakeLamp).Rear(Across(0, 0.54f, 1, 1), kPlastic);
  fit.Rear(Slab({0.68f, 0.7f}, {0.85f, 0.77f}), kIndicator).Rear(Slab({0.68f, 0.62f}, {0.85f, 0.69f}), kReverseLamp);
  fit.RearPlate(0.72f);
  fit.Exhaust({0.5f, 0.32f}, 0.04f);
}

}  // namespace

// Fields that are not named keep the defaults of their structs, such as the wheelbase of 2.6. The
// belt runs from tail to nose in rising z, and its first and last points match the z of the two
// ends, -2.03 and 2.15; move them together.
Design Hatchback() {
  return {.name = "Pepper",
          .paint = PaintName::Orange,
          .rim = 0,
          .body = {.flare = 0.035f,
                   .tail = {.z = -2.03f, .bumperTop = 0.54f, .sweep = 0.1f, .taper = 0.05f, .lift = 0.06f},
                   .nose = {.z = 2.15f, .bumperTop = 0.48f, .sweep = 0.2f},
                   .belt = {{-2.03f, 0.98f}, {-1.3f, 0.98f}, {0, 0.92f}, {1.3f, 0.86f}, {1.8f, 0.79f}, {2.15f, 0.71f}},
                   .crown = {{-2, 0.02f}, {1, 0.06f}, {2.15f, 0.04f}}},
          .cabin = {.windscreen = {1.05f, 0.25f},
                    .rearWindow = {-1.95f, -1.5f},
                    .sideGlassEnd = {-1.32f, -1.1f},
                    .pillars = {-0.42f},
                    .height = 1.43f,
                    .roofHalfWidth = 0.62f},
          .doorEdges = {0.76f, -0.45f},
          .dress = DressHatchback};
}

// Police() and Taxi() start from a copy of this, so its body, cabin and door lines are theirs too.
// Three door edges make two doors a side, and the pillar at -0.2 stands on the edge between them.
Design Saloon() {
  return {.name = "Regent",
          .paint = PaintName::Steel,
          .rim = 2,
          .body = {.wheelbase = 2.72f,
                   .waist = 0.01f,
                   .tail = {.z = -2.32f, .bumperTop = 0.55f, .sweep = 0.1f, .lift = 0.07f},
                   .nose = {.z = 2.2f, .sweep = 0.13f, .lean = 0.01f, .taper = 0.06f},
                   .belt = {{-2.32f, 0.95f}, {-1.6f, 0.96f}, {0, 0.91f}, {1.4f, 0.86f}, {2.2f, 0.77f}},
                   .crown = {{-2.3f, 0.03f}, {1, 0.06f}, {2.2f, 0.04f}}},
          .cabin = {.windscreen = {0.98f, 0.32f},
                    .rearWindow = {-1.62f, -1.02f},
                    .sideGlassEnd = {-1.2f, -0.82f},
                    .pillars = {-0.2f},
                    .height = 1.42f,
                    .roofHalfWidth = 0.62f},
          .doorEdges = {0.8f, -0.2f, -1},
          .dress = DressSaloon};
}

// Two pillars divide the side glass into three windows, and the rear window's foot at -2.29 lies
// close to the tail at -2.35, which gives the upright back.
Design Wagon() {
  return {.name = "Longshore",
          .paint = PaintName::Teal,
          .rim = 4,
          .body = {.wheelbase = 2.72f,
                   .floor = 0.21f,
                   .waist = 0,
                   .tail = {.z = -2.35f, .sweep = 0.05f, .lean = 0.01f, .taper = 0.03f, .lift = 0.06f},
                   .nose = {.z = 2.2f, .sweep = 0.08f, .lean = 0, .taper = 0.04f},
                   .belt = {{-2.35f, 0.96f}, {0, 0.93f}, {1.4f, 0.9f}, {2.2f, 0.83f}},
                   .crown = {{-2.3f, 0.01f}, {1, 0.05f}, {2.2f, 0.03f}}},
          .cabin = {.windscreen = {0.98f, 0.42f},
                    .rearWindow = {-2.29f, -2.1f},
                    .sideGlassEnd = {-2.05f, -1.9f},
                    .pillars = {-0.15f, -1.05f},
                    .height = 1.46f,
                    .roofHalfWidth = 0.66f,
                    .frontDrop = 0.02f,
                    .rearDrop = 0.02f},
          .doorEdges = {0.8f, -0.15f, -1},
          .dress = DressSurfWagon};
}

// The bed must fit between tail and cab: it leaves 0.13 before the tail at -2.35 and 0.04 behind
// the rear window's foot at -0.66. A crown of 0 up to z -0.6 keeps the deck round it flat, and the
// floor at 0.82 makes it about 0.27 deep.
Design Pickup() {
  return {.name = "Mule",
          .paint = PaintName::Green,
          .rim = 5,
          .body = {.wheelbase = 2.8f,
                   .wheelRadius = 0.37f,
                   .halfWidth = 0.93f,
                   .floor = 0.31f,
                   .waist = 0,
                   .flare = 0.05f,
                   .plasticArches = true,
                   .tail = {.z = -2.35f, .bumperTop = 0.56f, .sweep = 0.02f, .lean = 0, .taper = 0.02f},
                   .nose = {.z = 2.22f, .bumperTop = 0.56f, .sweep = 0.08f, .lean = 0, .taper = 0.03f},
                   .belt = {{-2.35f, 1.1f}, {0, 1.08f}, {1.4f, 1.06f}, {2.22f, 1}},
                   .crown = {{-2.3f, 0}, {-0.6f, 0}, {1, 0.07f}, {2.2f, 0.04f}},
                   .tub = Tub{.rear = -2.22f, .front = -0.7f, .floor = 0.82f}},
          .cabin = {.windscreen = {1.02f, 0.5f},
                    .rearWindow = {-0.66f, -0.55f},
                    .sideGlassEnd = {-0.36f, -0.3f},
                    .height = 1.66f,
                    .roofHalfWidth = 0.68f,
                    .frontDrop = 0.02f,
                    .rearDrop = 0.01f,
                    .rearWindowSill = 0.25f},
          .doorEdges = {0.8f, -0.42f},
          .dress = DressPickup};
}

// Overwrites only what differs from the saloon. Paint and livery belong together, because the
// livery's colours are multiplied by the paint.
Design Police() {
  Design design = Saloon();
  design.name = "Police";
  design.paint = PaintName::White;
  design.rim = 5;
  design.fleet = true;
  design.dress = DressPolice;
  design.livery = PoliceLivery;
  return design;
}

// Keeps the saloon's rim and has no livery, so the yellow covers all painted panels and the
// chequers come from DressTaxi.
Design Taxi() {
  Design design = Saloon();
  design.name = "Taxi";
  design.paint = PaintName::Yellow;
  design.fleet = true;
  design.dress = DressTaxi;
  return design;
}

// Foot and top of the side glass's end are both at 0.05, so the glass stops at an upright edge and
// the sides behind it are closed panels.
Design Van() {
  return {.name = "Van",
          .paint = PaintName::White,
          .rim = 5,
          .body = {.wheelbase = 2.8f,
                   .halfWidth = 0.93f,
                   .floor = 0.24f,
                   .waist = 0,
                   .tail = {.z = -2.25f, .sweep = 0.03f, .lean = 0, .taper = 0.02f},
                   .nose = {.z = 2.2f, .sweep = 0.14f, .taper = 0.05f},
                   .belt = {{-2.25f, 1.1f}, {0, 1.1f}, {1.4f, 1.06f}, {2.2f, 0.9f}},
                   .crown = {{-2.2f, 0}, {1.4f, 0.06f}, {2.2f, 0.04f}}},
          .cabin = {.windscreen = {1.52f, 0.85f},
                    .rearWindow = {-2.2f, -2.12f},
                    .sideGlassEnd = {0.05f, 0.05f},
                    .height = 1.9f,
                    .roofHalfWidth = 0.73f,
                    .frontDrop = 0.08f,
                    .rearDrop = 0,
                    .rearWindowSill = 0.3f},
          .doorEdges = {0.9f, -0.05f, -0.95f},
          .dress = DressVan};
}

}  // namespace cs::cars
