#pragma once

#include "engine/scene/component.h"

namespace cs {

class AudioSource;
class LevelStats;
class UiButton;
class UiImage;
class UiText;

/// Runs the chosen drift level inside the open world, or leaves the scene to free roam.
class MainMenuManager : public Component {
 public:
  enum Destination : int { kRestart, kHome, kNext };

  static inline Ref<MainMenuManager> instance;

  std::vector<Ref<SceneObject>> DriftMissions;  // each with a LevelStats
  Ref<SceneObject> FreeModeMissions, DriftCanvas, TimerGameObject;
  Ref<UiButton> pauseBtn, garageBtn;
  Ref<SceneObject> DriftModeMissionPopUp, InstructionPopUp, DriftPointPopUp;
  Ref<SceneObject> DriftMisisonCompletePopUp, CongratulationPopUp2xReward;
  Ref<UiText> TotalDriftPoint;  // the target
  Ref<UiText> TotalDriftPoints, GainDriftPoints, GainDriftPointsShowInRewards;
  Ref<UiText> TotalDriftPointInChase, GainDriftPointsShowInRewardsChase;
  Ref<SceneObject> LoadingScreen;
  Ref<UiImage> loadingFiller;
  Ref<AudioSource> counterAudio, MaingamePlay;

  /// The scene has drift levels, and the menu chose them over free roam.
  static bool IsPlayingLevel();

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  int LevelIndex() const;
  LevelStats& Level() const;

  void Accepts();
  /// Shows the result and pays the reward.
  void CompleteLevel();
  /// Runs the loading bar, and then leaves for a Destination.
  void Loading(int i);

  void Get2xReward();
  void GiveReward2x();
  void Get2xRewardInChase();
  void GiveReward2xInChase();

  /// Counts a text up from nothing, to the ticking of `counterAudio`.
  void CountUp(UiText& text, int to, float seconds);

 private:
  void SetUpLevel();
  /// Once counted up, the won level's balance follows the balance.
  void KeepBalanceShown();
  void Leave(Destination destination);
  void GoToNextLevel();

  std::optional<Destination> m_destination;
};

}  // namespace cs
