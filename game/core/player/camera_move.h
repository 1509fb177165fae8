#pragma once

#include "engine/physics/physics.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "game/core/layers.h"

namespace cs {

/// The follow camera on "Main Camera": trails "Player", keeps clear of obstacles, and flies the missions' intros.
class CameraMove : public Component {
 public:
  enum ViewMode : int { kFollow, kInterior, kFree };

  float DistanceDefault = 9;  // metres
  float AngleDefault = 19;    // degrees of elevation
  float UpDefault = 3;        // the look-at point, above the vehicle
  float RightDefault = 0;
  float minAngle = -22;  // the lowest pitch that the player can drag to
  bool DynamicCam = true;
  float heightDamping = 0.1f;  // shares of the way, a physics step
  float rotationDamping = 0.13f;
  float dezoom = 2.5f;  // metres a second, backing out after an obstacle
  float radiusCam = 0.6f;
  LayerMask layerMask = MaskOf(Layer::World, Layer::MediumObject, Layer::LargeObject);
  LayerMask foliageMask = 0;  // triggers that block the view as well: leaves that nothing else meets
  float closestView = 0;      // metres: pulled in nearer, the camera rises over the vehicle instead; 0 never
  bool isFollowPitch = false;
  TexturePtr fadeTexture;

  Ref<SceneObject> target;
  float distance = 0;
  float currentHeight = 0;
  float currentRotationAngle = 0;
  Vec3 rotateView{};  // the player's own turn of the view, in degrees
  bool isRetourAngleNormal = true;
  bool isDecroching = false;
  int ModeAngle = kFollow;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnGui() override;

  /// Starts a fly-by from `pos`, looking at `view` and drifting along `Direction`.
  void DecrocheAndGo(Vec3 pos, Vec3 view, Vec3 Direction);
  void StopDecroche(bool fade);
  void setRotate(Vec3 rotate);
  void setResetView(bool reset) { isRetourAngleNormal = reset; }
  void SetAngle(float angleY);
  /// The follow distance, taken up at once: for a vehicle handed to the camera, not an obstacle to back out from.
  void SetDistance(float metres);
  void ChangeAngleCam(int mode);
  void SetFade();

  void cameraFree();
  void cameraFreeNewPos();
  void cameraInterieur();

 private:
  void FlyBy();
  void Follow();
  void SwingBack();
  void KeepClear(Vec3 normalCam);
  std::optional<RayHit> Obstacle(const Ray& sight) const;
  float Reach(const Ray& sight, float behind) const;
  Vec2 NeededTurn(Vec3 wanted, float lowReach, float behind) const;
  void CatchUp(float wantedHeight);
  Vec3 ViewDirection() const;
  void PlayZoomSounds(float fieldOfView);

  Vec3 backwardUp{};
  Vec3 targetPosition{};
  float currentDistance = 0;
  Vec2 turn{};  // degrees that the sight line rises over an obstacle close behind, and turns round it
  bool isRotation = true;
  Vec3 velocity{};
  Vec3 cameraFreePos{};
  bool playZoom = false, playDeZoom = false;
  Vec3 decrochePos{}, decrocheView{}, decrocheDir{};
  float distDecroching = 0;  // seconds
  float timeFade = 0;        // the fade's opacity is its sine
};

}  // namespace cs
