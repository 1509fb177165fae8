#pragma once

#include "content/cars/car_layout.h"
#include "content/cars/customisation.h"
#include "engine/render/material.h"

namespace cs::cars {

/// A place on the painted panels, folded onto the right side.
struct PaintSpot {
  Vec3 position{};
  Vec3 normal{};

  bool IsOnSide() const { return normal.x > 0.55f; }
  bool IsOnTop() const { return normal.y > 0.45f; }
};

/// 1 where the value lies between the limits and 0 outside them, with an edge about a texel wide.
float Band(float value, float low, float high);

/// The body's texture: the paint, under the design's livery and the gaps between the panels.
Image PaintBody(Kind kind, Color paint, int side);
/// Starts painting every kind's livery on worker threads, so that the first car of a kind to be seen need not wait.
void PaintLiveries();
/// For Piece::Trim. It mirrors fully, so that each finish sets its own gloss.
const MaterialPtr& TrimMaterial();
/// A new material for the painted panels, whose "_Color" can be changed at any time.
MaterialPtr MakePaint(Kind kind, const Paint& paint);

}  // namespace cs::cars
