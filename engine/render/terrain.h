#pragma once

#include "engine/render/listed.h"
#include "engine/render/texture.h"

namespace cs {

class DrawQueue;
class Material;
class TerrainPatches;
struct View;

/// A square grid of heights with up to four ground layers. Coordinates are metres from its lowest corner.
struct TerrainData {
  float size = 0;      // metres along x and along z
  int resolution = 0;  // samples along each side: a multiple of 32, plus one
  /// Metres, at [z * resolution + x]. Each cell splits along the diagonal from (x, z + 1) to (x + 1, z).
  std::vector<float> heights;

  struct GroundLayer {
    Color color;
  };
  std::vector<GroundLayer> layers;
  Image splat;          // the layers' weights in r, g, b, a; column x, row z
  Image tint;           // optional, multiplied in: fields, snow, baked shade; mid-grey changes nothing
  TexturePtr grain;     // optional grey repeating detail; mid-grey changes nothing
  float grainSize = 8;  // metres a repeat

  float CellSize() const { return size / float(resolution - 1); }
  float HeightAt(float x, float z) const;
  Vec3 NormalAt(float x, float z) const;
};

/// Draws a terrain whose lowest corner in x and z is the object's position.
class Terrain : public Listed<Terrain> {
 public:
  explicit Terrain(std::shared_ptr<const TerrainData> data = {}) : data(std::move(data)) {}

  std::shared_ptr<const TerrainData> data;
  std::shared_ptr<Material> material;  // optional: its "_Color" tints the ground
  bool plainShading = false;           // without grain and shadows
  float pixelError = 170;              // how coarse far ground may be: 120 is fine, 180 rough
  float baseMapDistance = 400;         // the grain ends here

  // For scenery on the layers named here, which counts as the terrain's trees and grass.
  int treeLayer = -1;
  float treeDistance = 650;
  float treeBillboardDistance = 20;  // scales the trees' nearer levels of detail; 20 leaves them as authored
  float treeCrossFadeLength = 15;
  int detailLayer = -1;
  float detailDistance = 0;
  float detailDensity = 0;  // none at 0

  static Ref<Terrain> Active();
  /// The ground's world height below or above a world point.
  float HeightAt(Vec3 point) const;

  void OnCreate() override;
  void Submit(const View& view, DrawQueue& queue);

 private:
  TerrainPatches* Patches();

  // Made as the terrain wakes, so that its colour map is painted on a worker while the scene loads.
  std::shared_ptr<TerrainPatches> m_patches;
};

}  // namespace cs
