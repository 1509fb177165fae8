/*
 * Rotates objects by speed times frame time. Some classes add a turn to the current rotation,
 * while the mill wheel and the helicopter rotors keep their own angle and write it out whole.
 */
#include "game/core/effects/spinners.h"

#include "engine/input/input.h"

namespace cs {
namespace {

constexpr float kMillSpeed = 50;
constexpr float kIdleTurntableSpeed = 15;

// Wrapping at 360 keeps the angle small however long the object spins.
void Advance(float& degrees, float speed) { degrees = Repeat(degrees + speed * Clock::Delta(), 360); }

}  // namespace

void TurnAbout(SceneObject& object, Vec3 axis, float speed) {
  // The step is multiplied on the right, so `axis` is read in the object's own, already turned
  // frame.
  object.SetLocalRotation(object.LocalRotation() * AngleAxis(speed * Clock::Delta(), axis));
}

void Muehlenrad::OnFrame() {
  Advance(zrot, kMillSpeed);
  Object().SetLocalEulerAngles({0, 0, zrot});
}

void RotateYMenu::OnFrame() {
  if (thisTransform) thisTransform->Rotate(rotation * Clock::Delta());
}

void RotateYMenu::SetCarActive(int i) {
  // Any other index leaves the present car turning.
  if (i >= 0 && i <= 2) thisTransform = i == 0 ? Car1 : i == 1 ? Car2 : Car3;
}

void RotateObjectAround::OnFrame() {
  const float idleTurn = kIdleTurntableSpeed * Clock::Delta();
  if (Input::WasPointerPressed()) ButtonDown = true;
  // Checked after the press, so a click that starts and ends within one frame leaves ButtonDown
  // false.
  if (Input::WasPointerReleased()) {
    ButtonDown = false;
    Object().Rotate(kUp * -idleTurn);
  }
  const float turn = ButtonDown ? Input::Axis("Mouse X") * SensitivityX : idleTurn;
  Object().Rotate(kUp * -turn);
}

void RotateHeliMenu::OnFirstFrame() {
  OriginalRotate1 = transform1->LocalEulerAngles();
  OriginalRotate2 = transform2->LocalEulerAngles();
  rotateDegree1 = OriginalRotate1.y;
  rotateDegree3 = OriginalRotate3.y;
}

void RotateHeliMenu::OnFrame() {
  Advance(rotateDegree1, RotarSpeed1 * CoefPale1);
  Advance(rotateDegree2, RotarSpeed2 * CoefPale2);
  Advance(rotateDegree3, RotarSpeed1 * CoefPale1);
  transform1->SetLocalEulerAngles({OriginalRotate1.x, rotateDegree1, OriginalRotate1.z});
  // The tail rotor spins backwards about z, and its other two angles stay as recorded on the first
  // frame.
  transform2->SetLocalEulerAngles({OriginalRotate2.x, OriginalRotate2.y, -rotateDegree2});
  if (transform3) transform3->SetLocalEulerAngles({OriginalRotate3.x, rotateDegree3, OriginalRotate3.z});
}

}  // namespace cs
