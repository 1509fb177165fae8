#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace cs {

class CarPhysics;
class UiButton;
class UiSlider;
class UiText;

/// The free-roam board: the mission button, and a fuel tank of its own with a refill pop-up.
class ToolBoard : public Component {
 public:
  Ref<UiButton> missionBtn;
  Ref<UiText> missionText, speedText;
  Ref<UiSlider> fuelSlider;
  Ref<SceneObject> fuelRefillPopUp, FailedPopUp;
  TexturePtr SpeedTxt;
  Rect rectImgSpeed, rectTexture;
  Sprite missionNormal, missionActive;
  bool mActive = false;
  bool warnMission = true;

  float FillFuelCL = 1;
  bool IspopUpShowOnce = false;
  bool isInit = false;
  int countDisable = -1;  // the board's hidings, counted up to the second
  Rect rectLabelSpeed, rectMissions;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnGui() override;
  void OnDisable() override;

  void OnClickMission();
  void WatchRewardVideoFuel();
  void WatchRewardedVideoToRefillFuel() {}
  void RefillFuel();
  void NoRefillFuel();
  void FailedPopUpShow();
  void ShowCarSpeed(const Ref<SceneObject>& car);
  void OnPlayerSpanwed(SceneObject& car);
  /// "Mission", and below it how many of them have been won.
  static std::string MissionCounter();

 private:
  void FindPlayer();
  void Init();
  void SizeFonts() const;

  Ref<SceneObject> player;
  Ref<CarPhysics> myAircraft;
  int tailleTexte = 16;
  float fillwaterMax = 0, fillwaterMin = 0;
  bool initFont = false;
  bool warnMissionGUI = true;
};

}  // namespace cs
