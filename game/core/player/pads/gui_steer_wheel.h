#pragma once

#include "engine/render/texture.h"
#include "game/core/player/pads/touch_control.h"

namespace cs {

/// A steering wheel in the immediate-mode GUI.
class GuiSteerWheel : public TouchControl {
 public:
  float maximumAngle = 200;    // degrees each way
  float wheelFreeSpeed = 800;  // degrees a second, back to the middle
  TexturePtr wheelTexture;
  Color colorAlpha = kWhite.WithAlpha(220 / 255.f);

  float wheelAngle = 0;
  float position = 0;  // -1..1
  Vec2 guiCenter{};    // the zone's middle, from the bottom left
  Vec2 wheelCenter{};  // the same, from the top left

  void OnFrame() override;
  void OnGui() override;
  void StartMe() override;

 protected:
  void Follow(Vec2 finger) override;
  void Recenter() override { position = 0; }

 private:
  Rect wheelPosition;  // from the top left
  float wheelTempAngle = 0;
};

}  // namespace cs
