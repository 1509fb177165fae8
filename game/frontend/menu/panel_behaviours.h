#pragma once

#include "engine/ui/controls.h"

namespace cs {

class Animator;

/// Reveals a faded-out button a while after it is shown.
class ActiveNextBn : public Component {
 public:
  float timer = 0;  // seconds

  void OnEnable() override;
  void ActiveBtn();

 private:
  Ref<UiGroup> canvasGroup;
};

/// Switches an effect on a while after its own first frame.
class DelayInParticles : public Component {
 public:
  Ref<SceneObject> particles;
  float timer = 0;  // seconds

  void OnFirstFrame() override { After(timer, &DelayInParticles::ShowParticles); }
  void ShowParticles();
};

/// Switches its first child on.
class ActiveObject : public Component {
 public:
  void OnCreate() override { activeObject(); }
  void activeObject() { Object().Child(0)->SetActive(true); }
};

/// Keeps other objects hidden for as long as it is shown.
class EnableDisableObjects : public Component {
 public:
  std::vector<Ref<SceneObject>> EnableDisableGObjects;
  Ref<SceneObject> MainMenuPanel;

  void OnEnable() override { ShowOthers(false); }
  void OnDisable() override { ShowOthers(true); }
  /// Shows the panel on the first visit only.
  void MainMenu();

 private:
  void ShowOthers(bool shown);
};

/// A marker with no behaviour.
class EnableDisable : public Component {};

/// Switches the surroundings on.
class EnvironmentOn : public Component {
 public:
  Ref<SceneObject> ENV;

  void OnFirstFrame() override;
};

/// A panel that always leaves time running normally.
class AdjustTimeScale : public Component {
 public:
  void OnEnable() override { Clock::SetScale(1); }
  void OnDisable() override { Clock::SetScale(1); }
};

/// Locks the rate button once the game has been rated.
class BuyMenu : public Component {
 public:
  Ref<UiButton> RatePanel;

  void OnEnable() override;
};

/// Plays its animator's hint over and over.
class BuyWarning : public Component {
 public:
  static constexpr auto kClip = "BuyWarning";

  float Hz = 3;  // seconds between plays

  void OnFirstFrame() override;
  void PlayAnim();

 private:
  Ref<Animator> myAnim;
};

}  // namespace cs
