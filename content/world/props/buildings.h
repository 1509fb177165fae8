#pragma once

#include "content/world/props/prop.h"

namespace cs::world::props {

/// The city's buildings all fit a square lot of this side.
inline constexpr float kCityLot = 26;
const std::vector<Prop>& Towers();
const std::vector<Prop>& CityBlocks();
const Prop& Fountain();
const Prop& Mall();

const std::vector<Prop>& TownHouses();
const Prop& Church();
const std::vector<Prop>& MarketStalls();

/// Each with a garage and a drive that reaches towards the road.
const std::vector<Prop>& FamilyHouses();
const Prop& WaterTower();

}  // namespace cs::world::props
