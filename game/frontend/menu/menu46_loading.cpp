/*
 * Takes the menu into the play scenes by two routes, both advanced by OnFrame. The drift route
 * fills a bar and starts loading FreeFlight3 once the bar is far enough; isLoading marks it. The
 * track route loads MountainFlight at once but holds it until the player presses play, and
 * StepLoading follows it. The pending load of either route sits in loadingLevel.
 */
#include "engine/platform/log.h"
#include "engine/storage/settings_store.h"
#include "game/frontend/menu/menu46.h"

namespace cs {
namespace {

constexpr float kBarSeconds = 7;
constexpr float kFillThatStartsLoad = 0.8f;
constexpr float kShortestTrackLoad = 3.8f;  // seconds
constexpr float kReadyProgress = 0.8f;
constexpr float kLabelPhaseSeconds = 0.2f;
constexpr std::array kLabelDots{0, 1, 2, 3, 2, 1};  // by phase; 0 leaves the label as it is

}  // namespace

void Menu46::OnFrame() {
  if (Input::WasPressed(kBackKey)) AnswerBackKey();
  if (StepLoading == TrackLoad::Loading) FollowTrackLoad();
  // With even filling, 0.8 of the 7 second bar is reached after about 5.6 seconds. Clearing
  // isLoading makes the load start once and not on each later frame.
  if (isLoading && loadingFiller->FillAmount() >= kFillThatStartsLoad) {
    loadingLevel = Scenes::LoadAsync("FreeFlight3");
    isLoading = false;
  }
}

void Menu46::SelectMode(int entry) {
  i = entry;
  Log::Info("TheValueOf'i'is: ", entry);
}

void Menu46::onClickLoading() {
  Log::Info("LevelModesssssss");
  if (i == kHighwayEntry && highwayRacerMode) {
    Log::Info("HighWayRacerMode");
    highwayRacerMode->SetActive(true);
  }
  if (i != kDriftEntry) return;
  Log::Info("LevelModesssssssIn00000");
  if (SettingsStore::GetInt("Modes") == 1) {
    LevelSelection->SetActive(true);
  } else {
    // Only opens the panel; the bar and the load begin with LoadingScene.
    ClickTo("Loading");
  }
  Log::Info("LevelModes");
}

void Menu46::LoadingScene() {
  loadingFiller->TweenFill(1, kBarSeconds);
  isLoading = true;
}

void Menu46::DriftMode() {
  LoadingScene();
  ClickTo("Loading");
}

void Menu46::onClickLoadingTrack() {
  ClickTo("Loading");
  showAdmobNow = true;
  StepLoading = TrackLoad::Loading;
  countWait2Sec = countLoadingLabel = 0;
  StepLoadingLabel = 0;
  StopMusic();
  BtGo->SetActive(false);
  BtLoading->SetActive(true);
  BtHome->SetActive(true);
  BtPleasewait->SetActive(false);
  // The load is held straight away, so the map is not entered before ReleasePendingLoad lets it
  // go.
  loadingLevel = Scenes::LoadAsync("MountainFlight");
  (*loadingLevel)->held = true;
}

void Menu46::FollowTrackLoad() {
  if (std::exchange(showAdmobNow, false)) showAdmob();
  countWait2Sec += Clock::Delta();
  AnimateLoadingLabel();
  const std::shared_ptr<SceneLoad>& load = loadingLevel;
  // Both limits must be passed: a map at progress 0.9 after 2 seconds still waits until 3.8
  // seconds have gone by.
  if (countWait2Sec <= kShortestTrackLoad || !load || load->progress <= kReadyProgress) return;
  StepLoading = TrackLoad::Ready;
  BtGo->SetActive(true);
  BtLoading->SetActive(false);
  countWait2Sec = 0;
}

void Menu46::AnimateLoadingLabel() {
  countLoadingLabel += Clock::Delta();
  if (countLoadingLabel <= kLabelPhaseSeconds) return;
  countLoadingLabel = 0;
  // Phase 0 keeps the single dot of phase 5, and phase 1 writes it again, so one dot stands for
  // three phases, then two, three and two dots for one phase each.
  if (const int dots = kLabelDots[StepLoadingLabel]; dots > 0) Loading->text = "LOADING" + std::string(dots, '.');
  StepLoadingLabel = (StepLoadingLabel + 1) % int(kLabelDots.size());
}

void Menu46::ReleasePendingLoad() {
  // Emptying the slot while taking the load makes a second call do nothing.
  if (const std::shared_ptr<SceneLoad> load = std::exchange(*loadingLevel, nullptr)) load->held = false;
}

void Menu46::onClickPlay() {
  ReleasePendingLoad();
  BtGo->SetActive(false);
  BtHome->SetActive(false);
  BtPleasewait->SetActive(true);
}

void Menu46::onClickPlayAbort() {
  ReleasePendingLoad();
  // Stops OnFrame from starting FreeFlight3 after the player has backed out.
  isLoading = false;
  Scenes::Load("MainMenu");
}

void Menu46::onClickGarage() {
  StopMusic();
  // "None" matches no panel, so all of them are hidden while the scene changes.
  SelectUi("None");
  Scenes::Load("MainMenu");
}

}  // namespace cs
