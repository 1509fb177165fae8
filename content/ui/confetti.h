#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace cs::ui {

/// A hidden object that fills its parent. Once shown it throws a burst of paper, or of the sprite, and hides again.
SceneObject& Confetti(SceneObject& parent, Sprite sprite = {});

}  // namespace cs::ui
