/*
 * Each shared material is a function-local static, made on the first call and returned by
 * reference from then on, whereas MakeGlossy makes a new material on every call.
 */
#include "content/modelling/materials.h"

namespace cs::materials {

MaterialPtr MakeGlossy(float reflection) {
  MaterialPtr material = MakeMaterial(Shaders::kPaint);
  material->SetFloat("_Reflection", reflection);
  return material;
}

const MaterialPtr& Matte() {
  static const MaterialPtr matte = MakeMaterial(Shaders::kLit);
  return matte;
}

const MaterialPtr& Glossy() {
  static const MaterialPtr glossy = MakeGlossy(0.5f);
  return glossy;
}

const MaterialPtr& Glowing() {
  static const MaterialPtr glowing = MakeMaterial(Shaders::kUnlit);
  return glowing;
}

}  // namespace cs::materials
