/*
 * Turns the tracked finger into the readings of the rockers, lever and joystick. TouchControl sets
 * the status and calls Follow for each touch, while Recenter answers a reset. The StartMe methods
 * work out the centres and sizes that Follow and the drawing rectangles depend on, so they must
 * run first.
 */
#include "game/core/player/pads/gui_pad.h"

#include "engine/scene/clock.h"
#include "game/core/helpers/utils.h"

namespace cs {
namespace {

// In full deflections a second.
constexpr float kRockerRamp = 2.2f, kRockerReturn = 8;
constexpr float kLeverSpeed = 3;

constexpr float kReverseShare = 0.35f;  // of the vertical rocker's height
constexpr float kKnobShare = 0.25f;     // of the joystick's size

}  // namespace

void GuiPad::StartMe() {
  TouchControl::StartMe();
  guiCenter = touchZone.Center();
  touchZoneWDiv2 = touchZone.width / 2;
  touchZoneHDiv2 = touchZone.height / 2;
}

// With a centre at 100 and a half width of 50, a finger at 125 gives 0.5 and one at 180 is held at
// 1. Without Normalize the pixels pass through unclamped.
void GuiPad::Follow(Vec2 finger) {
  const Vec2 half{touchZoneWDiv2, touchZoneHDiv2};
  position = Normalize ? glm::clamp((finger - guiCenter) / half, -1.f, 1.f) : finger;
}

// Changing sides restarts from 0 instead of unwinding. From 0.8, a finger on the left with a frame
// of 0.1 s gives -0.22.
void GuiPadHorizontale::Follow(Vec2 finger) {
  targetPosition.x = finger.x > touchZone.Center().x ? 1.f : -1.f;
  const bool isReversing = position.x != 0 && Sign(position.x) != targetPosition.x;
  position.x = MoveTowards(isReversing ? 0 : position.x, targetPosition.x, kRockerRamp * Clock::Delta());
}

// Springs back only after a reset has set touchNone. Recenter clears just the target, so x glides
// home, taking 0.125 s from full deflection.
void GuiPadHorizontale::OnFrame() {
  if (status == Config::touchNone) position.x = MoveTowards(position.x, 0, kRockerReturn * Clock::Delta());
}

void GuiPadVertical::StartMe() {
  TouchControl::StartMe();
  PositionY0 = touchZone.y + kReverseShare * touchZone.height;
}

void GuiPadThrotle::StartMe() {
  TouchControl::StartMe();
  // Has to follow the base call, which sets the zone from the picture.
  touchZone = VirtualTouchRect;
  PlaceLever();
}

// With the zero line at 100 and a travel of 200, a finger at 150 aims for 0.25. Below the line the
// last target stays.
void GuiPadThrotle::Follow(Vec2 finger) {
  if (status != Config::touchUp) PlaceLever();
  if (finger.y >= PositionY0) targetPosition.y = Clamp01((finger.y - PositionY0) / SizeYTop);
  position.y = Utils::SmoothFollow(position.y, targetPosition.y, kLeverSpeed * Clock::Delta());
}

// Both values are set, or the next Follow would pull the lever back towards the old target.
void GuiPadThrotle::ThrottleCmdSet(float y) {
  position.y = targetPosition.y = y;
  PlaceLever();
}

void GuiPadThrotle::PlaceLever() {
  mobilePadHeight = MobilePadRect.height;
  mobilePadHeightDIV2 = mobilePadHeight / 2;
  const float travel = position.y >= 0 ? SizeYTop * position.y : -SizeYBot / 2;
  MobilePadRect.y = PositionY0 + travel - mobilePadHeightDIV2;
  mobilePadYcenter = MobilePadRect.y + mobilePadHeightDIV2;
}

void GuiPadXY::StartMe(float size) {
  TouchControl::StartMe();
  guiCenter = cercleMobilePad = touchZone.Center();
  cercleMobilePadRayon = touchZone.height / 2;
  mobilePadWidth = MobilePadRect.width = MobilePadRect.height = kKnobShare * size;
  mobilePadWidthDIV2 = mobilePadWidth / 2;
  mobilePadXcenter = guiCenter.x - mobilePadWidthDIV2;
  mobilePadYcenter = guiCenter.y - mobilePadWidthDIV2;
  PlaceKnob(guiCenter);
}

// On release only the knob goes home; the reading waits for Recenter. The circle limits the knob
// alone, so the reading can still reach 1 on both axes. With a radius of 25, an offset of (30, 40)
// puts the knob at (15, 20).
void GuiPadXY::Follow(Vec2 finger) {
  position = targetPosition = Deflection(finger);
  if (status == Config::touchUp) {
    PlaceKnob(guiCenter);
  } else if (isCircle) {
    const Vec2 offset = finger - cercleMobilePad;
    PlaceKnob(cercleMobilePad + Normalized(offset) * std::min(Length(offset), cercleMobilePadRayon));
  } else {
    PlaceKnob(glm::clamp(finger, touchZone.Min(), touchZone.Max()));
  }
}

void GuiPadXY::Recenter() {
  position = targetPosition = {};
  PlaceKnob(guiCenter);
}

void GuiPadXY::PlaceKnob(Vec2 center) {
  MobilePadRect.x = center.x - mobilePadWidthDIV2;
  MobilePadRect.y = center.y - mobilePadWidthDIV2;
}

}  // namespace cs
