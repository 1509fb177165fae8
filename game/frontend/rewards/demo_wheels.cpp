/*
 * Runs a prize wheel and pays out what it lands on. A spin starts free once, or from SipnReward or
 * rewardDone, and the picker wheel then calls Win, which adds the prize to ammount. claimBtn pays
 * that total into the saved balance, while the rewarded video pays twice the total. m_claimed
 * marks a total as paid, so the next win starts a new one.
 */
#include "game/frontend/rewards/demo_wheels.h"

#include "engine/platform/log.h"
#include "engine/storage/settings_store.h"
#include "game/core/helpers/rewarded_video.h"
#include "game/core/save/data_handler.h"
#include "game/frontend/rewards/coin_count_up.h"
#include "packages/adverts/advert_handler.h"

namespace cs {

void DemoWHEELS::OnFirstFrame() {
  claimButton->SetActive(false);
  watchRewardedBtn->onClick.Add(*this, &DemoWHEELS::ClaimRewardedVideo);
  uiSpinButton->onClick.Add(*this, &DemoWHEELS::SpinForFree);
}

void DemoWHEELS::SpinForFree() {
  // The flag is set before the wheel turns, so each later click opens the video panel instead.
  if (SettingsStore::GetInt("oneTimeSpin") != 0) return rewardVideoPanel->SetActive(true);
  SettingsStore::SetInt("oneTimeSpin", 1);
  uiSpinButtonText->text = "SPINNING";
  coinsParticles->SetActive(true);
  Spin(true);
}

void DemoWHEELS::WatchRewardedVideo() { OfferRewardedVideo(*this, &DemoWHEELS::SipnReward); }

void DemoWHEELS::SipnReward() {
  coinsParticles->SetActive(true);
  rewardVideoPanel->SetActive(false);
  Spin(false);
}

void DemoWHEELS::rewardDone() {
  uiSpinButtonText->text = "Spinning";
  Spin(false);
}

void DemoWHEELS::Spin(bool isFree) {
  // Win enables the button again, so a click cannot start a second spin while the wheel turns.
  uiSpinButton->interactable = false;
  noThanksBtn->SetActive(false);
  pickerWheel->Spin([self = Ref(this), isFree](const WheelPiece& piece) { self->Win(piece, isFree); });
}

void DemoWHEELS::Win(const WheelPiece& piece, bool isFree) {
  Log::Info(" <b>Index:</b> ", piece.index, "           <b>Name:</b> ", piece.label, "\n <b>Amount:</b> ", piece.amount,
            "      <b>Chance:</b> ", piece.chance, "%");
  // Unclaimed wins add up: 50 then 100 owe 150. After a claim, a win of 20 owes just 20.
  if (std::exchange(m_claimed, false)) ammount = 0;
  ammount = SaturatingAdd(ammount, piece.amount);

  uiSpinButton->interactable = true;
  watchRewardVideoImg->sprite = piece.icon;
  RewardIcon->SetActive(true);
  coinsParticles->SetActive(true);
  claimButton->SetActive(true);
  ThrowConfetti();
  if (isFree) return;
  uiSpinButtonText->text = "Spin Again";
  rewardText->text = ToText(ammount);
}

void DemoWHEELS::ThrowConfetti() {
  for (const Ref<SceneObject>& confetti : confetiParticles) confetti->SetActive(true);
}

void DemoWHEELS::claimBtn() {
  ThrowConfetti();
  for (std::size_t i = 0; i < confetiParticles.size(); ++i) Log::Info("PlayHere");
  // A repeated click pays nothing but still refreshes both texts, as ammount keeps the paid sum.
  if (!std::exchange(m_claimed, true)) {
    DataHandler::Instance->IncreamentBalance(ammount);
    DataHandler::Instance->Save();
  }
  RewardClaimText->text = YouGotCoins(ammount);
  RewardClaimTextInBtn->text = ToText(ammount);
}

void DemoWHEELS::ClaimRewardedVideo() { Adverts::ShowRewarded(*this, &DemoWHEELS::Watch2XRewardedVideo); }

void DemoWHEELS::Watch2XRewardedVideo() {
  // SaturatingAdd stops at the int limit instead of overflowing; 120 coins become 240.
  const int doubled = SaturatingAdd(ammount, ammount);
  DataHandler::Instance->IncreamentBalance(doubled);
  DataHandler::Instance->Save();
  CountUpCoins(doubled, *RewardClaimText, *RewardClaimTextInBtn, counterAudio);
}

}  // namespace cs
