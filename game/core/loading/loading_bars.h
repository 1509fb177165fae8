#pragma once

#include "engine/scene/component.h"

namespace cs {

class UiImage;
class UiSlider;

inline constexpr float kLoadingBarSpeed = 0.31f;  // of the bar, a second

/// A slider that fills by itself.
class Loadingbar1 : public Component {
 public:
  Ref<UiSlider> loadingImage;

  void OnFirstFrame() override;
  void OnFrame() override;
};

/// A loading panel that a button closes.
class LoadingOffwithbtn : public Component {
 public:
  Ref<SceneObject> Loading;
  Ref<SceneObject> Loadingbtn;

  void OnFirstFrame() override { Start(ShowButtonLater()); }

  void ContinueBtn() { Loading->SetActive(false); }

 private:
  /// Five seconds that lead to nothing: the button is on screen from the start.
  static Routine ShowButtonLater();
};

/// A five-second bar that keeps a medium banner on screen for most of its way.
class FakeLoadingBar : public Component {
 public:
  Ref<UiImage> filBar;

  void OnEnable() override;
  void OnFrame() override;

 protected:
  virtual void OnBannerSwapped() {}
  virtual void OnFull() = 0;

 private:
  bool medium = false;   // the medium banner has been taken down
  bool oneTime = false;  // the full bar has been acted on
};

/// A bar that loads `sceneName` once it is full.
class FakeLoadingScene : public FakeLoadingBar {
 public:
  std::string sceneName;

 private:
  void OnBannerSwapped() override;
  void OnFull() override;
};

/// A bar that reveals `Screen` once it is full.
class FakeLoadingScreen : public FakeLoadingBar {
 public:
  Ref<SceneObject> Screen;  // shown once the bar is full

  void OnEnable() override;

 private:
  void OnFull() override;
};

}  // namespace cs
