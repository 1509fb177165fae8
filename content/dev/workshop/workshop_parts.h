#pragma once

#include "engine/scene/template.h"

namespace cs {
class Quorv1_Camera;
class Quorv1_CarControllerV3;
class Quorv1_DashboardColors;
}  // namespace cs

namespace cs::dev {

/// A car to get into, with nitrous, a turbo, camera mounts and a rear-view mirror.
Quorv1_CarControllerV3& BuildWorkshopCar(SceneObject& root, int carIndex);
/// The roadster as such a car, with a driver figure, suspension arms and a trailer.
void BuildTowCar(SceneObject& root);
/// The head of a figure.
SceneObject& AddHelmet(SceneObject& parent, Vec3 position);
/// A figure on foot, with its own camera.
SceneObject& AddWalker(Vec3 position);

/// Puts the readings on `dashboard`, and on `instruments` the dials and the sixteen switches.
Quorv1_DashboardColors& AddDashboard(SceneObject& dashboard, SceneObject& instruments);
/// The button "Tune" on `driving`, which swaps it for the tuning panel below `parent`.
void AddTuningPanel(SceneObject& parent, SceneObject& driving, Quorv1_Camera& rig);

}  // namespace cs::dev
