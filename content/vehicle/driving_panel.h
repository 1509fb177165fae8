#pragma once

#include "engine/scene/scene_object.h"

namespace cs {

class Quorv1_MobileButtons;

/// Adds "QuorvCanvas" below `parent`: pedals and handbrake at the bottom right, steering at the bottom left, each
/// group within 420 x 300 units of its corner. It starts in the stored control mode.
Quorv1_MobileButtons& BuildDrivingPanel(SceneObject& parent);
/// Adds the boost button, for a scene whose cars have nitrous.
void AddBoostButton(Quorv1_MobileButtons& panel);

/// The index that Quorv1_MobileButtons::ChangeController takes for a Config::PadMode.
int SteeringForPadMode(int padMode);

}  // namespace cs
