#pragma once

#include "engine/scene/component.h"

namespace cs {

class UiText;

/// The countdown of a drift level or a chase. When it runs out the car stops and the lose panel shows.
class Timer : public Component {
 public:
  static inline Ref<Timer> instance;

  float totalTime = 60;  // seconds left
  Ref<UiText> TimerText, MissionFailedText;
  Ref<SceneObject> LosePanel, timeUpPoUpHurry;

  bool TimeUp = false;  // the clock stands, whatever the reason

  void OnFirstFrame() override { instance = this; }
  void OnFrame() override;

  /// Shows the clock and runs it from `seconds`.
  void CountDownFrom(float seconds);
  bool HasRunOut() const { return totalTime < 0; }
  void ShowRewardVideo();
  void IncreaseTimeByWRVideo();

 private:
  void RunOut();
  void WarnOnce();

  bool timeUpHurry = false;
};

}  // namespace cs
