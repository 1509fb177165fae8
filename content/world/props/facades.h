#pragma once

#include <string>

#include "content/world/props/prop.h"

namespace cs::world::props {

enum class Facade {
  Curtain,     // a glass tower
  Ribbon,      // offices with bands of windows
  Flats,       // windows and balconies
  Shuttered,   // an old town house
  Boarded,     // a wooden house
  Corrugated,  // sheet metal, without windows
  Shops,       // a ground floor, in its own colours
  Crowd,       // rows of spectators, in their own colours
};

const MaterialPtr& FacadeMaterial(Facade facade);

/// Four solid walls on `base`, with a whole number of bays and storeys and a plinth that reaches into the ground.
void AddWalls(PropBuilder& prop, Facade facade, Vec3 base, Vec3 size, Color color);
/// A flat roof behind a parapet.
void AddFlatRoof(PropBuilder& prop, Vec3 base, Vec2 size, Color color);
/// Gable ends in the walls' colour under an overhanging roof. Its ridge runs along Z, or along X when `across`.
void AddPitchedRoof(PropBuilder& prop, Vec3 base, Vec3 size, Color wall, Color roof, bool across = false);
/// Lettering on a board that faces +Z, a quarter as high as it is wide.
void AddSign(PropBuilder& prop, Vec3 centre, float width, const std::string& text, Color board, Color letters = kWhite);

}  // namespace cs::world::props
