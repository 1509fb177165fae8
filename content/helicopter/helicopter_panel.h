#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace cs {

class PlayerMoveCopter;
class PlayerMoveCopter2;

/// Where the sticks' four axes, each -1..1 every frame, and the action button go.
struct HelicopterControls {
  std::function<void(float)> altitude, turn, forward, strafe;
  std::function<void()> action;  // none hides the button
};

/// The helicopter's controls below `parent`, in the driving panel's style: at the bottom left a stick for lift and
/// turn, at the bottom right one for flying forward and sideways, and above it the action button. Keys: W and S
/// climb and sink, A and D turn, the arrows fly forward, back and sideways, Space is the action button.
void BuildHelicopterPanel(SceneObject& parent, const HelicopterControls& controls);
HelicopterControls ControlsOf(PlayerMoveCopter2& pilot);
HelicopterControls ControlsOf(PlayerMoveCopter& pilot);

}  // namespace cs
