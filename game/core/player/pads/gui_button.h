#pragma once

#include "game/core/player/pads/touch_control.h"

namespace cs {

/// A touch button that also tells which half was pressed.
class GuiButton : public TouchControl {
 public:
  bool left = false;
  bool up = false;  // the half nearer the zone's origin

  /// The object's position moves the zone, in shares of the screen.
  void StartMe() override;

 protected:
  void Follow(Vec2 finger) override;
};

/// A bare zone, for readers that test it themselves.
class GuiButtonRect : public TouchControl {
 public:
  Rect myRect;

  void StartMe() override;
  void UpdateMe(const Touch&) override {}
};

}  // namespace cs
