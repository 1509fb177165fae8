#pragma once

#include "engine/scene/event.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"

namespace cs {

/// The race mode's manager in the menu scene: the coin texts, the shared confirmation, shortfall, reward and loading
/// panels of the race-kit garage and the race menus, the player's level, and the way onto the highway.
class MainMenu : public Component {
 public:
  Event<> OnSceneStart, OnSceneChanged;
  /// Other components replace its listeners; answering it also closes the confirmation panel.
  Ref<UiButton> okBtn;
  Ref<UiText> balanceTxt, balanceTxt_2, gemsTxt;
  Ref<UiText> rewardText;
  Ref<UiImage> rewardImage;
  Ref<SceneObject> rewardPanel;  // carries an animator and a group
  Ref<UiText> confirmationText;
  Ref<SceneObject> confirmationPanel, insuffecientPanel;
  Ref<UiText> levTxt, titleTxt;
  Ref<SceneObject> loading;

  /// The text that the next confirmation shows.
  std::string confirmationString;

  /// Logs an error and returns nothing when the scene has no manager.
  static Ref<MainMenu> Instance();

  void OnCreate() override { _instance = this; }
  void OnFirstFrame() override;
  void OnFrame() override;

  void CheckForRewards();
  void ShowNextReward();
  /// A reward is on show or queued for it.
  bool ShowsRewards() const;
  void UpdateConfirmationString();
  /// Makes quitting the confirm button's only action.
  void ExitPanel();
  void Exit();
  void UpdateXP(int xp);
  void LoadingScene();
  void HighwayMode();
  void ShowingBanners() {}

  /// Makes `action` the confirm button's only action, after which the confirmation panel closes.
  void SetConfirmAction(Component& owner, std::function<void()> action);

 private:
  Routine RewardRoutine();

  static inline Ref<MainMenu> _instance;
  bool isLoading = false;
  int currentLevel = 0;
  std::shared_ptr<SceneLoad> m_highwayLoad;
};

}  // namespace cs
