/*
 * Computes the outline of a car body at a position z along its length. SectionAt gives half a
 * cross-section, from the floor up to the middle line; SideAt and DeckAt interpolate between its
 * points, and Rounded bends points back near the ends. Overhang, 0 as far as the outer edge of the
 * wheel arch and 1 at the car's end, fades that end shaping in.
 */
#include "content/cars/body/shell.h"

namespace cs::cars {
namespace {

constexpr float kArchGap = 0.05f;     // round the tyre
constexpr float kEndChamfer = 0.05f;  // the last stretch, over which the edges round off

}  // namespace

BodySurface::BodySurface(const BodyShape& shape)
    : m_shape(shape), m_belt(Curve::Smooth(shape.belt)), m_crown(Curve::Smooth(shape.crown)) {}

float BodySurface::ArchRadius() const { return m_shape.wheelRadius + kArchGap; }

float BodySurface::Overhang(float z) const {
  // With a wheelbase of 2.6, an arch radius of 0.38 and an end at 2.2 it starts at 1.68, so z 1.94
  // gives 0.5.
  return InverseLerp(m_shape.wheelbase / 2 + ArchRadius(), std::abs(EndNear(z).z), std::abs(z));
}

BodySurface::Section BodySurface::SectionAt(float z) const {
  const BodyEnd& end = EndNear(z);
  const float overhang = Overhang(z);
  const float chamfer = InverseLerp(kEndChamfer, 0, std::abs(end.z - z));
  const float betweenAxles = 1 - SmoothStep(0.1f, m_shape.wheelbase / 2, std::abs(z));
  const float side = m_shape.halfWidth - m_shape.waist * betweenAxles - end.taper * Square(overhang) - 0.06f * chamfer;

  const float floor = m_shape.floor + end.lift * overhang;
  const float bumper = Lerp(m_shape.tail.bumperTop, m_shape.nose.bumperTop, InverseLerp(-1.5f, 1.5f, z));
  const float belt = m_belt.Evaluate(z) - 0.025f * chamfer;
  // At most 0.15 below the belt: bumper 0.5 and belt 0.9 would give 0.68, so 0.75 is taken.
  const float shoulder = std::max(belt - 0.15f, Lerp(bumper, belt, 0.45f));
  const float crown = m_crown.Evaluate(z);
  const float deck = side - 0.12f;
  // SideAt walks these points by height as far as the belt, and DeckAt walks inwards by falling x,
  // so their order must stay.
  return {{{side - 0.035f, floor},
           {side - 0.012f, floor + 0.08f},
           {side - 0.008f, bumper},
           {side - 0.006f, bumper + 0.03f},
           {side, shoulder},
           {side - 0.04f, belt - 0.045f},
           {deck, belt},
           {deck * 0.7f, belt + crown * 0.6f},
           {deck * 0.36f, belt + crown * 0.92f},
           {0, belt + crown}}};
}

float BodySurface::SideAt(float z, float height) const {
  const Section section = SectionAt(z);
  int above = kSill;
  while (above < kBelt && section[above].y < height) ++above;
  const Vec2 low = section[above - 1], high = section[above];
  return Lerp(low.x, high.x, InverseLerp(low.y, high.y, height));
}

float BodySurface::DeckAt(float z, float x) const {
  const Section section = SectionAt(z);
  int inner = kOuterDeck;
  while (inner < kSpine && section[inner].x > x) ++inner;
  const Vec2 from = section[inner - 1], to = section[inner];
  return Lerp(from.y, to.y, InverseLerp(from.x, to.x, x));
}

Vec3 BodySurface::Rounded(Vec3 point, Level level) const {
  // How far each level lies behind the bumper, and its share of the end's lean.
  constexpr std::array kSetBack{0.035f, 0.f, 0.f, 0.035f, 0.035f, 0.05f};
  constexpr std::array kLeanShare{0.f, 0.f, 0.f, 0.f, 0.5f, 1.f};
  // Levels above the edge share the last entry, including the kBelt that the cabin passes.
  const int row = std::min(level, kEdge);
  const BodyEnd& end = EndNear(point.z);
  // x must not be negative, as pow has no real result there with a fractional exponent. Halfway
  // out, about a sixth of the sweep applies.
  const float sweep = end.sweep * std::pow(point.x / (m_shape.halfWidth - end.taper), 2.6f);
  point.z -= Sign(point.z) * Overhang(point.z) * (sweep + kSetBack[row] + end.lean * kLeanShare[row]);
  return point;
}

}  // namespace cs::cars
