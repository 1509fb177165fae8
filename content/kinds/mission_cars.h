#pragma once

#include <span>

#include "content/cars/car_layout.h"
#include "content/cars/customisation.h"
#include "engine/scene/scene_object.h"

namespace cs {

class AICarController;
class Quorv1_AIWaypointsContainer;

namespace kinds {

/// Seconds of the mission's 3-2-1-Go, which holds the player's car: a mission car waits them out before it drives.
inline constexpr float kCountdown = 5;

/// A mission AI car: a traffic model on wheel colliders, its plain body, its driver, an engine note and a crash
/// smoke; a police car has a light bar. It waits out the countdown. It stands on the ground at `pose`, on the layer
/// that rings count AI cars on.
AICarController& AddMissionCar(SceneObject& parent, std::string name, const Pose& pose, cars::Kind kind,
                               cars::PaintName paint);

/// A closed route of waypoints for AI cars.
Quorv1_AIWaypointsContainer& AddRoute(SceneObject& parent, std::span<const Vec3> points);

/// Points along a closed centre line, `spacing` metres apart from `from`, `side` metres right of it.
template <class Line>
std::vector<Vec3> PointsAlong(const Line& line, float from, float spacing, float side = 0) {
  std::vector<Vec3> points;
  const float length = line.Length();
  for (float along = 0; along < length - 0.5f * spacing; along += spacing)
    points.push_back(line.PointAt(std::fmod(from + along, length), side));
  return points;
}

}  // namespace kinds
}  // namespace cs
