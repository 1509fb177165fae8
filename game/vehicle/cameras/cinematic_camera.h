#pragma once

#include "engine/scene/component.h"

namespace cs {

class Quorv1_Camera;

/// A camera mount that keeps its distance from the rig's car and swings round to face it.
class Quorv1_CinematicCamera : public Component {
 public:
  Ref<SceneObject> pivot;  // what a camera hangs from; made when missing
  float targetFOV = 60;
  Ref<SceneObject> currentCar;

  void OnCreate() override;
  void OnFrame() override;

 private:
  Ref<Quorv1_Camera> m_rig;
};

/// Passes a field of view, which an animation can drive, to the cinematic camera above it.
class Quorv1_FOVForCinematicCamera : public Component {
 public:
  float FOV = 30;

  void OnCreate() override { m_camera = Object().GetInParents<Quorv1_CinematicCamera>(); }
  void OnFrame() override { m_camera->targetFOV = FOV; }

 private:
  Ref<Quorv1_CinematicCamera> m_camera;
};

}  // namespace cs
