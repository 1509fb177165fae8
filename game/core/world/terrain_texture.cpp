/*
 * Maps a world position to one texel of the terrain's splat map, whose four channels hold the
 * layer weights. The terrain is looked up once, in the constructor.
 */
#include "game/core/world/terrain_texture.h"

#include "engine/render/terrain.h"

namespace cs {

TerrainTexture::TerrainTexture() {
  if (const Ref<Terrain> myTerain = Terrain::Active()) {
    mTerrainData = myTerain->data;
    terPosition = myTerain->Object().Position();
  }
}

int TerrainTexture::GetTextureID(Vec3 position) const {
  if (!mTerrainData) return 0;
  const Image& splat = mTerrainData->splat;
  const Vec3 share = (position - terPosition) / mTerrainData->size;
  // On a 1000 m wide terrain with a 512 texel splat, x 250 m from the corner gives share 0.25 and
  // column 128.
  const int column = TruncateToInt(share.x * float(splat.width)), row = TruncateToInt(share.z * float(splat.height));
  if (!splat.Contains(column, row)) return 0;
  const Color texel = splat.At(column, row).ToColor();
  const Vec4 weights{texel.r, texel.g, texel.b, texel.a};
  const int layers = std::min(int(mTerrainData->layers.size()), Vec4::length());
  for (int layer = 0; layer < layers; ++layer) {
    if (weights[layer] > 0.5f) return layer;
  }
  return 0;
}

}  // namespace cs
