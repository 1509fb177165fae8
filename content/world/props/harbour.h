#pragma once

#include "content/world/props/prop.h"

namespace cs::world::props {

inline const Vec3 kContainerSize{2.5f, 2.6f, 12.2f};
/// Pale, to be tinted.
const Prop& Container();
const std::vector<Color>& ContainerColors();
/// Its boom reaches out along +Z, and a car fits between its legs.
const Prop& QuayCrane();
/// Boats have their origin on the waterline.
const Prop& CargoShip();
const std::vector<Prop>& SailingBoats();
const Prop& Buoy();
const std::vector<Prop>& Warehouses();
const Prop& OilTank();
const Prop& Bollard();

inline constexpr float kLighthouseLamp = 27;  // metres up
const Prop& Lighthouse();
const std::vector<Prop>& BeachHuts();
const std::vector<Prop>& Parasols();

}  // namespace cs::world::props
