/*
 * Runs the main menu's panels, options, totals and adverts. SelectUi is the one switch between
 * panels: it shows the panel whose name matches, hides the others and records the name in
 * StepDraw. The back key, the advert timeout and the pause handling all decide by that record.
 * Advert calls are skipped when the scene has no controller.
 */
#include "game/frontend/menu/menu46.h"

#include "engine/platform/platform.h"
#include "engine/scene/find.h"
#include "engine/storage/settings_store.h"
#include "game/core/config.h"
#include "game/core/helpers/utils.h"
#include "game/core/quality/manage_quality.h"
#include "game/core/save/data_handler.h"
#include "game/frontend/adverts/admob_controller.h"
#include "game/frontend/menu/menu_music.h"
#include "game/frontend/promotion/vembo_manager.h"
#include "game/missions/manage_mission.h"
#include "game/missions/markers/stars_main.h"

namespace cs {
namespace {

constexpr float kAdvertPanelSeconds = 1.5f;
constexpr int kStarsBeforeRatePrompt = 6;

void OpenIfSet(const std::string& link, std::string_view ending = {}) {
  if (!link.empty()) Platform::OpenLink(Concat(link, ending));
}

}  // namespace

void Menu46::OnCreate() {
  instance = this;
  FPS->SetActive(Config::DEBUG);
  ShowTotals();
  // Notify::No keeps this first sync of the toggles from being taken for a change by the player.
  optLefthand->SetOn(Config::leftHand, Notify::No);
  optSound->SetOn(Config::muteAll, Notify::No);
  for (const MaterialPtr& material : MatTransparent) material->SetShader(ManageQuality::kReflectingGlass);
}

void Menu46::ShowTotals() {
  KMtext->text = Concat("Total Distance : ", FormatFixed(Config::DistanceKM, 1), " km");
  Speedtext->text = Concat("Max Speed : ", FormatFixed(Config::MaxSpeed * Config::SpeedAdjust), " km/h");
  Startext->text = Concat("Bonus <color=orange>$</color> found : ", StarsMain::FoundSoFar(), " / 10");
  StarNbLabel->text = Utils::FormatSpaceNumber(DataHandler::Instance->data.balance);
}

void Menu46::OnEnable() { MenuMusic::Resume(Get<AudioSource>()); }

void Menu46::StopMusic() { MenuMusic::Leave(Get<AudioSource>()); }

void Menu46::OnFirstFrame() {
  if (SettingsStore::GetInt("IsPlay") == 1) DefficultyPanel->SetActive(false);
  if (!Config::muteAll) Audio::SetPaused(false);
  audioClic = FindOn<AudioSource>("ClicButton");
  // The menu must be selected before LoadAndDisplayInt, which may replace it with the "Ads" panel;
  // the other way round, the menu would hide that panel at once. The controller has to be found
  // before that call too, or no interstitial is paced.
  SelectUiMenu();
  admobController = AdmobController::Find();
  LoadAndDisplayInt(false);
  setRateAndTabStar();
}

void Menu46::setRateAndTabStar() {
  int stars = 0;
  for (const OneMission& row : Config::AllMissions) {
    stars += ManageMission::BestStars(row.Id);
  }
  // The sum runs over the best stars of all missions: 6 stars do not bring the prompt, 7 do,
  // unless the player has already gone to rate.
  showRate = stars > kStarsBeforeRatePrompt && SettingsStore::GetInt("already_rate") == 0;
}

void Menu46::OnApplicationPause(bool paused) {
  // An interstitial takes the focus when it opens and gives it back when it closes.
  if (StepDraw == "Ads") {
    // Drops the timeout that SelectUi set for the "Ads" panel, since the menu returns right here.
    CancelCalls();
    SelectUiMenu();
  }
  // Puts the mute back on return, in case audio came back with the application.
  if (!paused && Config::muteAll) Audio::SetPaused(true);
  if (!admobController) return;
  if (paused) {
    admobController->pauseAd();
  } else {
    admobController->resumeAd();
  }
}

void Menu46::SelectUi(std::string_view panel) {
  uiMenu->SetActive(panel == "Menu");
  uiOption->SetActive(panel == "Option");
  uiAbout->SetActive(panel == "About");
  uiStoryMode->SetActive(panel == "StoryMode");
  uiLoading->SetActive(panel == "Loading");
  uiAds->SetActive(panel == "Ads");
  // "Pub" and "Quit" share this panel, so it is switched off for every name and back on by
  // ShowPromotionPanel for those two.
  uiPub->SetActive(false);
  if (panel == "Pub" || panel == "Quit") ShowPromotionPanel(panel == "Quit");
  // The first return to the menu after a promotion panel refreshes the banners and clears the
  // flag; returns from other panels leave them alone.
  if (panel == "Menu" && std::exchange(HaveToRefreshAdsBackscreen, false)) Vembo_Manager::RefreshBanners(0, 1);
  if (panel == "Ads") {
    After(kAdvertPanelSeconds, [this] {
      // The player may have moved on within the 1.5 seconds, for example to "Quit" with the back
      // key, and must not be pulled back to the menu.
      if (StepDraw == "Ads") SelectUiMenu();
    });
  }
  StepDraw = panel;
}

void Menu46::ShowPromotionPanel(bool quitPrompt) {
  HaveToRefreshAdsBackscreen = true;
  uiPubVembo->SetActive(!quitPrompt);
  uiPubQuit->SetActive(quitPrompt);
  uiPubQuitYNR->SetActive(showRate);
  uiPubQuitYN->SetActive(!showRate);
  uiPub->SetActive(true);
}

void Menu46::Click() {
  if (audioClic) audioClic->Play();
}

void Menu46::ClickTo(std::string_view panel) {
  Click();
  SelectUi(panel);
}

void Menu46::AnswerBackKey() {
  // The order matters: the menu and the advert panel lead to the quit prompt first. After that, a
  // track load that is running or ready is aborted, and only then does the key mean a return to
  // the menu.
  if (StepDraw == "Menu" || StepDraw == "Ads") {
    ClickTo("Quit");
  } else if (StepLoading != TrackLoad::Idle) {
    hideAdmob();
    onClickPlayAbort();
  } else {
    ClickTo("Menu");
  }
}

void Menu46::onClickQuitYes() { Platform::Requested().quit = true; }
void Menu46::onClickFB() { OpenIfSet(socialLink); }
void Menu46::RateUs() { OpenIfSet(storePageLink, applicationId); }
void Menu46::MoreGames() { OpenIfSet(makerStoreLink); }

void Menu46::onClickQuitRate() {
  if (SettingsStore::GetInt("already_rate") == 0) {
    // Stored before the link opens, because the application may be closed while it is in the
    // background.
    SettingsStore::SetInt("already_rate", 1);
    SettingsStore::Save();
  }
  Click();
  OpenIfSet(storePageLink, Config::BundleID);
}

void Menu46::onClickOptionSound() {
  Config::muteAll = optSound->IsOn();
  Click();
  SettingsStore::SetInt("muteall", Utils::BoolToInt(Config::muteAll));
  Audio::SetPaused(Config::muteAll);
}

void Menu46::onClickOptionLefthand() {
  Config::leftHand = optLefthand->IsOn();
  Click();
  SettingsStore::SetInt("lefthand", Utils::BoolToInt(Config::leftHand));
}

void Menu46::hideAdmob() {
  if (admobController) admobController->hideAd();
}

void Menu46::showAdmob() {
  if (admobController && !admobController->isAdMini()) admobController->showAd();
}

void Menu46::LoadAndDisplayInt(bool force) {
  // Each call counts as a menu visit in the pacing, so calling this more often brings adverts
  // sooner. The panel goes up only when an interstitial was due and loaded.
  if (admobController && admobController->PaceMenuInterstitial(force)) SelectUi("Ads");
}

}  // namespace cs
