#pragma once

#include <string>

#include "engine/render/material.h"

/// Surfaces that the world shares. Nearly all are pale, and take their colour from the vertices.
namespace cs::world::textures {

const MaterialPtr& Asphalt();
const MaterialPtr& Slabs();
const MaterialPtr& RoadPaint();
const TexturePtr& GroundGrain();
/// Ripples, for water that the shader does not move by itself.
const TexturePtr& Ripples();

/// One arrow pointing right, white on red.
const MaterialPtr& Chevron();
/// Lettering on a coloured board, four times as wide as high.
MaterialPtr Signboard(std::string text, Color board, Color letters);

}  // namespace cs::world::textures
