#pragma once

#include "engine/render/material.h"

/// Materials that show a mesh's vertex colours. They are shared, so that draws batch: never change one.
namespace cs::materials {

const MaterialPtr& Matte();
/// Reflects the sky, as far as the vertex alpha lets it.
const MaterialPtr& Glossy();
/// As bright in the shade as in the sun: lamps, lit windows, markers.
const MaterialPtr& Glowing();

/// A glossy material of the caller's own, which reflects by 0..1.
MaterialPtr MakeGlossy(float reflection);

}  // namespace cs::materials
