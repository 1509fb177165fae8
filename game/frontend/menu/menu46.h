#pragma once

#include "engine/audio/audio.h"
#include "engine/render/material.h"
#include "engine/scene/run_state.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"

namespace cs {

class AdmobController;

/// The main menu: switches its panels, keeps the options and the player's totals, and loads the play scenes.
class Menu46 : public Component {
 public:
  enum Entry : int { kDriftEntry, kHighwayEntry };

  static inline Ref<Menu46> instance;
  static inline RunState<bool> isPlay{true};
  static inline RunState<std::shared_ptr<SceneLoad>> loadingLevel;

  Ref<SceneObject> highwayRacerMode, LevelSelection, MainMenu, DefficultyPanel;
  Ref<SceneObject> uiMenu, uiOption, uiAbout, uiLoading, uiAds, uiStoryMode;
  Ref<SceneObject> uiPub, uiPubVembo, uiPubQuit, uiPubQuitYN, uiPubQuitYNR;
  Ref<UiToggle> optSound;  // on: muted
  Ref<UiToggle> optLefthand;
  Ref<UiText> KMtext, Speedtext, Startext, StarNbLabel;
  Ref<UiImage> loadingFiller;
  Ref<UiText> Loading;
  Ref<SceneObject> BtGo, BtLoading, BtHome, BtPleasewait;
  std::vector<MaterialPtr> MatTransparent;
  Ref<SceneObject> FPS;
  std::string socialLink, makerStoreLink;
  std::string storePageLink;  // an application's id completes it
  std::string applicationId;

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnApplicationPause(bool paused) override;

  /// "Menu", "Option", "About", "StoryMode", "Pub", "Quit", "Ads", "Loading" or "None".
  void SelectUi(std::string_view panel);
  void SelectUiMenu() { SelectUi("Menu"); }
  void onClickOption() { ClickTo("Option"); }
  void onClickAbout() { ClickTo("About"); }
  void onClickPub() { ClickTo("Pub"); }
  void onClickStoryMode() { ClickTo("StoryMode"); }
  void onClickBack() { ClickTo("Menu"); }
  void onClickQuitNo() { ClickTo("Menu"); }
  void onClickQuitYes();
  void onClickQuitRate();
  void onClickFB();
  void RateUs();
  void MoreGames();
  void onClickOptionSound();
  void onClickOptionLefthand();

  void SelectMode(int entry);
  /// Opens the panel that the chosen entry leads to.
  void onClickLoading();
  /// Fills the bar towards the open world.
  void LoadingScene();
  void DriftMode();
  /// Loads the mountain map, which then waits for onClickPlay.
  void onClickLoadingTrack();
  void onClickPlay();
  void onClickPlayAbort();
  void onClickGarage();

  void okGetPubImage() {}
  void SetNotification() {}
  void onClickStoryLink() {}
  void FreeCoins() {}
  void HighwayRewardedMode() {}
  void TrackRewardedMode() {}

  void hideAdmob();
  void showAdmob();
  void LoadAndDisplayInt(bool force);
  void setRateAndTabStar();

 private:
  enum class TrackLoad { Idle, Loading, Ready };

  void ShowTotals();
  void Click();
  void ClickTo(std::string_view panel);
  void ShowPromotionPanel(bool quitPrompt);
  void AnswerBackKey();
  void FollowTrackLoad();
  void AnimateLoadingLabel();
  void StopMusic();
  static void ReleasePendingLoad();

  Ref<AudioSource> audioClic;
  Ref<AdmobController> admobController;
  std::string StepDraw;
  int i = kDriftEntry;
  bool isLoading = false;
  TrackLoad StepLoading = TrackLoad::Idle;
  float countWait2Sec = 0, countLoadingLabel = 0;
  int StepLoadingLabel = 0;
  bool showAdmobNow = false, showRate = false, HaveToRefreshAdsBackscreen = false;
};

}  // namespace cs
