/*
 * Turns the showcase object a fixed step each frame while the first touch is off its starting
 * point, then tweens it to the remembered pose on release.
 */
#include "game/frontend/race_kit/showcase.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"

namespace cs {
namespace {

constexpr float kTurnShare = 0.25f;

}  // namespace

void RotateTowardObjects::OnFrame() {
  const std::vector<Touch>& touches = Input::Touches();
  if (!isStart || touches.empty()) return;
  const Touch& touch = touches[0];
  if (touch.phase == Touch::Phase::Began) oldPosition = newPosition = touch.position;
  if (touch.phase == Touch::Phase::Moved) newPosition = touch.position;
  if (touch.phase == Touch::Phase::Ended) {
    RotateAccording(n);
    return;
  }
  // Measured from where the touch began, not from the last frame, so a finger held still off that
  // point keeps turning it. From x 100 to 130, moved is -30 and each frame turns by 0.25 × 2 = 0.5
  // degrees.
  const float moved = oldPosition.x - newPosition.x;
  if (moved < 0) RotateRight();
  if (moved > 0) RotateLeft();
}

void RotateTowardObjects::RotateAccording(int i) {
  n = i;
  if (i < 0 || i >= int(posesForCar.size()) || !posesForCar[i].pos) return;
  TweenRotation(Object(), posesForCar[i].pos->Rotation(), rotationSpeed);
}

void RotateTowardObjects::RotateRight() {
  Object().SetRotation(Euler(0, -kTurnShare * keepRotateSpeed, 0) * Object().Rotation());
}
void RotateTowardObjects::RotateLeft() {
  Object().SetRotation(Euler(0, kTurnShare * keepRotateSpeed, 0) * Object().Rotation());
}

void SelectedCustomization::SelectImage(int i) {
  for (int image = 0; image < int(ImagesSelected.size()); ++image) ImagesSelected[image]->SetActive(image == i);
}

}  // namespace cs
