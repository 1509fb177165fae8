#include "content/modelling/materials.h"

namespace cs::materials {

const MaterialPtr& Matte() {
  static const MaterialPtr matte = MakeMaterial(Shaders::kLit);
  return matte;
}

const MaterialPtr& Glossy() {
  static const MaterialPtr glossy = [] {
    MaterialPtr material = MakeMaterial(Shaders::kPaint);
    material->SetFloat("_Reflection", 0.5f);
    return material;
  }();
  return glossy;
}

const MaterialPtr& Glowing() {
  static const MaterialPtr glowing = MakeMaterial(Shaders::kUnlit);
  return glowing;
}

}  // namespace cs::materials
