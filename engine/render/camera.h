#pragma once

#include <array>
#include <optional>

#include "engine/render/listed.h"
#include "engine/render/material.h"

namespace cs {

/// Looks along its object's +Z. Cameras draw in rising `depth`, those with a target texture first.
class Camera : public Listed<Camera> {
 public:
  enum class Background { Sky, Color, Keep };

  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f, farClip = 800;
  bool orthographic = false;
  float orthographicSize = 5;      // half the height
  std::optional<Mat4> projection;  // replaces the one above
  bool invertCulling = false;      // for a mirroring projection
  Background background = Background::Sky;
  Color backgroundColor = kBlack;
  Rect viewport{0, 0, 1, 1};
  int depth = 0;
  TexturePtr target;
  LayerMask layers = kAllLayers;
  std::array<float, 32> layerCullDistances{};  // 0: up to the far clip
  bool showFlares = true;
  bool vertexLit = false;  // the cheap path: no shadow map, and scenery at lower detail

  /// The running camera on an object tagged "MainCamera".
  static Ref<Camera> Main();

  /// The viewport in pixels of the screen or the target.
  Rect PixelRect() const;
  Mat4 ProjectionMatrix() const;
  Ray RayThrough(Vec2 screenPoint) const;
  /// Pixels from the bottom left; z is the distance in front of the camera.
  Vec3 ToScreen(Vec3 worldPoint) const;
};

/// Draws the picture of the camera on its object through a material.
class ImageEffect : public Component {
 public:
  MaterialPtr material;

  /// Called before each draw, to set the material's values. False skips the pass, as for an effect at zero strength.
  virtual bool Prepare() { return true; }
};

}  // namespace cs
