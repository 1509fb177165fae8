/*
 * Sets up touch buttons: one shifts its zone by the object's position and notes the half pressed,
 * the other takes its zone from myRect.
 */
#include "game/core/player/pads/gui_button.h"

#include "engine/platform/platform.h"

namespace cs {

void GuiButton::StartMe() {
  TouchControl::StartMe();
  const Vec3 shift = Object().Position();
  touchZone.x += shift.x * float(Screen::Width());
  touchZone.y += shift.y * float(Screen::Height());
}

// Only the first contact picks the half; sliding across the middle changes nothing.
void GuiButton::Follow(Vec2 finger) {
  if (status != Config::touchDown) return;
  left = finger.x < touchZone.Center().x;
  up = finger.y < touchZone.Center().y;
}

void GuiButtonRect::StartMe() {
  TouchControl::StartMe();
  touchZone = myRect;
}

}  // namespace cs
