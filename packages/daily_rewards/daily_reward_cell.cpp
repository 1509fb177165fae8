/*
 * Fills a calendar cell with a day and its reward, and marks it as available or claimed, with
 * neither mark while waiting.
 */
#include "packages/daily_rewards/daily_reward_cell.h"

#include "engine/math/format.h"

namespace cs {

void DailyRewardCell::Initialize(int day, const DailyReward& reward) {
  dayText->text = Concat("DAY ", day);
  // An amount of 0 or less shows the unit's text instead of a number.
  amountText->text = reward.amount > 0 ? FormatGrouped(reward.amount, " ") : reward.unit;
  picture->sprite = reward.sprite;
}

void DailyRewardCell::Show(State state) {
  availableMark->SetActive(state == State::Available);
  claimedMark->SetActive(state == State::Claimed);
}

}  // namespace cs
