#pragma once

#include "content/world/props/prop.h"

/// Things that grow or lie about, each in a few variants.
namespace cs::world::props {

const std::vector<Prop>& Pines();
const std::vector<Prop>& SnowyPines();
const std::vector<Prop>& Broadleaves();
const std::vector<Prop>& AutumnTrees();
const std::vector<Prop>& BlossomTrees();
const std::vector<Prop>& Cypresses();
const std::vector<Prop>& Palms();
const std::vector<Prop>& Cacti();
/// A car drives through these.
const std::vector<Prop>& Bushes();
const std::vector<Prop>& DryBushes();
const std::vector<Prop>& Flowers();
const std::vector<Prop>& GrassTufts();

const std::vector<Prop>& Boulders();
/// Outcrops as tall as a house.
const std::vector<Prop>& Crags();
const std::vector<Prop>& RedCrags();

}  // namespace cs::world::props
