#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"

namespace cs {

struct ColorPallets {
  Color baseColor;
  Color frenselColor;
};

/// What a car can be customised with. The lists are as long as the save record's.
struct GlobalCarData {
  static constexpr auto kPath = "GlobalCarDataObject";

  Template asphaltSkidParticle;
  Template dirtSkidParticle;
  std::vector<ColorPallets> colorPallets;
  std::vector<SurfaceMaterialPtr> glabalPhysicsMats;  // read by nothing
  std::vector<MeshPtr> wheelsRims;
  std::vector<MeshPtr> spoilers;
  std::vector<TexturePtr> bonnetStickers;
  std::vector<TexturePtr> sideStickers;

  /// Throws when the content lacks it.
  static GlobalCarData& Instance();
};

}  // namespace cs
