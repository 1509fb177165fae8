/*
 * Shows the briefing or the refuel screen, counts 3.8 seconds in OnFrame, then replaces the
 * loading sign with the Go button. showLoadingMission opens and closes both variants, and it
 * stores the type first because the panels, texts and buttons are chosen by it. The component is
 * enabled only for the countdown; the panel itself stays until showLoadingMission is called with
 * false.
 */
#include "game/missions/dialogs/loading_mission_gui.h"

#include "engine/audio/audio.h"
#include "engine/math/format.h"
#include "engine/scene/clock.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/graphics.h"
#include "game/core/config.h"
#include "game/core/helpers/utils.h"
#include "game/frontend/adverts/admob_controller.h"
#include "game/missions/dialogs/manage_dialog.h"
#include "game/missions/manage_mission.h"
#include "game/missions/markers/stars_main.h"

namespace cs {
namespace {

constexpr float kLoadingSeconds = 3.8f;
constexpr float kDotSeconds = 0.2f;
// The dots grow and shrink again over six entries, so a full cycle takes a little over 6 * 0.2 =
// 1.2 seconds.
constexpr std::array kDots{"", ".", "..", "...", "..", "."};

std::string Green(const auto& value) { return Concat("<color=#00ff00ff>", value, "</color>"); }

}  // namespace

void LoadingMissionGui::showLoadingMission(bool yes, int type) {
  Dialogs().showLoadingMission(yes);
  // Closing must not undo the player's mute, so the sound stays paused if muteAll is set.
  Audio::SetPaused(yes || Config::muteAll);
  typeLoading = type;
  SetEnabled(yes);
  if (yes) {
    Open();
  } else if (type == kRefuel) {
    // Leaving the refuel screen may bring an interstitial; leaving a briefing hides the ad
    // instead.
    ShowInt();
  } else if (const Ref<AdmobController> admobController = AdmobController::Find()) {
    admobController->hideAd();
  }
}

void LoadingMissionGui::Open() {
  UILoadingMission->SetActive(typeLoading != kRefuel);
  UIRefuel->SetActive(typeLoading == kRefuel);
  if (typeLoading == kRefuel) {
    FillRefuel();
  } else {
    FillBriefing();
  }
  // Both timers restart, so a dialog that is opened again makes the player wait the full time
  // again.
  countLoading = countLoading2 = 0;
  StepLoading = 0;
  ShowGo(false);
}

void LoadingMissionGui::FillBriefing() {
  // A briefing needs a current mission; the refuel variant does not read it.
  const OneMission& row = *Config::currentMISSION;
  const std::string time = Utils::FormatSeconds(row.opt2);
  const int best = ManageMission::BestStars(row.Id);
  NbMission->text = Concat("- Mission ", row.Id, " - ");
  NameMission->text = row.line1;
  // A negative best lights all three stars, while a best of 0 lights none.
  LightStars({Star1, Star2, Star3}, best < 0 ? 3 : best, StarOn, StarOff);
  Label1->text = Concat("Laps : ", row.opt1);
  Label2->text = "Time : " + time;
  Label3->text = Concat("Bonus : +", row.star2, "% +", row.star3, "%");
  DriftPointGoal->text = Utils::FormatSpaceNumber(FloorToInt(row.star1));
  DriftCoinsPrize->text = ToText(row.coin);
  Objective->text =
      Concat("Get ", Green(row.star1), " DriftPoints in ", Green(time), " to win ", Green(row.coin), " DriftCoins");
  // Raised after all the texts are set, so that what a listener writes replaces them.
  onFilled.Raise();
}

void LoadingMissionGui::FillRefuel() {
  KMtext->text = Concat("Total Distance : ", FormatFixed(Config::DistanceKM, 1), " km");
  Speedtext->text = Concat("Max Speed : ", FormatFixed(Config::MaxSpeed * Config::SpeedAdjust), " km/h");
  Startext->text = Concat("Bonus $$$ found : ", StarsMain::FoundSoFar(), " / ", StarsMain::kStarCount);
}

void LoadingMissionGui::OnFrame() {
  countLoading += Clock::Delta();
  countLoading2 += Clock::Delta();
  if (countLoading2 > kDotSeconds) AdvanceLoadingText();
  // The bar fills in step with the wait: after 1.9 seconds it stands at one half.
  if (typeLoading == kRefuel) foregroundProgress->SetFillAmount(countLoading / kLoadingSeconds);
  if (countLoading < kLoadingSeconds) return;
  // This stops OnFrame, so the Go button is switched on once for each opening.
  SetEnabled(false);
  ShowGo(true);
}

void LoadingMissionGui::AdvanceLoadingText() {
  const bool isRefuel = typeLoading == kRefuel;
  (isRefuel ? LoadingFUEL : Loading)->text = Concat(isRefuel ? "REFUEL" : "LOADING", kDots[StepLoading]);
  // The index moves on after its entry is shown, and wraps from 5 to 0.
  StepLoading = (StepLoading + 1) % int(kDots.size());
  countLoading2 = 0;
}

void LoadingMissionGui::ShowGo(bool ready) {
  const bool isRefuel = typeLoading == kRefuel;
  (isRefuel ? BtGoFUEL : BtGo)->SetActive(ready);
  (isRefuel ? BtLoadingFUEL : BtLoading)->SetActive(!ready);
}

void LoadingMissionGui::ShowInt() {
  const Ref<AdmobController> admobController = AdmobController::Find();
  // The cover appears only if there is a controller and its pacing call agrees.
  if (admobController && admobController->PaceRefuelInterstitial()) CoverAdvertLoading();
}

}  // namespace cs
