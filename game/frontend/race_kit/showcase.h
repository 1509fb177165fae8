#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace cs {

/// A named pose of the showcase.
struct Poses {
  std::string posName;
  Ref<SceneObject> pos;  // its rotation is the pose
};

/// Turns the showcase while a finger drags, and settles it on a pose when the finger lifts.
class RotateTowardObjects : public Component {
 public:
  float keepRotateSpeed = 2;   // degrees a frame, four times over
  float rotationSpeed = 0.7f;  // seconds to settle on a pose
  std::vector<Poses> posesForCar;

  void OnFrame() override;

  void TouchUpdate(bool value) { isStart = value; }
  void RotateAccording(int i);
  void RotateRight();
  void RotateLeft();

 private:
  bool isStart = false;
  int n = 0;
  Vec2 oldPosition{}, newPosition{};
};

/// Keeps one of its markers lit.
class SelectedCustomization : public Component {
 public:
  std::vector<Ref<SceneObject>> ImagesSelected;

  void SelectImage(int i);
};

/// A marker with no behaviour.
class ScaleImage : public Component {};

}  // namespace cs
