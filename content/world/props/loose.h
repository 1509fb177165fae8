#pragma once

#include "content/world/landscape.h"

namespace cs::world {

enum class Loose {
  Cone,
  Barrel,
  Bin,
  Crate,  // stays where it lands; the others go after a moment
};

/// Something for the player to knock over.
void AddLoose(StageSet& set, Loose kind, Vec3 position);
/// A few in a row on the ground.
void AddLooseRow(Landscape& land, Loose kind, Vec2 from, Vec2 to, int count);

}  // namespace cs::world
