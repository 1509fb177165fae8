#pragma once

#include "engine/scene/component.h"

namespace cs {

class UiImage;

/// Shows the splash for eight seconds.
class SplashPanel : public Component {
 public:
  void OnFirstFrame() override { Start(changeScene()); }

 private:
  static Routine changeScene();
};

/// The loading bar after the splash: it leads to the first-run scene once, and to `SceneIndex` ever after.
class Loading : public Component {
 public:
  static inline Ref<Loading> instance;

  Ref<UiImage> loadingImage;
  int SceneIndex = 0;
  bool startFakeLoading = false;  // shows ContinueBtn instead of loading
  Ref<SceneObject> ContinueBtn;
  Ref<SceneObject> profilePanel;

  int j = 0;  // the panel that ChangePanels shows

  void OnCreate() override { instance = this; }
  void OnEnable() override { Start(LoadingBar(0)); }

  void PanelSequence(int i) { j = i; }
  void ChangePanels();

 private:
  Routine LoadingBar(float start);
  void LoadNextScene() const;

  float seconds = 0;  // the bar's fill
};

/// The first run's choice of graphics.
class GraphicPanel : public Component {
 public:
  enum Choice : int { kHigh = 1, kMedium, kLow };

  Ref<SceneObject> Loadings;
  Ref<SceneObject> UserProfile;                 // not used
  Ref<SceneObject> HighOn, MadiumOn, LowOn;     // not used
  Ref<SceneObject> HighOff, MadiumOff, LowOff;  // each marks its choice

  void Btn();
  void SelectGraphic(int Value);
};

}  // namespace cs
