#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/vehicle/lazy_asset.h"

namespace cs {

/// The shared asset that says how each kind of ground grips, smokes and sounds.
struct Quorv1_GroundMaterials {
  struct GroundMaterialFrictions {
    SurfaceMaterialPtr groundMaterial;
    float forwardStiffness = 1;
    float sidewaysStiffness = 1;
    float slip = 0.25f;  // particles start beyond it
    float damp = 1;      // the wheel's damping rate
    Template groundParticles;
    AudioClipPtr groundSound;
  };

  static constexpr auto kPath = "QuorvAssets/Quorv_GroundMaterials";
  /// Null while the resource is missing.
  static const std::shared_ptr<Quorv1_GroundMaterials>& Instance() { return LoadOnce(instance, kPath); }

  std::vector<GroundMaterialFrictions> frictions;  // the first row is also the default
  bool useTerrainSplatMapForGroundFrictions = false;
  SurfaceMaterialPtr terrainPhysicMaterial;
  std::vector<int> terrainSplatMapIndex;  // from the terrain's ground layer to a row

 private:
  static inline RunState<std::shared_ptr<Quorv1_GroundMaterials>> instance;
};

}  // namespace cs
