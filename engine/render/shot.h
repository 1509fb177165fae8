#pragma once

#include "engine/render/lighting.h"
#include "engine/render/view.h"

namespace cs {

class Camera;

/// One camera's picture in the making: what it sees, and in what light. Matrices take points relative to the eye.
struct Shot {
  /// Texels across the part of the shadow map that a shot looks shadows up in.
  static constexpr int kShadowMapSide = 1536;
  /// Texels across the whole map. It holds what never moves over a wider square, anchored in the world, so that
  /// the view can move and turn for a while before that has to be drawn again.
  static constexpr int kKeptShadowMapSide = 3072;
  static constexpr int kMostLamps = 4;

  /// Where the shadow map lies in the world, and what it was drawn for. It outlives the shots that use it.
  struct ShadowAnchor {
    Vec3 toSun;
    Vec2 texel;   // metres
    Vec3 center;  // in the sun's frame, of the whole map
    std::array<View::LayerRule, 32> layers;
    LayerMask layerMask = 0;
    float range = 0;
    int sceneryChanges = -1;
  };

  /// Without an anchor, the shot takes one of its own, and so draws all of the map.
  explicit Shot(const Camera& camera, ShadowAnchor* anchor = nullptr);

  const Camera& camera;
  const Environment& environment = Environment::Current();
  View view;
  Mat4 toClip;
  Vec4 fog;  // for the haze and for the weather: the start, and one over the depth
  Vec3 toSun = kUp;
  Vec3 sunLight, skyLight, groundLight;  // squared, so that they add up as light does
  std::vector<Light*> lamps;             // the point and spot lights that count
  Mat4 toShadow;                         // the sun's clip space, over the whole map
  Mat4 toShadowMap;       // the coordinates of the part looked up in, its whole map's depth, and in w the strength that
                          // distance leaves
  Vec4 shadowWindow;      // from those coordinates to the whole map's: the scale, then the offset
  float shadowTexel = 0;  // metres

  /// The distance up to which the air is clear.
  float ClearDistance() const { return std::min(fog.x, fog.z); }

 private:
  void Aim();
  void SetFog();
  void SetLayerRules();
  void FindHorizon();
  const Light* SetDaylight();
  void FitShadows(ShadowAnchor& anchor);
  void PickLamps();
};

/// A colour as an amount of light.
inline Vec3 AsLight(Color color, float factor) {
  return Vec3(Square(color.r), Square(color.g), Square(color.b)) * factor;
}

}  // namespace cs
