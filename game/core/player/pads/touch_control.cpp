/*
 * Ties each on-screen control to one finger: a touch beginning in the zone is adopted by its id
 * and then followed even outside it, while other touches are ignored.
 */
#include "game/core/player/pads/touch_control.h"

namespace cs {

void TouchControl::StartMe() {
  touchZone = myGui;
  isActive = true;
}

void TouchControl::UpdateMe(const Touch& touch) {
  if (!isActive) return;
  // A second finger landing in the zone takes over from the first.
  if (touch.phase == Touch::Phase::Began && touchZone.Contains(touch.position)) {
    status = Config::touchDown;
    lastFingerId = touch.id;
  } else if (touch.id == lastFingerId) {
    const bool isHeld = touch.phase == Touch::Phase::Moved || touch.phase == Touch::Phase::Stationary;
    status = isHeld ? Config::touchMove : Config::touchUp;
  } else {
    return;
  }
  Follow(touch.position);
}

void TouchControl::setActive(bool active) {
  isActive = active;
  if (!active) ResetPad();
}

void TouchControl::ResetPad() {
  status = Config::touchNone;
  lastFingerId = kNoFinger;
  Recenter();
}

Vec2 TouchControl::Deflection(Vec2 finger) const {
  return glm::clamp((finger - touchZone.Center()) / (touchZone.Size() / 2.f), -1.f, 1.f);
}

}  // namespace cs
