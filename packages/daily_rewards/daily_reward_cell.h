#pragma once

#include "engine/ui/graphics.h"
#include "packages/daily_rewards/daily_rewards.h"

namespace cs {

/// One day of the calendar on the screen.
class DailyRewardCell : public Component {
 public:
  enum class State { Available, Waiting, Claimed };

  Ref<UiText> dayText, amountText;
  Ref<UiImage> picture;
  Ref<SceneObject> availableMark, claimedMark;

  void Initialize(int day, const DailyReward& reward);
  void Show(State state);
};

}  // namespace cs
