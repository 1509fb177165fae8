/*
 * Turns a finger's circling of the wheel picture into a steering axis. Pointer events only record
 * the touch; OnFrame then adds the change in its angle to the wheel's, or lets a released wheel
 * run back to centre, and derives both the picture's rotation and the input from the result.
 */
#include "game/vehicle/input/ui_steering_wheel_controller.h"

namespace cs {

void Quorv1_UISteeringWheelController::OnCreate() { steeringWheelTexture = Get<UiImage>(); }

void Quorv1_UISteeringWheelController::OnFrame() {
  if (!QuorvSettings().useSteeringWheelForSteering) return;
  if (!steeringWheelRect && steeringWheelTexture) Initialise();
  if (!steeringWheelRect || !steeringWheelCanvasGroup) {
    Object().SetActive(false);
    return;
  }

  if (steeringWheelPressed) {
    FollowTouch();
  } else {
    // At the default 20 degrees a frame, a wheel at its full 270 is centred after 14 frames.
    steeringWheelAngle = MoveTowards(steeringWheelAngle, 0, steeringWheelResetPosSpeed);
  }
  // Negated because positive rotation about z is counter-clockwise on screen.
  Object().SetLocalEulerAngles({0, 0, -steeringWheelAngle});
  // Rounds to hundredths: 100 of 270 degrees gives 0.37.
  input = float(RoundToInt(steeringWheelAngle / steeringWheelMaximumsteerAngle * 100)) / 100;
}

void Quorv1_UISteeringWheelController::OnDisable() {
  steeringWheelPressed = false;
  input = 0;
}

void Quorv1_UISteeringWheelController::Initialise() {
  steeringWheelRect = Get<UiRect>();
  steeringWheelCanvasGroup = Get<UiGroup>();
  UiPointerEvents& eventTrigger = *Get<UiPointerEvents>();
  eventTrigger.onDown.Add(*this, &Quorv1_UISteeringWheelController::Grab);
  eventTrigger.onDrag.Add(*this, [this](const PointerEvent& pointer) { steeringWheelTouchPos = pointer.position; });
  eventTrigger.onUp.Add(*this, [this](const PointerEvent&) { steeringWheelPressed = false; });
}

void Quorv1_UISteeringWheelController::Grab(const PointerEvent& pointer) {
  steeringWheelPressed = true;
  steeringWheelCenter = steeringWheelRect->ScreenPosition();
  steeringWheelTouchPos = pointer.position;
  // Starting from the angle of the grab makes the first change zero, so the wheel does not jump to
  // the finger.
  steeringWheelTempAngle = TouchAngle();
}

void Quorv1_UISteeringWheelController::FollowTouch() {
  const float steeringWheelNewAngle = TouchAngle();
  if (Distance(steeringWheelTouchPos, steeringWheelCenter) > steeringWheelCenterDeadZoneRadius) {
    // TouchAngle has no sign, so the side supplies it. Moving clockwise from 30 to 40 degrees on
    // the right adds 10, and from 40 to 30 on the left adds 10 as well.
    const float side = steeringWheelTouchPos.x > steeringWheelCenter.x ? 1 : -1;
    steeringWheelAngle += side * (steeringWheelNewAngle - steeringWheelTempAngle);
  }
  steeringWheelAngle = Clamp(steeringWheelAngle, -steeringWheelMaximumsteerAngle, steeringWheelMaximumsteerAngle);
  // Updated inside the dead zone too, so that leaving it does not add the whole angle crossed
  // there in one step.
  steeringWheelTempAngle = steeringWheelNewAngle;
}

/// Degrees from the top of the wheel, 0..180 on either side.
float Quorv1_UISteeringWheelController::TouchAngle() const {
  return AngleBetween(Vec2(0, 1), steeringWheelTouchPos - steeringWheelCenter);
}

}  // namespace cs
