/*
 * Adds the parts that designs choose from, and those that Complete gives to each car. Flat details
 * go through the inlay methods and so follow the shell, while free-standing ones are built in the
 * shared builders that Solid returns. Most positions come from probing the shell with OnTop and
 * OnEnd, so the parts sit on whatever shape the design has. Several methods also write to the
 * layout, and LightBar reads the roof point that Measure left there. At coarse detail many parts
 * return early, and small inlays are dropped by Inlay itself.
 */
#include "content/cars/body/fitter.h"

namespace cs::cars {
namespace {

/// "CS 24" in square strokes, facing backwards.
void AddRegistration(MeshBuilder& mesh, Vec3 middle) {
  // Scales letter units to metres: a letter is one unit wide and two high, so its strokes' centre
  // lines span 0.042 by 0.062.
  const Vec2 cell(0.042f, 0.031f);
  constexpr float kStroke = 0.016f;
  const std::vector<std::vector<Vec2>> letters{
      {{-2.7f, 1}, {-3.7f, 1}, {-3.7f, -1}, {-2.7f, -1}},
      {{-0.9f, 1}, {-1.9f, 1}, {-1.9f, 0}, {-0.9f, 0}, {-0.9f, -1}, {-1.9f, -1}},
      {{0.9f, 1}, {1.9f, 1}, {1.9f, 0}, {0.9f, 0}, {0.9f, -1}, {1.9f, -1}},
      {{2.7f, 1}, {2.7f, 0}, {3.7f, 0}, {3.7f, 1}, {3.7f, -1}}};
  for (const std::vector<Vec2>& letter : letters) {
    for (std::size_t i = 1; i < letter.size(); ++i) {
      const Vec2 from = letter[i - 1] * cell, to = letter[i] * cell;
      // Adding the stroke width to both dimensions gives a segment its thickness and fills the
      // corners. A level stroke becomes 0.058 by 0.016. This only works for level and upright
      // segments; a slanting one would become a solid block.
      mesh.Panel(middle + Vec3((from + to) / 2.f, 0), glm::abs(to - from) + kStroke, -kForward);
    }
  }
}

}  // namespace

void Fitter::Grille(float bottom, float top, float halfWidth, int bars, Finish barFinish) {
  Front(Slab({-halfWidth, bottom}, {halfWidth, top}, IsFull() ? 0.025f : 0), kVoid);
  for (int bar = 1; bar <= bars; ++bar) {
    // Bars divide the opening evenly without touching its edges: two bars between 0.3 and 0.6 lie
    // at 0.4 and 0.5.
    const float height = Lerp(bottom, top, float(bar) / float(bars + 1));
    // Half a bar is enough, since inlays are mirrored. It overlaps the opening and therefore gets
    // a higher layer. At coarse detail a bar 0.585 long covers only 0.008 square metres and is
    // dropped.
    Front(Slab({0, height - 0.007f}, {halfWidth - 0.015f, height + 0.007f}), barFinish);
  }
}

void Fitter::RearPlate(float height) {
  const Vec2 size(0.42f, 0.115f);
  float z = 0;
  // The plate is flat but the tail may curve, so the rearmost of three heights counts. Backwards
  // is negative, hence the minimum: depths of -2.10, -2.12 and -2.11 put the plate at -2.14.
  for (const float rise : {-size.y / 2, 0.f, size.y / 2}) z = std::min(z, OnEnd(Body().tail, {0, height + rise}).z);
  const Vec3 middle(0, height, z - 0.02f);
  Solid(kPlate).Panel(middle, size, -kForward);
  if (!IsFull()) return;
  Solid(kPlastic).Box(middle + kForward * 0.045f, {size + 0.035f, 0.08f});
  AddRegistration(Solid(Gloss(palette::kNavy.WithAlpha(0))), middle - kForward * 0.004f);
}

void Fitter::Diffuser(float top, float halfWidth, int fins) {
  Rear(Across(0, top, halfWidth + 0.12f, halfWidth), kPlastic);
  if (!IsFull()) return;
  const float bottom = Body().floor + Body().tail.lift;
  for (int fin = 0; fin < fins; ++fin) {
    // Fins stand 0.17 apart about the middle: three give -0.17, 0 and 0.17, four begin at -0.255.
    const float x = 0.17f * (float(fin) - float(fins - 1) / 2);
    const float z = OnEnd(Body().tail, {x, top - 0.02f}).z;
    Solid(kBlackGloss)
        .Extrude({{z - 0.01f, top - 0.03f}, {z - 0.05f, bottom - 0.04f}, {z + 0.3f, bottom - 0.04f}}, x - 0.01f,
                 x + 0.01f);
  }
}

void Fitter::Splitter() {
  if (!IsFull()) return;
  const float height = Body().floor + Body().nose.lift;
  // Probes stay within the narrowed nose, while the plan's points are spread 0.08 wider. With a
  // half-width of 0.9 and a taper of 0.15, probes reach 0.64 and the blade 0.72.
  const float reach = Body().halfWidth - Body().nose.taper - 0.11f;
  std::vector<Vec2> plan{{-Body().halfWidth + 0.02f, Body().wheelbase / 2 + m_surface.ArchRadius()}};
  for (const float share : {-1.f, -0.7f, -0.3f, 0.3f, 0.7f, 1.f}) {
    plan.push_back({share * (reach + 0.08f), OnEnd(Body().nose, {share * reach, height + 0.08f}).z + 0.01f});
  }
  // The first point, at the left arch, is mirrored to end the plan at the right arch.
  plan.push_back(plan.front() * Vec2(-1, 1));
  Solid(kPlastic).Faceted().Prism(plan, height - 0.03f, height + 0.004f);
}

void Fitter::Skirts() {
  if (!IsFull()) return;
  // The skirt fills the space between the arches: a wheelbase of 2.6 and an arch radius of 0.4
  // leave 1.76.
  const float length = Body().wheelbase - 2 * m_surface.ArchRadius() - 0.04f;
  MeshBuilder& mesh = Solid(kPlastic).Faceted();
  mesh.BothSides([&] {
    mesh.TaperedBox({Body().halfWidth - 0.05f, Body().floor - 0.025f, 0}, {0.14f, length}, {0.04f, length}, 0.08f);
  });
}

void Fitter::Exhaust(Vec2 at, float radius) {
  const Vec3 mouth = OnEnd(Body().tail, at) - kForward * 0.06f;
  // Noted before the detail check, so that a coarse car's layout has its exhausts too.
  m_result.layout.exhausts.push_back(mouth);
  if (!IsFull()) return;
  Solid(kChrome).Cylinder(mouth + kForward * 0.2f, mouth, radius, 8);
  // Lies just behind the pipe's mouth and is smaller than it, which leaves a chrome ring showing.
  Solid(kVoid).Disc(mouth - kForward * 0.004f, radius * 0.76f, -kForward, 8);
}

void Fitter::TwinExhausts(Vec2 at, float radius) {
  Exhaust({-at.x, at.y}, radius);
  Exhaust(at, radius);
}

void Fitter::BumperBar(const BodyEnd& end, float height, float thickness, Finish finish) {
  const float way = Sign(end.z), reach = Body().halfWidth - end.taper - 0.09f;
  if (!IsFull()) {
    // The band is wider than a car needs, as the shell's own faces limit it. Its full width also
    // counts towards the least coarse area, so a thickness of 0.1 gives 0.2 and is kept.
    const Outline band = Across(height - thickness / 2, height + thickness / 2, 1, 1);
    way > 0 ? Front(band, finish) : Rear(band, finish);
    return;
  }
  // The bar's ends turn round the corners and run 0.38 back along the sides.
  const Vec3 wrap(Body().halfWidth - 0.045f, height, end.z - way * 0.38f);
  std::vector<Vec3> path{wrap * Vec3(-1, 1, 1)};
  for (const float share : {-1.f, -0.6f, 0.f, 0.6f, 1.f}) {
    path.push_back(OnEnd(end, {share * reach, height}) + Vec3(share * 0.05f, 0, way * 0.005f));
  }
  path.push_back(wrap);
  Solid(finish).Smooth(65).Tube(path, thickness / 2, 6);
}

void Fitter::Scoop(float z, Vec3 size, Finish finish) {
  if (!IsFull()) return;
  const auto section = [&](float at, float height) -> MeshBuilder::Ring {
    const Vec3 middle = OnTop(0, at);
    const float half = size.x / 2;
    // The feet go 0.03 below the surface at the middle, so that no gap opens where the bonnet
    // falls away to the sides.
    return {middle + Vec3(half, -0.03f, 0), middle + Vec3(half * 0.8f, height, 0),
            middle + Vec3(-half * 0.8f, height, 0), middle + Vec3(-half, -0.03f, 0)};
  };
  const float front = z + size.z / 2;
  // Sections run from back to front: the rear one is sunk just under the surface, the middle one
  // has three quarters of the height and the front one all of it.
  Solid(finish).Faceted().Loft({section(z - size.z / 2, -0.005f), section(z, size.y * 0.75f), section(front, size.y)});
  Solid(kVoid).Panel(OnTop(0, front) + Vec3(0, size.y * 0.42f, 0.004f), {size.x * 0.74f, size.y * 0.75f}, kForward);
}

void Fitter::RoofSpoiler(Finish finish) {
  if (!IsFull()) return;
  const CabinShape& cabin = m_design.cabin;
  std::vector<MeshBuilder::Ring> sections;
  for (const float share : {-1.f, -0.6f, 0.f, 0.6f, 1.f}) {
    const float x = share * (cabin.roofHalfWidth - 0.05f);
    const Vec3 root = OnTop(std::abs(x), cabin.rearWindow.top + 0.24f);
    // The square moves the blade's outer ends 0.03 further forward than its middle, which bows it
    // in plan.
    const Vec3 at(x, root.y, root.z + 0.03f * Square(share));
    sections.push_back(
        {at, at + Vec3(0, -0.005f, -0.38f), at + Vec3(0, -0.03f, -0.37f), at + Vec3(0, -0.075f, -0.14f)});
  }
  Solid(finish).Loft(sections);
}

void Fitter::RoofRails() {
  if (!IsFull()) return;
  const CabinShape& cabin = m_design.cabin;
  const auto rail = [&](float share, float lift) {
    // The lift is negative at both ends of the rail, so its feet sink into the roof.
    return OnTop(cabin.roofHalfWidth - 0.1f, Lerp(cabin.rearWindow.top + 0.2f, cabin.windscreen.top - 0.25f, share)) +
           kUp * lift;
  };
  MeshBuilder& mesh = Solid(kAlloy);
  mesh.BothSides([&] {
    mesh.Tube({rail(0, -0.01f), rail(0.06f, 0.06f), rail(0.5f, 0.06f), rail(0.92f, 0.06f), rail(1, -0.01f)}, 0.02f, 4);
  });
}

void Fitter::Cockpit() {
  const CabinShape& cabin = m_design.cabin;
  // Needs a design with a tub; the optional is read without a check.
  const Tub& tub = *Body().tub;
  const Vec3 foot = OnTop(0.72f, cabin.windscreen.foot - 0.14f), middleFoot = OnTop(0, cabin.windscreen.foot);
  const Vec3 top(cabin.roofHalfWidth, cabin.height - 0.04f, cabin.windscreen.top - 0.06f);
  const Vec3 middleTop(0, cabin.height - 0.01f, cabin.windscreen.top);
  const float deck = OnTop(0.36f, tub.rear - 0.1f).y;

  MeshBuilder& mesh = Solid(kGlass);
  mesh.BothSides([&] {
    // The same pane is added again in the opposite order, so that the glass shows from inside and
    // outside.
    Solid(kGlass).Quad(foot, top, middleTop, middleFoot).Quad(middleFoot, middleTop, top, foot);
    Solid(Gloss(palette::kWood.WithAlpha(0.1f)))
        .TaperedBox({0.36f, tub.floor, tub.rear + 0.24f}, {0.52f, 0.24f}, {0.36f, 0.1f}, deck + 0.06f - tub.floor,
                    {0, -0.12f});
    if (!IsFull()) return;
    mesh.Block({0.36f, tub.floor, tub.rear + 0.55f}, {0.48f, 0.1f, 0.5f});
    Solid(kChrome).Smooth(100).Tube({foot - kUp * 0.02f, top, middleTop}, 0.026f, 4, MeshBuilder::Ends::Open);
    const float hoop = tub.rear - 0.07f;
    mesh.Tube({{0.17f, deck - 0.02f, hoop},
               {0.2f, deck + 0.15f, hoop},
               {0.29f, deck + 0.22f, hoop},
               {0.43f, deck + 0.22f, hoop},
               {0.52f, deck + 0.15f, hoop},
               {0.55f, deck - 0.02f, hoop}},
              0.028f, 4, MeshBuilder::Ends::Open);
  });

  // Replaces the driver's place that Measure derived from the cabin height, since here the head is
  // set by the deck behind the seats.
  const Vec3 head = m_result.layout.driver = {-0.36f, deck + 0.16f, tub.rear + 0.36f};
  // The body ends 0.12 below the head's centre, so it reaches 0.01 into the head's radius of 0.13.
  Solid(Gloss(palette::kNavy.WithAlpha(0)))
      .TaperedBox({head.x, tub.floor, head.z + 0.06f}, {0.36f, 0.26f}, {0.44f, 0.18f}, head.y - 0.12f - tub.floor,
                  {0, -0.07f});
  Solid(Gloss(palette::kChalk)).Sphere(head, 0.13f, IsFull() ? 10 : 5);
  if (!IsFull()) return;
  Solid(kGlass).Ellipsoid(head + Vec3(0, 0.01f, 0.055f), {0.11f, 0.055f, 0.09f}, 6);
  // The steering wheel is drawn at the local origin, so this placement has to last until then. It
  // is set on the builder for kGlass and reaches the wheel only while kPlastic belongs to the same
  // piece.
  const auto column = mesh.At({head.x, deck - 0.05f, tub.front - 0.2f}, Euler(-68, 0, 0));
  Solid(kPlastic).Torus({}, 0.15f, 0.02f, 8, 3);
}

void Fitter::LightBar() {
  const Vec3 middle = m_result.layout.roof + kUp * 0.06f, toLamp = kRight * 0.33f;
  m_result.layout.beacons = {middle - toLamp, middle + toLamp};
  // Rises from 0.04 below the roof point to 0.03 above it, which is where the lamps stand. The
  // outer lamps span 0.12 to 0.54 on each side, so they end flush with the bar's half-width of
  // 0.54.
  Solid(kPlastic).Faceted().Block(middle - kUp * 0.1f, {1.08f, 0.07f, 0.24f});
  const auto lamp = [&](Vec3 at, float width, Color color) {
    Solid(Glow(color)).TaperedBox(at - kUp * 0.03f, {width, 0.22f}, {width - 0.04f, 0.15f}, 0.09f);
  };
  lamp(middle - toLamp, 0.42f, palette::kRed);
  lamp(middle, 0.22f, palette::kChalk);
  lamp(middle + toLamp, 0.42f, palette::kBlue);
}

// Kept apart from the merged pieces, so that it can be left out when the player fits a spoiler.
void Fitter::FactoryWing(SpoilerName spoiler) { m_result.wing = SpoilerMesh(int(spoiler)); }

void Fitter::Mirrors() {
  if (!IsFull()) return;
  const float z = m_design.cabin.windscreen.foot - 0.45f;
  const Vec3 root(m_surface.SectionAt(z)[BodySurface::kBelt], z);
  const Vec3 cap = root + Vec3(0.17f, 0.075f, 0);
  const auto rim = [&](Vec2 half, float depth) -> MeshBuilder::Ring {
    MeshBuilder::Ring ring;
    for (const Vec2& point : Outline{{-1, -0.7f}, {0.6f, -1}, {1, 0}, {0.8f, 1}, {-0.8f, 0.8f}})
      ring.push_back(cap + Vec3(point * half, depth));
    return ring;
  };
  MeshBuilder& paint = Solid(kPaint);
  paint.BothSides([&] {
    paint.Loft({rim({0.095f, 0.052f}, -0.04f), rim({0.09f, 0.05f}, 0.02f), rim({0.05f, 0.025f}, 0.06f)});
  });
  MeshBuilder& trim = Solid(kPlastic);
  trim.BothSides([&] {
    trim.Cylinder(root - kUp * 0.01f, cap - kUp * 0.02f, 0.022f, 3, MeshBuilder::Ends::Open);
    MeshBuilder::Ring glass = rim({0.08f, 0.04f}, -0.044f);
    // Reversing the corners turns the glass to face backwards; it lies 0.004 behind the housing.
    std::ranges::reverse(glass);
    Solid(kGlass).Polygon(glass);
  });
}

void Fitter::DoorHandles() {
  // Edges run from front to rear. The first only opens the front door, so handles start from the
  // second, just ahead of each door's rear edge: an edge at -0.2 puts one from -0.1 to 0.05.
  for (std::size_t door = 1; door < m_design.doorEdges.size(); ++door) {
    const float z = m_design.doorEdges[door] + 0.1f;
    const float height = m_surface.SectionAt(z)[BodySurface::kShoulder].y + 0.02f;
    Side(Slab({z, height}, {z + 0.15f, height + 0.028f}), kPlastic);
  }
}

void Fitter::Underbody() {
  const BodyShape& body = Body();
  const float width = 2 * (body.halfWidth - 0.36f), archTop = body.wheelRadius + m_surface.ArchRadius();
  MeshBuilder& mesh = Solid(kVoid);
  mesh.Panel({0, body.floor + 0.01f, (body.nose.z + body.tail.z) / 2}, {width, body.nose.z - body.tail.z - 0.7f}, -kUp);
  mesh.BothSides([&] {
    for (const float axle : {-body.wheelbase / 2, body.wheelbase / 2}) {
      // At full detail the wall stands at the wells' inner end, level with the floor panel's edge.
      // At coarse detail it moves out to 0.14 from the side and closes the arch there.
      const float wall = IsFull() ? width / 2 : body.halfWidth - 0.14f;
      mesh.Panel({wall, (body.floor + archTop) / 2, axle}, {2 * m_surface.ArchRadius() + 0.1f, archTop - body.floor},
                 kRight);
    }
  });
}

}  // namespace cs::cars
