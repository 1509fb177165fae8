#pragma once

#include "engine/render/texture.h"
#include "game/core/player/pads/touch_control.h"

namespace cs {

/// Reports where the finger is.
class GuiPad : public TouchControl {
 public:
  bool Normalize = false;  // -1..1 in place of pixels
  Vec2 position{};
  Vec2 guiCenter{};
  float touchZoneHDiv2 = 0, touchZoneWDiv2 = 0;

  void StartMe() override;

 protected:
  void Follow(Vec2 finger) override;
  void Recenter() override { position = {}; }
};

/// A left-right rocker whose x ramps to -1 or 1, and springs back.
class GuiPadHorizontale : public TouchControl {
 public:
  Vec2 position{}, targetPosition{};

  void OnFrame() override;

 protected:
  void Follow(Vec2 finger) override;
  void Recenter() override { targetPosition = {}; }
};

/// An up-down rocker whose y is -1 or 1.
class GuiPadVertical : public TouchControl {
 public:
  Vec2 position{};
  float PositionY0 = 0;  // the line between the two

  void StartMe() override;

 protected:
  void Follow(Vec2 finger) override { position.y = finger.y >= PositionY0 ? 1.f : -1.f; }
  void Recenter() override { position = {}; }
};

/// A throttle lever whose y, 0..1, stays where it was left.
class GuiPadThrotle : public TouchControl {
 public:
  Rect VirtualTouchRect;
  Rect MobilePadRect;                // the lever
  float PositionY0 = 0;              // the lever's zero
  float SizeYTop = 1, SizeYBot = 0;  // its travel above and below
  TexturePtr guiMobilePad;           // the lever's picture
  TexturePtr PadGround, PadFly;      // the slot's, on the ground and in flight

  Vec2 position{}, targetPosition{};
  float mobilePadHeight = 0, mobilePadHeightDIV2 = 0;  // of the lever, taken from its rectangle
  float mobilePadYcenter = 0;                          // the lever's middle

  void StartMe() override;
  void ThrottleCmdSet(float y);
  void ThrottleCmdSwitch(bool /*ground*/) {}

 protected:
  void Follow(Vec2 finger) override;

 private:
  void PlaceLever();
};

/// A joystick.
class GuiPadXY : public TouchControl {
 public:
  bool isCircle = true;                    // the knob stays within a circle, else within the zone
  TexturePtr guiMobilePad, guiMobileTige;  // the knob's picture, and its stem's

  Vec2 position{}, targetPosition{};
  Rect MobilePadRect;  // the knob
  Vec2 guiCenter{};    // of the zone
  float mobilePadWidth = 0, mobilePadWidthDIV2 = 0;
  float mobilePadXcenter = 0, mobilePadYcenter = 0;  // the knob's corner at rest
  Vec2 cercleMobilePad{};                            // the circle it keeps within
  float cercleMobilePadRayon = 0;

  using TouchControl::StartMe;
  void StartMe(float size);

 protected:
  void Follow(Vec2 finger) override;
  void Recenter() override;

 private:
  void PlaceKnob(Vec2 center);
};

}  // namespace cs
