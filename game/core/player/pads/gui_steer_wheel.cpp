/*
 * Turns a finger circling the wheel into steering from -1 to 1 and draws the result. Follow adds
 * up the changes of angle between touches, and OnFrame unwinds the wheel once a reset has set
 * touchNone.
 */
#include "game/core/player/pads/gui_steer_wheel.h"

#include "engine/gui/gui.h"
#include "engine/platform/platform.h"
#include "engine/scene/clock.h"

namespace cs {
namespace {

constexpr float kHubShare = 0.1f;  // of the width: a finger this near the middle does not turn the wheel

}  // namespace

// Touches count y from the bottom and drawing from the top. On a screen 600 high, a zone at y 50
// with height 200 is drawn from 350, its middle at 450.
void GuiSteerWheel::StartMe() {
  TouchControl::StartMe();
  guiCenter = touchZone.Center();
  wheelCenter = {guiCenter.x, float(Screen::Height()) - touchZone.y - touchZone.height / 2};
  wheelPosition = touchZone;
  wheelPosition.y = float(Screen::Height()) - touchZone.Max().y;
  wheelAngle = 0;
}

void GuiSteerWheel::Follow(Vec2 finger) {
  const Vec2 offset = finger - guiCenter;
  const float angle = AngleBetween(Vec2(0, 1), offset);
  if (status == Config::touchMove && Length(offset) > kHubShare * touchZone.width) {
    // Clockwise, the angle from straight up grows on the right half and shrinks on the left, hence
    // the swapped terms.
    const float turn = offset.x > 0 ? angle - wheelTempAngle : wheelTempAngle - angle;
    wheelAngle = Clamp(wheelAngle + turn, -maximumAngle, maximumAngle);
  }
  // Stored even on first contact and near the hub, so the next move adds only its own change.
  wheelTempAngle = angle;
  position = wheelAngle / maximumAngle;
}

void GuiSteerWheel::OnFrame() {
  if (status == Config::touchNone) wheelAngle = MoveTowards(wheelAngle, 0, wheelFreeSpeed * Clock::Delta());
}

void GuiSteerWheel::OnGui() {
  Gui::Rotate(wheelAngle, wheelCenter);
  Gui::SetColor(colorAlpha);
  Gui::DrawTexture(wheelPosition, wheelTexture);
}

}  // namespace cs
