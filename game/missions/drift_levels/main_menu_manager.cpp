/*
 * Carries one drift level from set-up to departure. SetUpLevel either leaves the scene to free
 * roam or activates the level that LevelIndex reads from the settings store; Accepts then starts
 * its clock, and CompleteLevel stops the clock, pays and counts up the result. Loading only
 * records a destination, and OnFrame leaves for it once the bar is nearly full.
 */
#include "game/missions/drift_levels/main_menu_manager.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/graphics.h"
#include "game/core/helpers/rewarded_video.h"
#include "game/core/save/data_handler.h"
#include "game/missions/drift_levels/level_stats.h"
#include "game/missions/drift_levels/timer.h"
#include "game/missions/drift_world/track_components.h"

namespace cs {
namespace {

constexpr auto kLevelScene = "FreeFlight3";
constexpr float kCountSeconds = 3;
constexpr float kBarSeconds = 1.5f, kBarNearlyFull = 0.9f;
constexpr float kLoadingDrag = 0.01f;

int Balance() { return DataHandler::Instance->data.balance; }

}  // namespace

bool MainMenuManager::IsPlayingLevel() { return instance && SettingsStore::GetInt("Modes") == 1; }

int MainMenuManager::LevelIndex() const {
  return SettingsStore::GetIntWithin("Mission", 0, int(DriftMissions.size()) - 1, 0);
}

LevelStats& MainMenuManager::Level() const { return *DriftMissions.at(LevelIndex())->Get<LevelStats>(); }

void MainMenuManager::OnFirstFrame() {
  SetUpLevel();
  if (GainDriftPointsShowInRewardsChase) GainDriftPointsShowInRewardsChase->text = ToText(Balance());
}

void MainMenuManager::SetUpLevel() {
  const bool isLevel = IsPlayingLevel();
  // Every level goes off first, so no more than the chosen one is left active, whatever state the
  // scene started in.
  for (const Ref<SceneObject>& level : DriftMissions) level->SetActive(false);
  FreeModeMissions->SetActive(!isLevel);
  if (!isLevel) {
    for (const auto& object : {TimerGameObject, DriftModeMissionPopUp, DriftPointPopUp}) object->SetActive(false);
    return;
  }
  // The first level ever started shows the mission pop-up and sets openOnce; later ones show the
  // instructions instead.
  const bool isFirstTime = SettingsStore::GetInt("openOnce") == 0;
  (isFirstTime ? DriftModeMissionPopUp : InstructionPopUp)->SetActive(true);
  if (isFirstTime) SettingsStore::SetInt("openOnce", 1);
  DriftMissions.at(LevelIndex())->SetActive(true);
}

void MainMenuManager::OnDestroy() {
  if (!DataHandler::Instance) return;
  DataHandler::Instance->Save();
  DataHandler::Instance->Load();
}

void MainMenuManager::Accepts() {
  DriftPointPopUp->SetActive(true);
  TimerGameObject->Get<Timer>()->CountDownFrom(Level().Timer);
  TotalDriftPoint->text = ToText(Level().DriftPoints);
}

void MainMenuManager::CompleteLevel() {
  const int reward = Level().DriftPoints;
  DriftMisisonCompletePopUp->SetActive(true);
  DriftCanvas->SetActive(false);
  MaingamePlay->Stop();
  // With TimeUp set, Timer::OnFrame returns at once, so the clock cannot run out and open the lose
  // panel over the win.
  TimerGameObject->Get<Timer>()->TimeUp = true;
  TimerGameObject->SetActive(false);
  // Paid before the count-ups start, because Balance() is read below as their end value: with 200
  // held and a reward of 500, the total counts to 700.
  DataHandler::Instance->IncreamentBalance(reward);
  CountUp(*GainDriftPoints, reward, kCountSeconds);
  CountUp(*TotalDriftPoints, Balance(), kCountSeconds);
  GainDriftPointsShowInRewards->text = ToText(reward);
}

void MainMenuManager::CountUp(UiText& text, int to, float seconds) {
  // Ends a count still running on this text, so two tweens don't write different numbers to it.
  StopTweens(text);
  counterAudio->Play();
  // The sound is shared, so the first count to finish silences it. Counts started as a pair are
  // therefore given the same length.
  const auto stopTicking = [ticking = counterAudio] { ticking->Stop(); };
  TweenCount(text, 0, to, seconds, [&text](int value) { text.text = ToText(value); }, {.onDone = stopTicking});
}

void MainMenuManager::Loading(int i) {
  DriftCanvas->SetActive(false);
  LoadingScreen->SetActive(true);
  // Any other value shows the loading screen but sets no destination, so OnFrame has nothing to
  // leave for.
  if (i < kRestart || i > kNext) return;
  m_destination = Destination(i);
  UiImage& bar = *loadingFiller;
  // Unscaled, so the bar fills at its normal pace even while the game clock is slowed or stopped;
  // Leave sets the scale back to 1.
  Tween(bar, kBarSeconds, [&bar](float fill) { bar.SetFillAmount(fill); }, {.unscaled = true});
}

void MainMenuManager::OnFrame() {
  // The exchange empties m_destination before leaving, so the load starts once although the bar
  // stays nearly full on later frames.
  if (m_destination && loadingFiller->FillAmount() >= kBarNearlyFull) Leave(*std::exchange(m_destination, {}));
  KeepBalanceShown();
}

void MainMenuManager::KeepBalanceShown() {
  // The drift that was running at the win still pays its coins when it ends, which may be after the count-up: the
  // balance shown then keeps up with them, as the coin counter does. Not while a count-up or the bonus runs.
  if (!DriftMisisonCompletePopUp || !DriftMisisonCompletePopUp->IsActive() || !TotalDriftPoints) return;
  // The ticking sound doubles as the sign of a running count-up, since CountUp starts it and the
  // end of the count stops it.
  if ((counterAudio && counterAudio->IsPlaying()) ||
      (CongratulationPopUp2xReward && CongratulationPopUp2xReward->IsActive()))
    return;
  TotalDriftPoints->text = ToText(Balance());
}

void MainMenuManager::Leave(Destination destination) {
  Clock::SetScale(1);
  if (destination == kNext) {
    GoToNextLevel();
  } else {
    Scenes::LoadAsync(destination == kHome ? "Garage" : kLevelScene);
  }
}

// The index starts at 0, so next is also the number of levels done. With three missions, index 0
// stores Mission 1 and reloads the level scene; index 2 gives next 3, leaves Mission at 2 and
// loads the main menu. The maximum keeps a replayed early level from lowering Levels.
void MainMenuManager::GoToNextLevel() {
  const int next = LevelIndex() + 1;
  SettingsStore::SetInt("Levels", std::max(SettingsStore::GetInt("Levels"), next));
  const bool wasLast = next == std::ssize(DriftMissions);
  if (!wasLast) SettingsStore::SetInt("Mission", next);
  Scenes::LoadAsync(wasLast ? "MainMenu" : kLevelScene);
  if (const Ref<TrackComponents> world = TrackComponents::instance; world && world->PlayerCar) {
    world->PlayerCar->Get<Body>()->drag = kLoadingDrag;
  }
}

void MainMenuManager::Get2xReward() { OfferRewardedVideo(*this, &MainMenuManager::GiveReward2x); }

void MainMenuManager::GiveReward2x() {
  DataHandler::Instance->IncreamentBalance(2 * Level().DriftPoints);
  CongratulationPopUp2xReward->SetActive(true);
}

void MainMenuManager::Get2xRewardInChase() { OfferRewardedVideo(*this, &MainMenuManager::GiveReward2xInChase); }

void MainMenuManager::GiveReward2xInChase() {
  DataHandler::Instance->IncreamentBalance(Balance());
  CongratulationPopUp2xReward->SetActive(true);
}

}  // namespace cs
