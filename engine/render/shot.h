#pragma once

#include "engine/render/lighting.h"
#include "engine/render/view.h"

namespace cs {

class Camera;

/// One camera's picture in the making: what it sees, and in what light. Matrices take points relative to the eye.
struct Shot {
  static constexpr int kShadowMapSide = 1536;
  static constexpr int kMostLamps = 4;

  explicit Shot(const Camera& camera);

  const Camera& camera;
  const Environment& environment = Environment::Current();
  View view;
  Mat4 toClip;
  Vec4 fog;  // for the haze and for the weather: the start, and one over the depth
  Vec3 toSun = kUp;
  Vec3 sunLight, skyLight, groundLight;  // squared, so that they add up as light does
  std::vector<Light*> lamps;             // the point and spot lights that count
  Mat4 toShadow;                         // the sun's clip space
  Mat4 toShadowMap;                      // the map's coordinates, and in w the strength that distance leaves
  float shadowTexel = 0;                 // metres

  /// The distance up to which the air is clear.
  float ClearDistance() const { return std::min(fog.x, fog.z); }

 private:
  void Aim();
  void SetFog();
  void SetLayerRules();
  void FindHorizon();
  const Light* SetDaylight();
  void FitShadows();
  void PickLamps();
};

/// A colour as an amount of light.
inline Vec3 AsLight(Color color, float factor) {
  return Vec3(Square(color.r), Square(color.g), Square(color.b)) * factor;
}

}  // namespace cs
