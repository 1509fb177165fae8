#pragma once

#include "engine/ui/controls.h"
#include "game/vehicle/settings.h"

namespace cs {

/// An on-screen button read as an axis that rises while it is held and falls once it is let go.
class Quorv1_UIController : public UiControl, private ReadsVehicleSettings {
 public:
  float input = 0;  // 0..1
  bool pressing = false;

  void OnFrame() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent&) override { pressing = true; }
  void OnPointerUp(const PointerEvent&) override { pressing = false; }

  void OnPress(bool isPressed) { pressing = isPressed; }
  float sensitivity() const { return QuorvSettings().UIButtonSensitivity; }
  float gravity() const { return QuorvSettings().UIButtonGravity; }
};

}  // namespace cs
