#include "game/core/effects/billboards.h"

#include "engine/render/camera.h"
#include "game/core/helpers/param_2_point.h"

namespace cs {

void BillboardLook::OnFrame() {
  if (const Ref<Camera> camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}

void BillBoardY::OnFrame() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  Param2Point my2Point;
  my2Point.calculParam(camera->Object().Position(), Object().Position(), camera->Object().EulerAngles().y);
  Vec3 angles = Object().EulerAngles();
  // Only the yaw changes; pitch and roll stay as they were.
  angles.y = -my2Point.angleXZ - OffsetY;
  Object().SetEulerAngles(angles);
}

void BillboardOne::Show(State state) {
  // Asking for the current state again touches neither object; Nothing hides both.
  if (std::exchange(currentState, state) == state) return;
  theMesh->SetActive(state == State::Mesh);
  theBB->SetActive(state == State::Billboard);
}

}  // namespace cs
