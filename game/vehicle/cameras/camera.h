#pragma once

#include "game/vehicle/settings.h"

namespace cs {

class Body;
class Camera;
class Quorv1_CinematicCamera;
class Quorv1_FixedCamera;
class Quorv1_HoodCamera;
class Quorv1_WheelCamera;
struct PointerEvent;

/// The vehicle family's camera rig: it carries a camera on a pivot and follows a car in one of seven modes.
/// Distances are metres and angles degrees.
class Quorv1_Camera : public Component, private ReadsVehicleSettings {
 public:
  enum class CameraMode { TPS, FPS, WHEEL, FIXED, CINEMATIC, TOP, ORBIT };

  Ref<SceneObject> playerCar;  // once running, change it with SetPlayerCar
  Ref<SceneObject> pivot;      // the child that carries the camera and takes the jolts
  // Optional. The hood and wheel cameras are looked for on the car.
  Ref<Quorv1_FixedCamera> fixedCam;
  Ref<Quorv1_CinematicCamera> cinematicCam;

  // The mode, and those that take part in the cycle.
  CameraMode cameraMode = CameraMode::TPS;
  int cameraSwitchCount = 0;  // the place in the cycle; past its end, the next change gives TPS
  bool useHoodCameraMode = true, useWheelCameraMode = true, useFixedCameraMode = true;
  bool useCinematicCameraMode = false, useTopCameraMode = false, useOrbitCameraMode = false;

  // Chase.
  float TPSDistance = 6;  // also the orbit's radius
  float TPSHeight = 1.5f;
  float TPSHeightDamping = 5;    // a second
  float TPSRotationDamping = 3;  // a second; the chase sets it from the speed
  float TPSMinimumFOV = 50, TPSMaximumFOV = 60;
  float maximumTilt = 15;

  float hoodCameraFOV = 65;
  float wheelCameraFOV = 60;

  // From above.
  bool useOrthoForTopCamera = true;
  Vec3 topCameraAngle{45, 45, 0};
  float topCameraDistance = 100;
  float maximumZDistanceOffset = 10;  // the look-ahead at speed
  float minimumOrtSize = 10, maximumOrtSize = 20;

  // Orbit.
  float orbitCameraFOV = 50;
  bool useSmoothOrbit = false;
  bool useOnlyWhenHold = false;  // turns by drags only, not with the mouse
  float minOrbitY = -20, maxOrbitY = 80;
  float orbitXSpeed = 10, orbitYSpeed = 10;

  /// What the camera's field of view eases towards.
  float targetFieldOfView = 60;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnLateFrame() override;

  void SetPlayerCar(SceneObject& car);
  /// Takes hold of the target, or without one of the scene's first car, a player's for choice.
  void GetPlayerCar();
  /// Steps to the next mode of the cycle.
  void ChangeCamera();
  /// A mode whose camera is not there gives TPS.
  void ChangeCamera(CameraMode mode);
  void ResetCamera();
  void OnDrag(const PointerEvent& pointerData);
  void Collision(const cs::Collision& collision);

  /// What the cameras turn about and check their view against: the car's centre of mass.
  static Vec3 CenterOf(const SceneObject& car);

 private:
  bool IsInCycle(CameraMode mode) const;
  Ref<SceneObject> MountFor(CameraMode mode) const;
  void PrepareMode();

  // camera_modes.cpp
  void RunMode();
  void Chase();
  void PlaceBehind(float yaw, float height);
  void SettleJolt();
  void Top();
  void Orbit();
  void AimOrbit(float yaw, float pitch);

  Ref<Camera> cam;
  Ref<Body> playerRigid;
  Ref<Quorv1_HoodCamera> hoodCam;
  Ref<Quorv1_WheelCamera> wheelCam;
  float speed = 0;  // km/h along the car's nose

  float tiltAngle = 0;
  Vec3 collisionPos;
  Quat collisionRot;
  float index = 0;  // the phase of the zoom's shudder after a hit

  float distanceOffset = 0;
  Vec3 targetPosition, pastFollowerPosition, pastTargetPosition;

  float orbitX = 0, orbitY = 0, smoothedOrbitX = 0, smoothedOrbitY = 0;
  Vec3 orbitPosition;
  Quat orbitRotation;
};

}  // namespace cs
