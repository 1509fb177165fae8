#pragma once

#include "engine/input/input.h"
#include "engine/math/shapes.h"
#include "engine/scene/component.h"
#include "game/core/config.h"

namespace cs {

/// What the on-screen pads share: a zone, and the one finger that began in it. Pixels count from the bottom left.
class TouchControl : public Component {
 public:
  static constexpr int kNoFinger = -1;

  Rect myGui;  // where content has put the control's picture

  Rect touchZone;
  bool isActive = false;
  int status = Config::touchNone;
  int lastFingerId = kNoFinger;

  /// Takes the zone from the picture and starts listening.
  virtual void StartMe();
  virtual void UpdateMe(const Touch& touch);
  /// Switching off also resets.
  void setActive(bool active);
  void ResetPad();
  void ResetButton() { ResetPad(); }

 protected:
  /// A touch of the tracked finger, with `status` already set.
  virtual void Follow(Vec2 /*finger*/) {}
  virtual void Recenter() {}
  /// The finger's offset from the zone's centre, in -1..1 each way.
  Vec2 Deflection(Vec2 finger) const;
};

}  // namespace cs
