/*
 * Gives access to the countryside props, with turning parts kept as separate meshes.
 */
#pragma once

#include "content/world/props/prop.h"

namespace cs::world::props {

const Prop& Barn();
const Prop& Silo();
const Prop& HayBale();
const std::vector<Prop>& Chalets();
const Prop& LogPile();
const Prop& FireLookout();
const Prop& Watermill();
/// Turns about Z.
const MeshPtr& MillWheel();

// Rotor centre relative to the mast, which takes its height from here.
inline const Vec3 kTurbineHub{0, 52, 3};
const Prop& TurbineMast();
/// Turns about Z.
const MeshPtr& TurbineRotor();

}  // namespace cs::world::props
