/*
 * Shows the state of the DailyRewards core and pays what it hands out. The core's onInitialize
 * decides whether the window opens, and its onClaimPrize leads to the pop-up and the payment.
 * UpdateUI redraws cells and buttons from the core, while OnFrame keeps the countdown going and
 * opens a window that had to wait.
 */
#include "game/frontend/rewards/daily_rewards_interface.h"

#include "engine/platform/log.h"
#include "engine/scene/scenes.h"
#include "game/core/save/data_handler.h"
#include "game/frontend/rewards/coin_count_up.h"
#include "packages/adverts/advert_handler.h"

namespace cs {

void DailyRewardsInterface::OnCreate() {
  canvas->SetActive(false);
  dailyRewards = Get<DailyRewards>();
}

void DailyRewardsInterface::OnEnable() {
  dailyRewards->onClaimPrize.Add(*this, &DailyRewardsInterface::OnClaimPrize);
  dailyRewards->onInitialize.Add(*this, &DailyRewardsInterface::OnInitialize);
}

void DailyRewardsInterface::OnDisable() {
  if (!dailyRewards) return;
  dailyRewards->onClaimPrize.Remove(*this);
  dailyRewards->onInitialize.Remove(*this);
}

void DailyRewardsInterface::OnFirstFrame() {
  for (int day = 1; day <= int(dailyRewards->rewards.size()); ++day) {
    // Days count from 1 and cells from 0; at() throws if there are fewer cells than rewards.
    dailyRewardsUI.at(day - 1)->Initialize(day, dailyRewards->RewardOf(day));
  }
  panelDebug->SetActive(isDebug);
  WireButtons();
  WireDebugButtons();
  UpdateUI();
}

void DailyRewardsInterface::WireButtons() {
  buttonClaim->onClick.Add(*this, [this] {
    dailyRewards->Claim();
    UpdateUI();
  });
  buttonCloseReward->onClick.Add(*this, [this] {
    panelReward->SetActive(false);
    canvas->SetActive(dailyRewards->keepOpen);
  });
  for (const Ref<UiButton>& close : {buttonClose, buttonCloseWindow}) {
    close->onClick.Add(*this, [this] { canvas->SetActive(false); });
  }
  RewardBtn->onClick.Add(*this, &DailyRewardsInterface::WatchReward);
}

void DailyRewardsInterface::WireDebugButtons() {
  // Copied into the click handlers below, since this local is gone by the time they run.
  const auto advance = [this](std::int64_t seconds) {
    dailyRewards->debugTime += seconds;
    UpdateUI();
  };
  buttonAdvanceDay->onClick.Add(*this, [advance] { advance(DailyRewards::kDay); });
  buttonAdvanceHour->onClick.Add(*this, [advance] { advance(DailyRewards::kHour); });
  buttonReset->onClick.Add(*this, [this] {
    dailyRewards->Reset();
    UpdateUI();
  });
  buttonReloadScene->onClick.Add([] { Scenes::Load(Scenes::ActiveName()); });
}

void DailyRewardsInterface::OnFrame() {
  if (m_openWhenFree && !(waitWhile && waitWhile())) {
    m_openWhenFree = false;
    canvas->SetActive(true);
  }
  CheckTimeDifference();
}

void DailyRewardsInterface::OnInitialize(bool error, const std::string&) {
  if (error) return;
  UpdateUI();
  const bool open = dailyRewards->AvailableDay() > 0 || dailyRewards->keepOpen;
  // If another pop-up is up, the window stays hidden and OnFrame opens it once waitWhile turns
  // false.
  m_openWhenFree = open && waitWhile && waitWhile();
  canvas->SetActive(open && !m_openWhenFree);
  CheckTimeDifference();
}

void DailyRewardsInterface::UpdateUI() {
  using State = DailyRewardCell::State;
  dailyRewards->CheckRewards();
  const int available = dailyRewards->AvailableDay();
  for (int day = 1; day <= int(dailyRewardsUI.size()); ++day) {
    // With day 3 claimed last and day 4 available, 1 to 3 show as claimed, 4 as available and 5
    // onward as waiting. An available day of 0 matches no cell.
    const State otherwise = day > dailyRewards->LastClaimedDay() ? State::Waiting : State::Claimed;
    dailyRewardsUI[day - 1]->Show(day == available ? State::Available : otherwise);
  }
  readyToClaim = available > 0;
  buttonClaim->Object().SetActive(readyToClaim);
  buttonClose->Object().SetActive(!readyToClaim);
  if (readyToClaim) textTimeDue->text = "CLAIM YOUR REWARD NOW!";
}

void DailyRewardsInterface::CheckTimeDifference() {
  if (readyToClaim) return;
  const std::int64_t seconds = dailyRewards->SecondsUntilNext();
  // Once time runs out, UpdateUI asks the core again; a day that becomes available sets
  // readyToClaim and ends the countdown.
  if (seconds <= 0) return UpdateUI();
  textTimeDue->text = DailyRewards::FormatTime(seconds);
}

void DailyRewardsInterface::OnClaimPrize(int day) {
  days = day;
  const DailyReward& reward = dailyRewards->RewardOf(day);
  panelReward->SetActive(true);
  imageReward->sprite = reward.sprite;
  // A prize with no amount is only named by its unit, and nothing goes into the balance.
  if (reward.amount < 1) {
    textReward->text = Concat("YOU GOT ", reward.unit, "!");
    return;
  }
  textReward->text = Concat("YOU GOT ", reward.amount, " ", reward.unit, "!");
  RewardTextBtn->text = ToText(reward.amount);
  Log::Info("PriceClaimHere");
  DataHandler::Instance->IncreamentBalance(reward.amount);
  DataHandler::Instance->Save();
}

void DailyRewardsInterface::WatchReward() { Adverts::ShowRewarded(*this, &DailyRewardsInterface::GiveReward); }

void DailyRewardsInterface::GiveReward() {
  const int amount = dailyRewards->RewardOf(days).amount;
  DataHandler::Instance->IncreamentBalance(amount);
  DataHandler::Instance->Save();
  // The prize was already paid on claiming, so only one more share is added above while the text
  // counts to the total: 100 and 100 show 200. SaturatingAdd keeps a huge prize from overflowing.
  CountUpCoins(SaturatingAdd(amount, amount), *textReward, *RewardTextBtn, counterAudio);
}

}  // namespace cs
