#pragma once

#include "engine/render/texture.h"

namespace cs {

/// Repeating clouds: their density in red, and its slope in green.
TexturePtr CloudMap();
/// Repeating waves: their slopes along the two axes in red and green, level at one half.
TexturePtr WaveMap();

}  // namespace cs
