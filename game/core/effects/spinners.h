#pragma once

#include "engine/scene/component.h"

// Speeds are degrees a second.
namespace cs {

/// Turns an object about an axis of its own.
void TurnAbout(SceneObject& object, Vec3 axis, float speed);

/// A mill wheel.
class Muehlenrad : public Component {
 public:
  void OnFrame() override;

 private:
  float zrot = 0;
};

/// Turns its object by `axis` degrees a second.
class rotate : public Component {
 public:
  Vec3 axis{};

  void OnLateFrame() override { Object().Rotate(axis * Clock::Delta()); }
};

/// A fast spin about the vertical.
class RotateY : public Component {
 public:
  static constexpr float rotationSpeedInit = 500;

  void OnFrame() override { Object().Rotate(kUp * rotationSpeedInit * Clock::Delta()); }
};

/// Turns the chosen one of three cars on show.
class RotateYMenu : public Component {
 public:
  float rotationSpeedInit = 30;
  Ref<SceneObject> Car1, Car2, Car3;
  Ref<SceneObject> thisTransform;  // the one that turns

  void OnFirstFrame() override { rotation = kUp * rotationSpeedInit; }
  void OnFrame() override;

  void SetCarActive(int i);

 private:
  Vec3 rotation{};
};

/// The rotor of the older helicopter.
class RotationModel : public Component {
 public:
  Vec3 direction = kUp;
  float speed = 1;
  float initSpeed = 800;

  void OnFrame() override { TurnAbout(Object(), direction, speed); }

  void setSpeed(float s) { speed = initSpeed + s; }
  void setSpeedAbs(float s) { speed = s; }
};

/// Turns a wheel about `direction` at a steady speed.
class RotationWheel : public Component {
 public:
  Vec3 direction = kRight;
  float speed = 60;

  void OnFrame() override { TurnAbout(Object(), direction, speed); }
};

/// Copies another object's world rotation.
class Rotatewh : public Component {
 public:
  Ref<SceneObject> wh;

  void OnFrame() override { Object().SetRotation(wh->Rotation()); }
};

/// A turntable that idles, and follows the pointer while it is held.
class RotateObjectAround : public Component {
 public:
  float SensitivityX = 2;
  Ref<SceneObject> RotateObject;  // not used

  void OnFrame() override;

  void RotateSlider(float sensitivity) { SensitivityX = sensitivity; }

 private:
  bool ButtonDown = false;
};

/// The main and tail rotors of a helicopter on show.
class RotateHeliMenu : public Component {
 public:
  float RotarSpeed1 = 200, RotarSpeed2 = 300;
  float CoefPale1 = 1, CoefPale2 = 1;
  Ref<SceneObject> transform1, transform2;
  Ref<SceneObject> transform3;  // an optional second main rotor

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Vec3 OriginalRotate1{}, OriginalRotate2{}, OriginalRotate3{};
  float rotateDegree1 = 0, rotateDegree2 = 0, rotateDegree3 = 0;
};

}  // namespace cs
