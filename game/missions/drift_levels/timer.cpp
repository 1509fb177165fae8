/*
 * Counts a time down each frame until it drops below zero, then shows the lose panel and stalls
 * the car. A rewarded video restarts the count and undoes both.
 */
#include "game/missions/drift_levels/timer.h"

#include "engine/scene/clock.h"
#include "engine/ui/graphics.h"
#include "game/core/helpers/rewarded_video.h"
#include "game/core/player/player_vehicle.h"

namespace cs {
namespace {

constexpr float kHurrySeconds = 20;
constexpr float kExtendedSeconds = 120;

std::string ClockText(float seconds) {
  // Rounding to whole thousandths before splitting keeps the seconds below 60: 59.9996 becomes
  // 60000, shown as one minute and 0.000 seconds, not as 60.000.
  const int thousandths = RoundToInt(seconds * 1000);
  return FormatPadded(thousandths / 60000) + ":" + FormatFixed(thousandths % 60000 / 1000.0, 3);
}

}  // namespace

void Timer::CountDownFrom(float seconds) {
  totalTime = seconds;
  TimeUp = timeUpHurry = false;
  Object().SetActive(true);
}

void Timer::OnFrame() {
  if (TimeUp) return;
  totalTime -= Clock::Delta();
  if (HasRunOut()) {
    RunOut();
    return;
  }
  WarnOnce();
  TimerText->text = ClockText(totalTime);
}

void Timer::WarnOnce() {
  if (totalTime >= kHurrySeconds) {
    timeUpPoUpHurry->SetActive(false);
  } else if (!std::exchange(timeUpHurry, true)) {
    timeUpPoUpHurry->SetActive(true);
  }
}

void Timer::RunOut() {
  TimeUp = true;
  timeUpPoUpHurry->SetActive(false);
  TimerText->text = "00:00.000";
  MissionFailedText->text = "TIMES UP TRY AGAIN!";
  LosePanel->SetActive(true);
  PlayerVehicle::Find()->SetDrag(PlayerVehicle::kStalledDrag);
}

void Timer::ShowRewardVideo() { OfferRewardedVideo(*this, &Timer::IncreaseTimeByWRVideo); }

void Timer::IncreaseTimeByWRVideo() {
  CountDownFrom(kExtendedSeconds);
  if (LosePanel) LosePanel->SetActive(false);
  PlayerVehicle::Find()->SetDrag(PlayerVehicle::kRollingDrag);
}

}  // namespace cs
