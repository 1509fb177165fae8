/*
 * Cuts flat outlines into the car's curved shell. An outline is projected along its view, each
 * shell face turned towards that view is clipped to it, and what is left is lifted slightly and
 * added to both sides. Each inlay is recorded with a layer, so the order of calls decides which
 * one lies on top. Lamps also report their extent to the layout.
 */
#include "content/cars/body/fitter.h"
#include "content/modelling/polygons.h"

namespace cs::cars {
namespace {

using Vertex = MeshBuilder::Vertex;

constexpr float kLayerThickness = 0.005f;
constexpr float kLeastSlant = 0.1f;         // faces seen more edge-on than this take no inlay
constexpr float kLeastCoarseArea = 0.035f;  // square metres

// Positive for corners in anticlockwise order and negative for clockwise ones; Inlay uses the sign
// to tell which side of an edge is inside.
float SignedArea(const Outline& outline) {
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
    area += (from.x * to.y - to.x * from.y) / 2;
  }
  return area;
}

Rect Extent(const Outline& outline) {
  Bounds bounds;
  for (const Vec2& point : outline) bounds.Add(Vec3(point, 0));
  return {bounds.min.x, bounds.min.y, bounds.Size().x, bounds.Size().y};
}

// Strict comparisons, so rectangles that merely touch can share a layer.
bool Overlap(Rect a, Rect b) { return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y; }

/// Keeps what lies at `limit` or further along `direction`.
std::vector<Vertex> Clipped(const std::vector<Vertex>& polygon, Vec3 direction, float limit) {
  std::vector<Vertex> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = Dot(from.position, direction) - limit, toDepth = Dot(to.position, direction) - limit;
    if (fromDepth >= 0) kept.push_back(from);
    // Only an edge with ends on opposite sides gets a new corner. A corner exactly at the limit
    // gives a product of zero and is kept once, not doubled.
    if (fromDepth * toDepth >= 0) continue;
    // With depths of 0.3 and -0.1 the share is 0.75, which is where the edge meets the limit.
    const float share = fromDepth / (fromDepth - toDepth);
    kept.push_back({Lerp(from.position, to.position, share), Lerp(from.normal, to.normal, share)});
  }
  return kept;
}

/// Away from the car's core. Unlike the normal, this never jumps at a crease, so inlays do not crack there.
Vec3 Outwards(Vec3 position) {
  return Normalized(position -
                    Vec3(Clamp(position.x, 0, 0.45f), Clamp(position.y, 0.1f, 0.5f), Clamp(position.z, -1.6f, 1.6f)));
}

}  // namespace

Outline Slab(Vec2 low, Vec2 high, float cut) {
  // Corners go anticlockwise from the low one. A cut should be at most half the shorter side, or
  // the corners would cross over.
  if (cut == 0) return {low, {high.x, low.y}, high, {low.x, high.y}};
  return {{low.x + cut, low.y},   {high.x - cut, low.y}, {high.x, low.y + cut}, {high.x, high.y - cut},
          {high.x - cut, high.y}, {low.x + cut, high.y}, {low.x, high.y - cut}, {low.x, low.y + cut}};
}

Outline Round(Vec2 center, float radius) { return Oval(center, Vec2(radius)); }

Outline Oval(Vec2 center, Vec2 radii) {
  return EllipseOutline(center, radii, std::max(radii.x, radii.y) > 0.045f ? 10 : 6);
}

Outline Across(float bottom, float top, float bottomHalfWidth, float topHalfWidth) {
  return {{-bottomHalfWidth, bottom}, {bottomHalfWidth, bottom}, {topHalfWidth, top}, {-topHalfWidth, top}};
}

Fitter& Fitter::Front(const Outline& outline, Finish finish) {
  // Keeps front inlays ahead of the wheel arch: a wheelbase of 2.6 and an arch radius of 0.4 give
  // 1.76.
  return Inlay({kForward, kRight, kUp, Body().wheelbase / 2 + m_surface.ArchRadius() + 0.06f}, outline, finish);
}

Fitter& Fitter::Rear(const Outline& outline, Finish finish) {
  return Inlay({-kForward, kRight, kUp, Body().wheelbase / 2 + m_surface.ArchRadius() + 0.06f}, outline, finish);
}

Fitter& Fitter::Side(const Outline& outline, Finish finish) {
  return Inlay({kRight, kForward, kUp, 0.5f}, outline, finish);
}

Fitter& Fitter::Top(const Outline& outline, Finish finish) {
  return Inlay({kUp, kRight, kForward, 0.56f}, outline, finish);
}

// Also records the outline, so it must run once per inlay. Extents are compared rather than the
// shapes themselves, so two round lamps may be stacked although only their boxes meet.
int Fitter::LayerFor(const View& view, const Outline& outline) {
  int layer = 1;
  for (const Inlaid& earlier : m_inlays) {
    const bool covers = earlier.view == view && Overlap(Extent(earlier.outline), Extent(outline));
    if (covers) layer = std::max(layer, earlier.layer + 1);
  }
  m_inlays.push_back({view, outline, layer});
  return layer;
}

Fitter& Fitter::Inlay(const View& view, const Outline& outline, Finish finish) {
  const float area = SignedArea(outline);
  const bool isMainLamp = finish.piece == Piece::HeadLamps || finish.piece == Piece::BrakeLamps;
  // Returns before LayerFor, so a dropped inlay does not lift later ones.
  if (!IsFull() && !isMainLamp && std::abs(area) < kLeastCoarseArea) return *this;

  const float lift = kLayerThickness * float(LayerFor(view, outline));
  const auto inSpace = [&](Vec2 point) { return view.across * point.x + view.up * point.y; };
  Bounds extent;
  for (const Shell::Face& face : m_shell.faces) {
    if (Dot(face.facing, view.outwards) < kLeastSlant) continue;
    std::vector<Vertex> patch = Clipped({face.corners.begin(), face.corners.end()}, view.outwards, view.from);
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
      // Turning an edge a quarter anticlockwise points into an anticlockwise outline: a bottom
      // edge of (1, 0) gives (0, 1). The sign of the area corrects clockwise outlines. Clipping
      // edge by edge is right only for convex shapes.
      const Vec3 inwards = inSpace(Vec2(-edge.y, edge.x) * Sign(area));
      patch = Clipped(patch, inwards, Dot(inSpace(outline[i]), inwards));
    }
    for (Vertex& corner : patch) {
      corner = {corner.position + Outwards(corner.position) * lift, corner.normal, {}, finish.color};
      extent.Add(corner.position);
    }
    // Splits the patch into a fan of triangles; one clipped to fewer than three corners adds
    // nothing.
    for (std::size_t i = 2; i < patch.size(); ++i) AddToBothSides({patch[0], patch[i - 1], patch[i]}, finish.piece);
  }
  NoteLamp(finish.piece, extent);
  return *this;
}

}  // namespace cs::cars
