#pragma once

#include "content/cars/body/shell.h"

namespace cs::cars {

/// A convex shape as seen in one view of the car's right half.
using Outline = std::vector<Vec2>;

/// From the bottom left to the top right corner, with the corners cut off.
Outline Slab(Vec2 low, Vec2 high, float cut = 0);
Outline Round(Vec2 center, float radius);
Outline Oval(Vec2 center, Vec2 radii);
/// Across the middle of the car, by its half-widths at two heights.
Outline Across(float bottom, float top, float bottomHalfWidth, float topHalfWidth);

/// The meshes of one car.
struct Bodywork {
  std::array<MeshPtr, kPieceCount> pieces;
  MeshPtr wing;  // optional; slots as for a spoiler
  CarLayout layout;

  const MeshPtr& operator[](Piece piece) const { return pieces[std::size_t(piece)]; }
};

const Bodywork& BodyworkOf(Kind kind, Detail detail);

/// Dresses a bare shell. Inlays take the shell's form and go on both sides; later ones lie over earlier ones.
/// At coarse detail, small inlays and fittings are left out.
class Fitter {
 public:
  Fitter(const Design& design, Detail detail);

  // Inlays. Outlines are (x, y) at the ends, (z, y) on the side and (x, z) on top.
  Fitter& Front(const Outline& outline, Finish finish);
  Fitter& Rear(const Outline& outline, Finish finish);
  Fitter& Side(const Outline& outline, Finish finish);
  Fitter& Top(const Outline& outline, Finish finish);

  /// A dark opening in the nose with level bars.
  void Grille(float bottom, float top, float halfWidth, int bars, Finish barFinish);
  void RearPlate(float height);
  /// A dark panel under the tail, with upright fins.
  void Diffuser(float top, float halfWidth, int fins);
  void Splitter();
  void Skirts();
  void Exhaust(Vec2 at, float radius);
  void TwinExhausts(Vec2 at, float radius);
  /// A separate bar round one end of the car.
  void BumperBar(const BodyEnd& end, float height, float thickness, Finish finish);
  /// An air intake on the bonnet or the roof, open to the front.
  void Scoop(float z, Vec3 size, Finish finish);
  /// A blade over the rear window.
  void RoofSpoiler(Finish finish);
  void RoofRails();
  /// Windscreen, seats, roll hoops and driver for an open car.
  void Cockpit();
  void LightBar();
  /// One of the spoilers, which gives way to any that the player fits.
  void FactoryWing(SpoilerName spoiler);

  /// For free-standing pieces, in whole-car space.
  MeshBuilder& Solid(Finish finish);
  bool IsFull() const { return m_detail == Detail::Full; }
  const BodyShape& Body() const { return m_design.body; }
  const CabinShape& Cabin() const { return m_design.cabin; }
  Vec3 OnTop(float x, float z) const;
  Vec3 OnEnd(const BodyEnd& end, Vec2 at) const;

  /// Adds what every car has and hands over the result.
  Bodywork Complete();

 private:
  /// A direction to look from, and the axes of outlines in it.
  struct View {
    Vec3 outwards, across, up;
    float from;  // nothing nearer the car's middle than this takes an inlay
    bool operator==(const View&) const = default;
  };
  struct Inlaid {
    View view;
    Outline outline;
    int layer;
  };

  Fitter& Inlay(const View& view, const Outline& outline, Finish finish);
  int LayerFor(const View& view, const Outline& outline);
  void AddToBothSides(std::array<MeshBuilder::Vertex, 3> corners, Piece piece);
  void NoteLamp(Piece piece, const Bounds& extent);
  void Measure();
  void Mirrors();
  void DoorHandles();
  void Underbody();

  const Design& m_design;
  Detail m_detail;
  BodySurface m_surface;
  Shell m_shell;
  std::vector<Inlaid> m_inlays;
  std::array<MeshBuilder, kPieceCount> m_skin, m_solids;
  Bodywork m_result;
};

}  // namespace cs::cars
