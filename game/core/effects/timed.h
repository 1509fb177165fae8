#pragma once

#include "engine/scene/component.h"

namespace cs {

class UiImage;

/// Hides its object a while after it was last asked to.
class AutoDesactive : public Component {
 public:
  void SetAutoDesactivate(float seconds);
  void Desactive() { Object().SetActive(false); }
};

/// Hides its object a second after each showing.
class autoEnableFalse : public Component {
 public:
  void OnEnable() override;
};

/// Removes its object a while after its first frame.
class DestroyObject : public Component {
 public:
  float destroyTime = 1;  // seconds after its first frame

  void OnFirstFrame() override { Object().Destroy(destroyTime); }
};

/// Removes its object a while after its creation.
class DestroyTime : public Component {
 public:
  float timeDestroy = 3;  // seconds after its creation

  void OnCreate() override { Object().Destroy(timeDestroy); }
};

/// Fades a picture to black.
class FadeIn : public Component {
 public:
  Ref<UiImage> img;

  void OnFrame() override;

 private:
  float count = 0;
};

/// Hooks for menu buttons that need no more than their click.
class BackToMenu : public Component {
 public:
  void Back() {}
  void ToStandard() {}
  void ToRacer() {}
};

}  // namespace cs
