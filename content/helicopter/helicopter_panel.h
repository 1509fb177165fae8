#pragma once

#include "engine/scene/scene_object.h"

namespace cs {

class PlayerMoveCopter2;

/// The helicopter's controls below `parent`, in the driving panel's style: at the bottom left a stick for lift and
/// turn, at the bottom right one for flying forward and sideways, and above it the action button. Keys: W and S
/// climb and sink, A and D turn, the arrows fly forward, back and sideways, Space is the action button.
void BuildHelicopterPanel(SceneObject& parent, PlayerMoveCopter2& pilot);

}  // namespace cs
