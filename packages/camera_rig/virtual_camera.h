#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace cs {

class Animator;
class Camera;

/// A place that the main camera may take, with its own lens. The live one of highest priority wins.
class VirtualCamera : public Component {
 public:
  struct Lens {
    float fieldOfView = 60;  // vertical, degrees
    float dutch = 0;         // roll about the view axis, degrees
  };

  int priority = 10;
  Ref<SceneObject> follow, lookAt;  // either may be empty
  Lens lens;

  /// The pose and lens to show this frame; also moves the camera's object.
  virtual Pose Compute(float seconds);
  /// The running one of highest priority, the later one between equals.
  static Ref<VirtualCamera> Live();

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::uint64_t m_since = 0;
};

/// Keeps the camera at an offset behind its follow target, in the target's frame, each axis lagging on its own.
class FollowStage : public Component {
 public:
  Vec3 offset{0, 2.6f, -7};
  float xDamping = 0.1f, yDamping = 0.25f, zDamping = 0.05f;  // seconds to close most of the gap

  Vec3 Place(const SceneObject& target, Vec3 current, float seconds);

 private:
  bool m_placed = false;
};

/// Shakes the view; a gain of 0 holds it still.
class NoiseStage : public Component {
 public:
  float amplitudeGain = 0;  // metres and degrees at 1
  float frequencyGain = 1;

  Vec3 Offset(float time) const;
};

/// A camera made of children, one of which shows: the one that the animator's state names, else the first.
class StateDrivenCamera : public VirtualCamera {
 public:
  struct Instruction {
    std::string state;
    Ref<VirtualCamera> camera;
  };

  Ref<Animator> animatedTarget;
  std::vector<Instruction> instructions;

  Pose Compute(float seconds) override;
  Ref<VirtualCamera> LiveChild() const;
};

/// On the main camera: takes the pose and lens of the live virtual camera, easing over a cut between two of them.
class CameraBrain : public Component {
 public:
  float blendSeconds = 1.2f;

  void OnLateFrame() override;

 private:
  Ref<VirtualCamera> m_shown;
  float m_blend = 1;
  Pose m_from{};
  float m_fromFieldOfView = 60;
};

}  // namespace cs
