#pragma once

#include "engine/render/texture.h"
#include "engine/scene/event.h"

namespace cs {

struct DailyReward {
  std::string unit;
  int amount = 0;
  Sprite sprite{};
};

/// A calendar of prizes, with days counted from 1. The next one is due 24 hours after a claim; a player who lets a
/// further day pass starts again from the first.
class DailyRewards : public Component {
 public:
  static constexpr std::int64_t kHour = 3600, kDay = 24 * kHour;

  std::vector<DailyReward> rewards;
  bool keepOpen = false;
  std::int64_t debugTime = 0;  // seconds added to the clock
  Event<bool /*error*/, const std::string& /*message*/> onInitialize;
  Event<int /*day*/> onClaimPrize;

  void OnFirstFrame() override;

  const DailyReward& RewardOf(int day) const { return rewards.at(day - 1); }
  /// Brings the two days below up to date.
  void CheckRewards();
  /// 0 while none is due.
  int AvailableDay() const { return m_availableDay; }
  /// 0 at the start of a round.
  int LastClaimedDay() const { return m_lastClaimedDay; }
  std::int64_t SecondsUntilNext() const;
  /// "07:59:03".
  static std::string FormatTime(std::int64_t seconds);

  /// Does nothing while no day is due.
  void Claim();
  void Reset();

 private:
  int m_availableDay = 0, m_lastClaimedDay = 0;
};

}  // namespace cs
