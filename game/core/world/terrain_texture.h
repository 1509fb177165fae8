#pragma once

#include <memory>

#include "engine/math/math.h"

namespace cs {

struct TerrainData;

/// The ground layers of the terrain that is active when this is made.
class TerrainTexture {
 public:
  TerrainTexture();

  /// The first layer that weighs more than half there; otherwise, and off the terrain, 0.
  int GetTextureID(Vec3 position) const;

 private:
  std::shared_ptr<const TerrainData> mTerrainData;
  Vec3 terPosition{};
};

}  // namespace cs
