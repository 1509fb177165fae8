#pragma once

#include "engine/scene/template.h"

namespace cs {

namespace world {
struct Layout;
struct Track;
}  // namespace world
class StartUp;
struct Hud;

/// The fuel gauge, the pop-ups of an empty tank, and the places that fill it.
void BuildFuel(StartUp& startUp, const Hud& hud, const world::Layout& layout);

/// Arches over a track that fill the tank: the first just past the line, the others well within a tank of it.
void AddFuelGates(SceneObject& parent, const world::Track& track);

/// What the hub shows as its refuel pause begins.
Template PitStopMessage();

}  // namespace cs
