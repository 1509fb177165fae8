#pragma once

#include "engine/scene/template.h"

namespace cs {

/// The player's helicopter, with its flight model, input adapter, sounds and breakable parts; name it "Player".
Template PlayerHelicopter();
/// The older, velocity-driven helicopter, with its tilting model "ApacheModele"; name it "Player".
Template OlderPlayerHelicopter();
/// Pulls the scene's follow camera back and up, to frame a helicopter in place of a car.
void FitCameraToHelicopter();

}  // namespace cs
