#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace cs {

class Quorv1_Camera;

/// A roadside camera mount that watches the rig's car go by, and moves on ahead when it loses sight of it.
class Quorv1_FixedCamera : public Component {
 public:
  float maxDistance = 50;  // metres
  float minimumFOV = 20, maximumFOV = 60;
  float updateInSeconds = 0.05f;  // between checks of the view
  bool canTrackNow = false;
  Ref<SceneObject> currentCar;

  void OnFirstFrame() override;
  void OnLateFrame() override;

  /// Starts on this car from a fresh spot.
  void Track(SceneObject& car);

 private:
  void CheckLineOfSight();
  void MoveAhead();
  void Watch();
  std::optional<RayHit> ObstacleAlong(const Ray& ray, float length) const;

  Ref<Quorv1_Camera> m_rig;
  Vec3 smoothedPosition;  // what it looks at
  float distance = 0;
  float timer = 0;
};

}  // namespace cs
