#pragma once

#include "engine/scene/component.h"

namespace cs {

/// An orbit rig for a showroom: the root follows a target and turns by drag or mouse, its pivot tilts within the
/// state's limits, and the main camera below sits at a distance that a pinch changes. The scene builds
/// root > pivot > camTrans > main camera.
class CameraManager : public Component {
 public:
  struct CameraState {
    std::string id;
    float minAngle = -3, maxAngle = 60;  // tilt, degrees
    bool useDefualtPosition = false;
    Vec3 pivotPosition{};
    bool useDefualtCameraZ = false;
    float CameraZ = -5;  // negative is behind the pivot
    bool useDeafualtFov = false;
    float cameraFov = 60;  // degrees
  };
  static constexpr float kNearestZ = -3.5f, kFarthestZ = -7;

  bool holdCam = false;  // no turning while set
  bool defualtStateNormal = false;
  Ref<SceneObject> target;
  float moveSpeed = 5;  // units a second
  float turnSpeed = 1.5f;
  float turnSpeedController = 5.5f;  // in place of turnSpeed while isController
  float turnSmoothing = 0.1f;        // above 0 smooths
  bool isController = false;
  LayerMask ignoreLayers = kAllLayers;  // what the collision probe hits
  bool lockCursor = false;
  Vec3 targetPositionOffset{};
  std::vector<CameraState> cameraStates;

  static Ref<CameraManager> Instance() { return _instance; }

  void OnCreate() override { _instance = this; }
  void OnFirstFrame() override { Init(); }
  void OnLateFrame() override;

  void ChangeState(std::string_view id);

 private:
  void Init();
  void CreateDefualtState();
  void CameraFollow();
  void HanldeRotation();
  void HanfleOffsets();
  void FixedPositions();
  /// Brings the camera in where something lies between it and the pivot.
  void CameraCollision(float targetZ, float& actualZ) const;
  CameraState* GetState(std::string_view id);

  static inline Ref<CameraManager> _instance;
  std::string activeStateID;
  Vec3 targetPosition{};
  float x = 0, y = 0;
  float lookAngle = 0, tiltAngle = 0;
  float offsetX = 0, offsetY = 0;
  float smoothX = 0, smoothY = 0, smoothXvelocity = 0, smoothYvelocity = 0;
  float previusPinchDistance = 0;  // pixels
  Ref<SceneObject> pivot, camTrans;
  CameraState* activeState = nullptr;
  CameraState defualtState;
};

}  // namespace cs
