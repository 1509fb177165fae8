/*
 * Fills the drift and race widgets, and pays free-flight points out as coins with an animated
 * count-up. The payment reaches the saved balance at once and only the label lags behind:
 * StepDrawCoins goes from Idle to Waiting to Counting and back, one step function a frame. While
 * idle, the label is compared with the balance and redrawn on a difference. OnCreate has to run
 * first, since it caches the result's animator and sets the starting panels.
 */
#include "game/core/player/hud/drift_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/math/format.h"
#include "engine/scene/clock.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/graphics.h"
#include "game/core/effects/timed.h"
#include "game/core/helpers/utils.h"
#include "game/core/save/data_handler.h"

namespace cs {
namespace {

constexpr float kResultSeconds = 1.5f;
constexpr int kTopFactor = 4;
constexpr int kPointsPerCoin = 10;
constexpr float kCountUpDelay = 1.3f, kCountUpSpeed = 1.8f;
constexpr float kHurrySeconds = 20, kBlinkRate = 1.5f;
constexpr Color kHurryColor{1, 0, 0, 1};

int Balance() { return DataHandler::Instance->data.balance; }

// Accepts an empty reference, so a scene may leave out the objects that are switched through here.
void Show(const Ref<SceneObject>& optional, bool show) {
  if (optional) optional->SetActive(show);
}

}  // namespace

void DriftManager::OnCreate() {
  canvasWheelAll->SetActive(false);
  textPoint->text.clear();
  textFactor->text.clear();
  textPointEnd->Object().SetActive(false);
  animPointEnd = textPointEnd->Get<Animator>();
  UpdateWrongWay(false);
  StopRace();
}

void DriftManager::OnFrame() {
  switch (StepDrawCoins) {
    case CoinStep::Idle:
      // Stars and the drift world pay without telling the HUD.
      if (m_shownBalance != Balance()) UpdateCoinsTotal();
      break;
    case CoinStep::Waiting:
      WaitForCountUp();
      break;
    case CoinStep::Counting:
      CountUp();
      break;
  }
}

void DriftManager::UpdatePoint(float points) { textPoint->text = points == 0 ? "" : FormatFixed(points); }

void DriftManager::UpdateFactor(int factor) {
  textFactor->text = factor == 0 ? "" : Concat(factor, "X");
  // The text changes in any case, but the pop and the sound need a factor of at least 2 and a
  // running component. Playing the default state starts the pop for each such call.
  if (factor <= 1 || !IsRunning()) return;
  if (const Ref<Animator> pop = textFactor->Get<Animator>()) pop->Play(pop->defaultState);
  if (factor == kTopFactor) audio4x->Play();
}

void DriftManager::UpdatePointEnd(bool ok) {
  textPointEnd->Object().SetActive(true);
  // Copies the running drift's text, so a caller has to bank the result before UpdatePoint(0)
  // clears it.
  textPointEnd->text = textPoint->text;
  textPointEnd->Get<AutoDesactive>()->SetAutoDesactivate(kResultSeconds);
  AudioSource& banked = *Get<AudioSource>();
  // With the audio source not running, the result still shows for its 1.5 seconds, but without
  // animation or sound.
  if (!banked.IsRunning()) return;
  animPointEnd->Play(ok ? "PointGood" : "PointBad");
  if (ok) banked.Play();
}

void DriftManager::UpdatePointFreeFlight(int points) {
  // Integer division: 57 points pay 5 coins.
  const int coins = points / kPointsPerCoin;
  lastCoinsCount = 0;
  // Read before the payment, because the count-up starts from this old balance and ends at the new
  // one.
  lastCoins = Balance();
  DataHandler::Instance->IncreamentBalance(coins);
  totalCoins->text = Concat(Utils::FormatSpaceNumber(lastCoins), " <color=yellow><size=24>+", coins, "</size></color>");
  StepDrawCoins = CoinStep::Waiting;
  DataHandler::Instance->Save();
}

void DriftManager::WaitForCountUp() {
  lastCoinsCount += Clock::Delta();
  // The "+coins" label stays up for 1.3 seconds. The same field then restarts from 0 as the
  // count-up's progress.
  if (lastCoinsCount <= kCountUpDelay) return;
  lastCoinsCount = 0;
  StepDrawCoins = CoinStep::Counting;
  audioCoin->Play();
}

void DriftManager::CountUp() {
  lastCoinsCount += kCountUpSpeed * Clock::Delta();
  // Progress reaches 1 after about 0.56 seconds. The second test ends the count early when there
  // is nothing to climb, as after a payment of 0 coins. Halfway from 100 to 150 the label reads
  // 125.
  if (lastCoinsCount >= 1 || lastCoins >= Balance()) {
    StepDrawCoins = CoinStep::Idle;
    UpdateCoinsTotal();
  } else {
    totalCoins->text = Utils::FormatSpaceNumber(FloorToInt(Lerp(float(lastCoins), float(Balance()), lastCoinsCount)));
  }
}

void DriftManager::UpdateCoinsTotal() {
  m_shownBalance = Balance();
  totalCoins->text = Utils::FormatSpaceNumber(m_shownBalance);
}

void DriftManager::UpdatePointTotalRace(int points, int percent) {
  textPointTotalRace->text = ToText(points);
  raceDriftPointLeft->text = percent > 0 ? "DRIFTPOINT OK !" : "DRIFTPOINT LEFT";
  textPointPercent->text = percent > 0 ? Concat("+", percent, "%") : "";
}

void DriftManager::UpdateRaceTime(float seconds, bool forceWhite) {
  textRaceTime->text = Utils::FormatSeconds(seconds);
  // The parity of the rounded product flips every two thirds of a second: 10 seconds gives 15,
  // white, and 9.3 gives 14, red. From 20 seconds up the colour stays as it was last set, unless
  // forceWhite resets it.
  if (seconds < kHurrySeconds) textRaceTime->color = RoundToInt(kBlinkRate * seconds) % 2 == 0 ? kHurryColor : kWhite;
  if (forceWhite) textRaceTime->color = kWhite;
}

void DriftManager::UpdateRaceLap(int lap, int maxlap) { textRaceLap->text = Concat(lap, "/", maxlap); }

void DriftManager::UpdateWrongWay(bool on) { Show(imgWrongWay, on); }

void DriftManager::UpdateCarDamage(float fraction) { imgDamageFill->SetFillAmount(fraction); }

void DriftManager::ShowCarDamage(bool show) { carDamage->SetActive(show); }

void DriftManager::StartRace() {
  FreeFlight->SetActive(false);
  Race->SetActive(true);
}

// Also called from OnCreate to set the starting state. It copes with unset panels, whereas
// StartRace needs both.
void DriftManager::StopRace() {
  Show(FreeFlight, true);
  Show(Race, false);
  UpdateCoinsTotal();
}

}  // namespace cs
