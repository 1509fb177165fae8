#pragma once

#include "engine/scene/template.h"

namespace cs {

/// The player's helicopter, with its flight model, input adapter, sounds and breakable parts; name it "Player".
Template PlayerHelicopter();

}  // namespace cs
