/*
 * Runs a reward calendar from two stored values, the last claimed day and the time of that claim.
 * CheckRewards works out from them and the clock which day can be claimed. Claim checks, stores
 * the claim and checks again, so listeners to onClaimPrize see the new state.
 */
#include "packages/daily_rewards/daily_rewards.h"

#include <charconv>

#include "engine/math/format.h"
#include "engine/platform/platform.h"
#include "engine/storage/settings_store.h"

namespace cs {
namespace {

constexpr auto kDayKey = "dailyRewardDay";
constexpr auto kTimeKey = "dailyRewardTime";  // a text, since it outgrows the store's integers
constexpr std::int64_t kLatestTime = std::int64_t(1) << 40;

std::optional<std::int64_t> LastClaimTime() {
  const std::string text = SettingsStore::GetString(kTimeKey);
  std::int64_t time = 0;
  const bool isNumber = std::from_chars(text.data(), text.data() + text.size(), time).ec == std::errc();
  // Text that doesn't start with a number, or a time out of range, counts as no claim. The upper
  // bound also keeps the sum in SecondsUntilNext far from overflow.
  return isNumber && time >= 0 && time < kLatestTime ? std::optional(time) : std::nullopt;
}

}  // namespace

void DailyRewards::OnFirstFrame() {
  CheckRewards();
  onInitialize.Raise(rewards.empty(), rewards.empty() ? "The calendar has no rewards" : "");
}

std::int64_t DailyRewards::SecondsUntilNext() const {
  const std::optional<std::int64_t> claimed = LastClaimTime();
  return claimed ? *claimed + kDay - (Calendar::Now() + debugTime) : 0;
}

void DailyRewards::CheckRewards() {
  const int dayCount = int(rewards.size());
  const std::int64_t wait = SecondsUntilNext();
  const bool isDue = wait <= 0 && dayCount > 0;
  m_lastClaimedDay = SettingsStore::GetIntWithin(kDayKey, 0, dayCount, 0);
  // The calendar starts over when a claim is a further kDay late or the last day is done. With 7
  // rewards and day 3 claimed, a wait of 0 offers day 4 and a wait of -kDay offers day 1; after
  // day 7, day 1 comes next.
  if (isDue && (wait <= -kDay || m_lastClaimedDay == dayCount)) m_lastClaimedDay = 0;
  m_availableDay = isDue ? m_lastClaimedDay + 1 : 0;
}

void DailyRewards::Claim() {
  CheckRewards();
  // Kept aside because the second check, reading the new claim time, clears m_availableDay.
  const int day = m_availableDay;
  if (day == 0) return;
  SettingsStore::SetInt(kDayKey, day);
  SettingsStore::SetString(kTimeKey, ToText(Calendar::Now() + debugTime));
  CheckRewards();
  onClaimPrize.Raise(day);
}

void DailyRewards::Reset() {
  SettingsStore::Delete(kDayKey);
  SettingsStore::Delete(kTimeKey);
  debugTime = 0;
  CheckRewards();
}

std::string DailyRewards::FormatTime(std::int64_t seconds) {
  // Hours are not wrapped into days, so a long wait shows more than 24.
  return Concat(FormatPadded(seconds / kHour), ":", FormatPadded(seconds / 60 % 60), ":", FormatPadded(seconds % 60));
}

}  // namespace cs
