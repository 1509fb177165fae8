/*
 * Declares the HUD component, reached through Instance(), whose labels, slider and panels are
 * public references that may be left empty. The display calls write into them at once, while
 * ChangeScene starts a routine that runs on over later frames.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace cs {

struct SceneLoad;
class UiSlider;
class UiText;

/// The race HUD: it starts the race, shows its state and its end, pauses, and leaves for another scene.
class PlayerCanvas : public Component {
 public:
  static constexpr float kLeaderboardGap = 9;  // seconds a rank, on a log scale

  // Set in OnCreate; Instance() searches the scene again when it is empty.
  static inline Ref<PlayerCanvas> instance;
  static Ref<PlayerCanvas> Instance();

  Event<> OnSceneStart, OnSceneChanged;
  // playerLapTxt serves both the lap count and the drift objective, so one race should use only
  // one of them.
  Ref<UiText> playerPositionTxt, playerLapTxt, timerText, timeTillStart, disPercentage, takeDownText;
  Ref<UiSlider> boostSlider;
  Ref<SceneObject> drifObject, endLevelPanel, DetailPanel, loading;
  Ref<UiText> positionText, timeText, levelRewardText, positionReward, totalText;
  Ref<SceneObject> leaderboardContainer;
  Ref<UiText> hudDriftText;
  std::shared_ptr<SceneLoad> async;

  void OnCreate() override;
  void OnFirstFrame() override;

  void DisplayPlayerPosition(int pos, int maxCars, int laps, int maxLaps);
  void DisplayPlayerLaps(int laps, int maxLaps);
  void DisplayTimeLeft(float time);
  void ShowTimeTillStart(float time);
  void UpdateBoostSlider(float val);
  void ShowDistancePrecentage(float maxVal, float currVal);
  void ShowDriftAmountObjective(float currentDrift, float maxDrift);
  void ShowDrift(bool val, float currentDrift);
  void ShowEndRaceDetail(float time, int pos, float levelScore, float takeDowns, float posScore);
  static std::string ConvertToTime(float time);
  void ShowLeaderboard();
  void Pause();
  void ChangeScene(std::string sceneName);

 private:
  // Takes the name by value because the coroutine outlives the call that started it.
  Routine LoadScene(std::string sceneName);
  bool m_leaving = false;
};

}  // namespace cs
