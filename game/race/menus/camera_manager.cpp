/*
 * Steers an orbit camera through three transforms: this object follows the target and turns
 * sideways, `pivot` tilts, and `camTrans`, the camera's parent, slides along z to zoom. Init finds
 * the last two from the main camera and must run first; until activeState is set, OnLateFrame does
 * nothing. After that each late frame moves, rotates unless held, and then zooms, with limits and
 * goals taken from the active state, which ChangeState swaps by id.
 */
#include "game/race/menus/camera_manager.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"

namespace cs {
namespace {

constexpr float kFullTurn = 360;
constexpr float kZoomSpeed = 50;  // units a second
constexpr float kFovSpeed = 5;    // degrees a second
constexpr float kSmallestFov = 1, kFallbackFov = 2;
constexpr float kProbeLength = 1;
constexpr int kProbeSteps = 4;
constexpr float kCollisionPullIn = 1.5f;

}  // namespace

void CameraManager::Init() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) {
    Log::Error("You Dont have any Camera taged as MainCamera");
    return;
  }
  camTrans = camera->Object().Parent();
  pivot = camTrans->Parent();
  CreateDefualtState();
  if (lockCursor) {
    Platform::Requested().lockCursor = true;
    Platform::Requested().hideCursor = true;
  }
}

void CameraManager::CreateDefualtState() {
  defualtState = {.id = "Defualt",
                  .minAngle = -3,
                  .maxAngle = 60,
                  .pivotPosition = pivot->LocalPosition(),
                  .CameraZ = camTrans->LocalPosition().z,
                  .cameraFov = Camera::Main()->fieldOfView};
  activeState = &defualtState;
  if (defualtStateNormal) {
    // A copy becomes the active state, so pinch zoom alters the copy's CameraZ and defualtState
    // keeps the scene's own values.
    CameraState normal = defualtState;
    normal.id = "Normal";
    cameraStates.push_back(normal);
    // Taken after the push, because growing the vector can move its elements. Any later addition
    // to cameraStates would need activeState looked up again.
    activeState = &cameraStates.back();
  }
  activeStateID = activeState->id;
}

void CameraManager::OnLateFrame() {
  if (!activeState) return;
  if (target) targetPosition = target->Position() + targetPositionOffset;
  CameraFollow();
  if (!holdCam) HanldeRotation();
  FixedPositions();
}

void CameraManager::CameraFollow() {
  Object().SetPosition(MoveTowards(Object().Position(), targetPosition, moveSpeed * Clock::Delta()));
}

void CameraManager::HanfleOffsets() {
  offsetX = MoveTowards(offsetX, 0, Clock::Delta());
  offsetY = MoveTowards(offsetY, 0, Clock::Delta());
}

void CameraManager::HanldeRotation() {
  HanfleOffsets();
  y = Input::Axis("Mouse Y") + offsetY;
  x = Input::Axis("Mouse X") + offsetX;
  const std::vector<Touch>& touches = Input::Touches();
  // A single moving finger replaces the axes and the offsets; two fingers are left for the pinch
  // in FixedPositions.
  if (Platform::IsAndroid() && touches.size() == 1 && touches[0].phase == Touch::Phase::Moved) {
    x = touches[0].delta.x;
    y = touches[0].delta.y;
  }
  const float speed = isController ? turnSpeedController : turnSpeed;
  const float seconds = Clock::Delta();
  if (turnSmoothing > 0) {
    smoothX = SmoothDamp(smoothX, x, smoothXvelocity, seconds, seconds);
    smoothY = SmoothDamp(smoothY, y, smoothYvelocity, seconds, seconds);
  } else {
    smoothX = x;
    smoothY = y;
  }
  lookAngle += speed * smoothX;
  if (lookAngle > kFullTurn || lookAngle < -kFullTurn) lookAngle = 0;
  Object().SetRotation(Euler(0, lookAngle, 0));
  // At the default limits of -3 and 60, a tilt of 58 and an input step of -5 give 63, held at 60.
  tiltAngle = Clamp(tiltAngle - speed * smoothY, activeState->minAngle, activeState->maxAngle);
  pivot->SetLocalRotation(Euler(tiltAngle, 0, 0));
}

void CameraManager::FixedPositions() {
  const float seconds = Clock::Delta();
  const float wantedZ = activeState->useDefualtCameraZ ? defualtState.CameraZ : activeState->CameraZ;

  const std::vector<Touch>& touches = Input::Touches();
  if (touches.size() >= 2) {
    const Touch& first = touches[0];
    const Touch& second = touches[1];
    const float distance = Length(first.position - second.position);
    if (first.phase == Touch::Phase::Began || second.phase == Touch::Phase::Began) {
      // A new touch only sets the base distance, so the zoom does not jump by the gap from an
      // earlier pinch.
      previusPinchDistance = distance;
    } else if (first.phase == Touch::Phase::Moved || second.phase == Touch::Phase::Moved) {
      // Fingers moving from 100 to 120 apart in a 0.02 s frame add 0.4 to CameraZ, towards
      // kNearestZ.
      activeState->CameraZ -= (previusPinchDistance - distance) * seconds;
      previusPinchDistance = distance;
    }
  }
  activeState->CameraZ = Clamp(activeState->CameraZ, kFarthestZ, kNearestZ);

  Vec3 local = camTrans->LocalPosition();
  local.z = MoveTowards(local.z, wantedZ, kZoomSpeed * seconds);
  camTrans->SetLocalPosition(local);

  float wantedFov = activeState->useDeafualtFov ? defualtState.cameraFov : activeState->cameraFov;
  // A state whose field of view is below 1, zero included, falls back to 2 degrees.
  if (wantedFov < kSmallestFov) wantedFov = kFallbackFov;
  Camera& camera = *Camera::Main();
  camera.fieldOfView = MoveTowards(camera.fieldOfView, wantedFov, kFovSpeed * seconds);
}

// Writes actualZ only on a hit, so the caller sets it beforehand. A direct hit 3 units back gives
// -2; failing that, short rays go sideways, up and down from five points along the line, which for
// a length of 4 lie at 0, 1, 2, 3 and 4.
void CameraManager::CameraCollision(float targetZ, float& actualZ) const {
  const float length = std::abs(targetZ);
  const Vec3 origin = pivot->Position();
  const Vec3 back = -pivot->Forward();
  if (const auto hit = Physics::Raycast({origin, back}, length, ignoreLayers)) {
    actualZ = -Length(hit->point - origin) / kCollisionPullIn;
    return;
  }
  for (int step = 0; step <= kProbeSteps; ++step) {
    const Vec3 point = origin + back * (float(step) * length / kProbeSteps);
    for (const Vec3& direction : {camTrans->Right(), -camTrans->Right(), camTrans->Up(), -camTrans->Up()}) {
      if (Physics::Raycast({point, direction}, kProbeLength, ignoreLayers)) {
        actualZ = -Length(point - origin) / kCollisionPullIn;
        return;
      }
    }
  }
}

void CameraManager::ChangeState(std::string_view id) {
  if (activeState && activeState->id == id) return;
  if (CameraState* state = GetState(id)) {
    activeState = state;
    activeStateID = state->id;
  } else {
    Log::Warning("No State Found");
  }
}

// Gives null for an unknown id and the first match for duplicates; the pointer leads into
// cameraStates, so edits through it last.
CameraManager::CameraState* CameraManager::GetState(std::string_view id) {
  for (CameraState& state : cameraStates) {
    if (state.id == id) return &state;
  }
  return nullptr;
}

}  // namespace cs
