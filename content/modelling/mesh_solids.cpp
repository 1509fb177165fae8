/*
 * Builds closed and open solids out of rings of points and passes them to the mesh as sheets,
 * quads and polygons. Loft is the common path: it joins a row of rings, puts their order right and
 * caps the ends, so its callers need not care which way their outlines wind. Lathe bypasses that
 * check and relies on the direction of its profile. Beam, Ellipsoid and Torus build round the
 * origin, and a local Frame places the result.
 */
#include <utility>

#include "content/modelling/mesh_builder.h"
#include "content/modelling/polygons.h"

namespace cs {
namespace {

using Ring = MeshBuilder::Ring;

// The outline's y becomes z, which mirrors the winding: an outline that is anticlockwise on paper
// runs anticlockwise from above, so its area vector points down.
Ring LevelRing(const std::vector<Vec2>& outline, float height) {
  Ring ring;
  for (const Vec2& point : outline) ring.push_back({point.x, height, point.y});
  return ring;
}

/// Clockwise from above.
Ring Rectangle(Vec3 center, Vec2 size) {
  const float x = size.x / 2, z = size.y / 2;
  return {center + Vec3(-x, 0, -z), center + Vec3(-x, 0, z), center + Vec3(x, 0, z), center + Vec3(x, 0, -z)};
}

// Gives two points per corner, even with a `cut` of 0, where they coincide, so that sharp and cut
// rings match point for point in a loft.
Ring Octagon(Vec3 center, Vec2 half, float cut) {
  Ring ring;
  for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    Vec3 first(corner.x * half.x, 0, corner.y * (half.y - cut)),
        second(corner.x * (half.x - cut), 0, corner.y * half.y);
    // Mirroring one axis alone reverses the order of the pair; swapping keeps the ring running one
    // way round.
    if (corner.x != corner.y) std::swap(first, second);
    ring.insert(ring.end(), {center + first, center + second});
  }
  return ring;
}

// The ring lies in the local XY plane of `axis`, so it faces along the axis's Z.
Ring Circle(Vec3 center, Quat axis, float radius, int sides) {
  Ring ring;
  for (const Vec2& point : EllipseOutline({}, Vec2(radius), sides)) ring.push_back(center + axis * Vec3(point, 0));
  return ring;
}

Quat AxisAlong(Vec3 direction) {
  // A vertical direction has no level part and is parallel to kUp, which could not settle the
  // roll, so kForward stands in.
  return LookRotation(direction, Normalized(Flat(Normalized(direction))) == Vec3() ? kForward : kUp);
}

Vec3 Middle(const Ring& ring) {
  Vec3 sum{};
  for (const Vec3& point : ring) sum += point;
  return sum / float(ring.size());
}

/// Positive when the sections' clockwise sides look the way in which the loft runs.
float Handedness(const std::vector<Ring>& sections) {
  // For equal rings this is twice the volume: two unit squares facing up, one unit apart, give (1
  // + 1) * 1 = 2, or -2 if listed from the top down.
  float volume = 0;
  for (std::size_t i = 1; i < sections.size(); ++i) {
    volume += Dot(AreaVector(sections[i - 1]) + AreaVector(sections[i]), Middle(sections[i]) - Middle(sections[i - 1]));
  }
  return volume;
}

}  // namespace

MeshBuilder& MeshBuilder::Loft(std::vector<Ring> sections, Ends ends) {
  if (sections.size() < 2) return *this;
  // Reverses the order of the rings and not their points, so that point i still joins point i.
  if (Handedness(sections) < 0) std::ranges::reverse(sections);
  AddSheet(sections, true);
  if (ends == Ends::Open) return *this;
  // Both caps would face along the loft; the first must look back. This waits until AddSheet has
  // used the rings in matching order.
  std::ranges::reverse(sections.front());
  return Polygon(sections.front()).Polygon(sections.back());
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size) {
  const Vec3 base = center - kUp * (size.y / 2);
  return Block(base, size).Panel(base, {size.x, size.z}, -kUp);
}

// `base` is the middle of the underside, which is left out; Box adds it as a panel.
MeshBuilder& MeshBuilder::Block(Vec3 base, Vec3 size) {
  const Ring low = Rectangle(base, {size.x, size.z}), high = Rectangle(base + kUp * size.y, {size.x, size.z});
  for (int side = 0; side < 4; ++side) {
    const int next = (side + 1) % 4;
    // Clockwise as seen from outside: side 0 lies at -x, and its area vector points to -x.
    Quad(low[next], high[next], high[side], low[side]);
  }
  return Quad(high[0], high[1], high[2], high[3]);
}

MeshBuilder& MeshBuilder::BevelledBox(Vec3 center, Vec3 size, float bevel) {
  const Vec2 half(size.x / 2, size.z / 2);
  // With size 2 and bevel 0.25, the end rings are squares reaching 0.75 at height 1, and the
  // shoulders reach 1 at height 0.75.
  const Vec3 end = kUp * (size.y / 2), shoulder = end - kUp * bevel;
  return Loft({Octagon(center - end, half - bevel, 0), Octagon(center - shoulder, half, bevel),
               Octagon(center + shoulder, half, bevel), Octagon(center + end, half - bevel, 0)});
}

MeshBuilder& MeshBuilder::TaperedBox(Vec3 base, Vec2 baseSize, Vec2 topSize, float height, Vec2 topShift) {
  return Loft({Rectangle(base, baseSize), Rectangle(base + Vec3(topShift.x, height, topShift.y), topSize)});
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section) {
  // Turns local Z along the beam, hence the length as the box's third size. The frame must outlive
  // the Box call.
  const Frame frame = At((from + to) / 2.f, AxisAlong(to - from));
  return Box({}, {section, Distance(from, to)});
}

MeshBuilder& MeshBuilder::Prism(const std::vector<Vec2>& outline, float bottom, float top) {
  return Loft({LevelRing(outline, bottom), LevelRing(outline, top)});
}

// The side view's x runs along z: with `left` at -0.5, the point (2, 1) becomes (-0.5, 1, 2).
MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& sideView, float left, float right) {
  std::vector<Ring> ends(2);
  for (const Vec2& point : sideView) {
    ends[0].push_back({left, point.y, point.x});
    ends[1].push_back({right, point.y, point.x});
  }
  return Loft(ends);
}

MeshBuilder& MeshBuilder::GableRoof(Vec3 base, Vec3 size) {
  const auto gable = [&](float z) -> Ring {
    return {base + Vec3(-size.x / 2, 0, z), base + Vec3(0, size.y, z), base + Vec3(size.x / 2, 0, z)};
  };
  return Loft({gable(-size.z / 2), gable(size.z / 2)});
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides, Ends ends) {
  return Cone(from, to, radius, radius, sides, ends);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Ends ends) {
  const Quat axis = AxisAlong(to - from);
  return Loft({Circle(from, axis, fromRadius, sides), Circle(to, axis, toRadius, sides)}, ends);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides) {
  // Half as many bands as sides keeps the faces about square: 8 sides give 4 bands of 45 degrees.
  // The poles are set by hand, so their radius is exactly 0.
  const int bands = std::max(2, (sides + 1) / 2);
  std::vector<Vec2> profile{{0, -1}};
  for (int band = 1; band < bands; ++band) {
    const float angle = kPi * float(band) / float(bands);
    profile.push_back({std::sin(angle), -std::cos(angle)});
  }
  profile.push_back({0, 1});
  const Frame frame = At(center, {}, radii);
  return Lathe(profile, sides);
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, float radius, float tubeRadius, int sides, int tubeSides) {
  std::vector<Vec2> profile = EllipseOutline({radius, 0}, Vec2(tubeRadius), tubeSides);
  // Repeating the first point makes the last ring meet the first, which closes the tube.
  profile.push_back(profile.front());
  const Frame frame = At(center);
  return Lathe(profile, sides);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides) {
  std::vector<Ring> rings;
  // The negative second radius makes the rings run clockwise from above, so a profile that rises
  // at the outside has the handedness that Loft would give it.
  for (const Vec2& point : profile) rings.push_back(LevelRing(EllipseOutline({}, {point.x, -point.x}, sides), point.y));
  AddSheet(rings, true);
  return *this;
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides, Ends ends) {
  if (path.size() < 2) return *this;
  std::vector<Ring> sections;
  Quat axis = AxisAlong(path[1] - path[0]);
  for (std::size_t i = 0; i < path.size(); ++i) {
    // `in` is zero at the first point and `out` at the last, so the end rings face along their
    // single segment and the others along the bend's bisector.
    const Vec3 in = Normalized(path[i] - path[i ? i - 1 : 0]);
    const Vec3 out = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
    // Turns the previous axis by the least amount instead of calling AxisAlong afresh, whose
    // change of up vector near the vertical would twist the tube.
    axis = RotationBetween(axis * kForward, in + out) * axis;
    sections.push_back(Circle(path[i], axis, radius, sides));
  }
  return Loft(std::move(sections), ends);
}

}  // namespace cs
