/*
 * Plays the win sound, and a second later opens the dialog, stores the stars, pays the prize,
 * grants an achievement if one is due and saves. Delayed calls then raise StepDraw and
 * StepDrawCoins, and OnFrame grows the stars and counts the coins while these are set. The
 * counting is only for show: the balance is already paid, and lastCoins holds the old one. Closing
 * cancels the waiting calls, passes on an achievement and paces the interstitial.
 */
#include "game/missions/dialogs/win_gui.h"

#include "engine/audio/audio.h"
#include "engine/math/format.h"
#include "engine/scene/clock.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/graphics.h"
#include "game/core/config.h"
#include "game/core/helpers/utils.h"
#include "game/core/save/data_handler.h"
#include "game/missions/dialogs/manage_dialog.h"
#include "game/missions/manage_mission.h"
#include "game/missions/mission_rewards.h"

namespace cs {
namespace {

constexpr float kDialogDelay = 1;
// The stars take one second to grow, so they are full at about 1.5 seconds, just as the coins
// start.
constexpr float kStarsDelay = 0.5f, kCoinsDelay = 1.5f;  // from the dialog's opening
constexpr std::array kCoinBurstDelays{0.f, 0.3f, 0.7f};
// The share of the count done in a second: any prize takes about 1 / 0.55 = 1.8 seconds.
constexpr float kCountUpSpeed = 0.55f;
/// The balances that earn "achiev1", "achiev2"...
constexpr std::array kAchievementBalances{1500, 4000, 7000, 8500, 10000};

int Balance() { return DataHandler::Instance->data.balance; }

}  // namespace

void WinGui::showWin(bool yes) {
  CancelCalls();
  SetEnabled(yes);
  StepDraw = StepDrawCoins = false;
  if (yes) {
    audioWin->Play();
    After(kDialogDelay, &WinGui::ShowWinDialog);
    return;
  }
  ShowPromotion(false);
  // Clearing the flag as it is read keeps a second close from showing the achievement again.
  if (std::exchange(HaveToShowAchievement, false)) Dialogs().showAchievement();
  Dialogs().showWin(false);
  PaceUnlessRetrying();
}

void WinGui::ShowWinDialog() {
  Dialogs().showWin(true);
  SaveBestStars();
  PayPrize();
  // Must follow PayPrize, since the balance it tests includes this win's prize.
  GrantAchievement();
  DataHandler::Instance->Save();

  LightStars({Star1, Star2, Star3}, Config::winNbStar, StarOn, StarOff);
  FillScoreRows();
  onFilled.Raise();
  // Shrinks the stars to nothing until ShowStars lets them grow.
  PoseStars(0);
  After(kStarsDelay, &WinGui::ShowStars);
  After(kCoinsDelay, &WinGui::ShowAddCoins);
  ShowPromotion(true);
}

void WinGui::SaveBestStars() {
  const int id = Config::currentMISSION->Id;
  // A replay with fewer stars leaves the better result in place.
  if (ManageMission::BestStars(id) < Config::winNbStar)
    SettingsStore::SetInt(ManageMission::StarsKey(id), Config::winNbStar);
}

void WinGui::PayPrize() {
  lastCoinsCount = 0;
  // Read before the payment; afterwards it would equal the new balance and OnFrame would have
  // nothing to count.
  lastCoins = Balance();
  totalCoins->text = Utils::FormatSpaceNumber(lastCoins);
  DataHandler::Instance->IncreamentBalance(RoundToInt(PrizeForStars(*Config::currentMISSION, Config::winNbStar)));
}

// One a win at most: the lowest that is still missing.
void WinGui::GrantAchievement() {
  HaveToShowAchievement = false;
  for (std::size_t i = 0; i < kAchievementBalances.size() && !HaveToShowAchievement; ++i) {
    const std::string key = Concat("achiev", i + 1);
    // With a balance of 7200 and only "achiev1" set, this win grants "achiev2" for 4000, and
    // "achiev3" has to wait for the next win.
    HaveToShowAchievement = SettingsStore::GetInt(key) == 0 && Balance() >= kAchievementBalances[i];
    if (HaveToShowAchievement) SettingsStore::SetInt(key, 1);
  }
}

void WinGui::FillScoreRows() {
  const OneMission& row = *Config::currentMISSION;
  myScore->text = Concat(FormatFixed(Config::currentScore), " (<color=#00ff00ff>+", FormatFixed(Config::currentScore2),
                         "%</color>)");
  // Any count other than 2 or 3 highlights the first row.
  const int reached = Config::winNbStar == 2 || Config::winNbStar == 3 ? Config::winNbStar : 1;
  const auto fill = [&](int stars, UiText& goal, UiText& prize) {
    goal.text = ": DriftPoints > " + FormatFixed(GoalForStars(row, stars));
    // What is paid, rounded as it is paid: half a coin goes to the even side.
    prize.text = "+" + std::to_string(RoundToInt(PrizeForStars(row, stars)));
    goal.color = prize.color = stars == reached ? kWhite : colorGray;
  };
  fill(1, *goalScore1, *coinScore1);
  fill(2, *goalScore2, *coinScore2);
  fill(3, *goalScore3, *coinScore3);
}

void WinGui::ShowStars() {
  audioStar->Play();
  StepDraw = true;
}

void WinGui::ShowAddCoins() {
  audioCoins->Play();
  StepDrawCoins = true;
  // The bursts come about 1.5, 1.8 and 2.2 seconds after the dialog opens.
  for (const float delay : kCoinBurstDelays) After(delay, &WinGui::LaunchCoinAnim);
}

void WinGui::LaunchCoinAnim() {
  if (AddCoinsObj) Instantiate(AddCoinsObj, totalCoins->Object());
}

void WinGui::OnFrame() {
  if (StepDraw) GrowStars();
  if (StepDrawCoins && lastCoins < Balance()) CountCoins();
}

// The stars make one turn while they grow.
void WinGui::PoseStars(float scale) {
  scaleStar = scale;
  for (const Ref<UiImage>& star : {Star1, Star2, Star3}) {
    star->Object().SetLocalScale({scale, scale, 1});
    // At a scale of 0.25 a star is turned by 90 degrees; at 1 the 360 wraps to 0, so it ends
    // upright.
    star->Object().SetLocalEulerAngles({0, 0, Repeat(360 * scale, 360)});
  }
}

void WinGui::GrowStars() {
  // The cap makes the last pose exactly 1, which also ends the animation.
  PoseStars(std::min(scaleStar + Clock::Delta(), 1.f));
  StepDraw = scaleStar < 1;
}

void WinGui::CountCoins() {
  lastCoinsCount += kCountUpSpeed * Clock::Delta();
  StepDrawCoins = lastCoinsCount < 1;
  // Halfway from 1000 to 1200 this shows 1100. The last step takes the balance itself, so no
  // rounding is left in the final number.
  const int shown = StepDrawCoins ? RoundToInt(Lerp(float(lastCoins), float(Balance()), lastCoinsCount)) : Balance();
  totalCoins->text = Utils::FormatSpaceNumber(shown);
}

void WinGui::OnClickRetryMission() {
  // Set first, so that a showWin(false) during the call skips the interstitial.
  dontShowInt = true;
  ManageMission::Find()->onClickRetryMission();
}

}  // namespace cs
