#pragma once

#include "content/world/landscape.h"

// Scenery that turns.
namespace cs::world {

void AddWindTurbine(Landscape& land, Vec2 at);
void AddFerrisWheel(Landscape& land, Vec2 at);
/// It faces south.
void AddMillWheel(StageSet& set, Vec3 hub);
void AddLighthouseBeam(StageSet& set, Vec3 lamp);
void AddWindsock(StageSet& set, Vec3 foot);
void AddRadar(StageSet& set, Vec3 foot);

}  // namespace cs::world
