#pragma once

#include "engine/ui/controls.h"
#include "game/vehicle/settings.h"

namespace cs {

/// The on-screen steering wheel. Its object carries the picture, a UiGroup and the UiPointerEvents.
class Quorv1_UISteeringWheelController : public Component, private ReadsVehicleSettings {
 public:
  float steeringWheelMaximumsteerAngle = 270;   // degrees each way
  float steeringWheelResetPosSpeed = 20;        // degrees a frame
  float steeringWheelCenterDeadZoneRadius = 5;  // pixels

  float steeringWheelAngle = 0;  // degrees, clockwise
  float input = 0;               // -1..1

  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;

  bool isSteeringWheelPressed() const { return steeringWheelPressed; }

 private:
  void Initialise();
  void Grab(const PointerEvent& pointer);
  void FollowTouch();
  float TouchAngle() const;

  Ref<UiImage> steeringWheelTexture;
  Ref<UiRect> steeringWheelRect;
  Ref<UiGroup> steeringWheelCanvasGroup;
  bool steeringWheelPressed = false;
  Vec2 steeringWheelCenter, steeringWheelTouchPos;
  float steeringWheelTempAngle = 0;  // of the touch in the last frame
};

}  // namespace cs
