#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/physics/collider.h"

/// The ground of the developer scenes.
namespace cs::dev {

/// Level asphalt at Y = 0 over the area (in X and Z), walled in among trees, with daylight and a StartUp.
SceneObject& BuildProvingGround(Rect area);

/// A striped barrier standing on the line between two points.
void AddWall(SceneObject& ground, std::string name, Vec3 from, Vec3 to);
/// Rises along +Z from the middle of its foot.
void AddSlope(SceneObject& ground, std::string name, Vec3 foot, float degrees, float length, float width);
/// Another kind of ground, a finger's breadth above the asphalt.
void AddPatch(SceneObject& ground, Rect area, Color color, const SurfaceMaterialPtr& surface);
/// A painted line through the points.
void AddMarking(SceneObject& ground, const std::vector<Vec3>& points, float width, Color color);

}  // namespace cs::dev
