#pragma once

#include "engine/render/camera.h"

namespace cs {

/// Scrolls the main texture of one of its renderer's materials.
class Red_UVScroller : public Component {
 public:
  int targetMaterialSlot = 0;
  float speedX = 0, speedY = 0.5f;  // repeats a second

  void OnEnable() override;
  void OnFrame() override;

 protected:
  virtual void Scroll(Material& material, Vec2 offset) const;

 private:
  void Show() const;

  float timeWentX = 0, timeWentY = 0;
};

/// Scrolls the two textures that bend what is seen through a material.
class Red_UVScroller_refr : public Red_UVScroller {
 private:
  void Scroll(Material& material, Vec2 offset) const override;
};

/// Sways a lake's texture.
class TextureAnimatorLac : public Component {
 public:
  Vec2 Speed{};  // radians a second
  Vec2 Amplitude{};
  int frameSkip = 0;  // works in one frame of so many

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Vec2 curCount{};
  int frameCounter = 0;
};

/// Makes the meshes below it appear over a second.
class DisolveMaterial : public Component {
 public:
  void OnFirstFrame() override { Start(Appear()); }

 private:
  Routine Appear();
};

/// A colour fringe.
class ChromaticAbriation : public ImageEffect {
 public:
  float intensity = 0;

  bool Prepare() override;
};

/// A fog drawn through its material, which takes `intensity` as its threshold.
class VerticalFog : public ImageEffect {
 public:
  float intensity = 0;

  bool Prepare() override;
};

class MultiColorFog : public ImageEffect {
 public:
  float intensity = 0;  // not used
};

}  // namespace cs
