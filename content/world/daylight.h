#pragma once

#include "engine/scene/scene_object.h"

namespace cs::world {

enum class Daylight { Afternoon, Alpine, Sunset, Overcast };

/// Sets the scene's sky, ambient light and haze, and makes the root object "Sun".
SceneObject& AddDaylight(Daylight daylight = Daylight::Afternoon);

}  // namespace cs::world
