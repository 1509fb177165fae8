#pragma once

#include "engine/scene/component.h"

namespace cs {

/// Keeps its object looking at the main camera.
class CameraFollow : public Component {
 public:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Ref<SceneObject> m_camera;
};

/// A chase camera for the object tagged "Player", which drops back as that gathers speed.
class CarSmoothFollow : public Component {
 public:
  float distance = 6, height = 2.4f;  // metres
  float lookAtHeight = 1;
  float heightDamping = 3;           // a second
  float rotationSnapTime = 0.3f;     // seconds
  float distanceSnapTime = 0.5f;     // seconds
  float distanceMultiplier = 0.08f;  // metres for each m/s

  void OnFirstFrame() override;
  void OnLateFrame() override;

 private:
  Ref<SceneObject> m_target;
  float m_distance = 0;
  float m_turnVelocity = 0, m_distanceVelocity = 0;
};

}  // namespace cs
