#pragma once

#include <array>
#include <vector>

#include "engine/math/math.h"

namespace cs {

/// Points out of the side from which the corners run clockwise, and is as long as the polygon's area.
Vec3 AreaVector(const std::vector<Vec3>& corners);
/// Unlike Normalized, this keeps the direction of the tiny area vectors of small faces. Zero stays zero.
Vec3 FacingOf(Vec3 areaVector);
/// Cuts a flat polygon without holes into triangles of corner indices, which keep its winding.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec3>& corners);

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);
/// The distance to the outline, negative inside it.
float DistanceToPolygon(Vec2 point, const std::vector<Vec2>& corners);
/// Points round an ellipse, anticlockwise from +X.
std::vector<Vec2> EllipseOutline(Vec2 center, Vec2 radii, int sides);
/// A star with one tip straight up.
std::vector<Vec2> StarOutline(Vec2 center, float tipRadius, float notchRadius, int tips = 5);

}  // namespace cs
