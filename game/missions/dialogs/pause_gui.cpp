/*
 * Pauses and resumes the game, and changes the control, hand and quality options. askForPause
 * decides by Config::Step: stepPause resumes, the finish, loading, win and refuel steps only lose
 * their touch controls (and at a finish the sound), and other steps are paused. PauseGame keeps
 * the interrupted step in LastStep for ResumeGame to restore. Leaving for another scene bypasses
 * ResumeGame, so LeaveFor resets the clock and the sound itself.
 */
#include "game/missions/dialogs/pause_gui.h"

#include "engine/audio/audio.h"
#include "engine/platform/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/core/config.h"
#include "game/core/player/hud/manage_gui.h"
#include "game/missions/dialogs/manage_dialog.h"
#include "game/missions/manage_mission.h"

namespace cs {
namespace {

void LeaveFor(std::string_view scene) {
  Clock::SetScale(1);
  Audio::SetPaused(Config::muteAll);
  Scenes::Load(scene);
}

}  // namespace

void PauseGui::OnCreate() {
  allControl = FindObject("AllControls");
  allGuiControl = FindObject("QuorvCanvas");
  myGui = FindOn<ManageGUI>("GuiControl");
}

void PauseGui::askForPause() {
  switch (Config::Step) {
    case Config::stepFin:
    case Config::stepFinFailed:
      ShowTouchControls(false);
      Audio::SetPaused(true);
      break;
    case Config::stepLoadingMission:
    case Config::stepWinMission:
    case Config::stepRefuel:
      ShowTouchControls(false);
      break;
    case Config::stepPause:
      ResumeGame();
      break;
    default:
      PauseGame();
  }
}

void PauseGui::PauseGame() {
  // askForPause does not come here from stepPause, so LastStep holds a step that can be resumed.
  Config::LastStep = std::exchange(Config::Step, Config::stepPause);
  Log::Info("Config Become 3 Here///////////");
  ShowTouchControls(false);
  Config::showGUI = false;
  Clock::SetScale(0);
  Audio::SetPaused(true);
  // The controls are filled from the settings before the panel becomes visible.
  InitPauseDiag();
  Dialogs().showPause(true);
  if (Vemboi6) Vemboi6->SetActive(true);
}

void PauseGui::ResumeGame() {
  // PauseGame leaves allControl alone, so this matters only when something else has switched it
  // off.
  allControl->SetActive(true);
  ShowTouchControls(true);
  Config::showGUI = true;
  Clock::SetScale(1);
  Audio::SetPaused(Config::muteAll);
  // A pause during the intro camera does not go back to it but continues with stepRotation.
  Config::Step = Config::LastStep == Config::stepIntroCam ? Config::stepRotation : Config::LastStep;
  Dialogs().showPause(false);
  if (Vemboi6) Vemboi6->SetActive(false);
}

void PauseGui::ShowTouchControls(bool show) {
  if (allGuiControl) allGuiControl->SetActive(show);
}

void PauseGui::InitPauseDiag() {
  ShowControl();
  ShowQuality();
  // The quality range is mapped to the slider's 0 to 1. Notify::No sets the value without
  // notifying, since this shows a setting and is not the player's choice.
  sliderQuality->SetValue(InverseLerp(Config::qualityLow, Config::qualityHigh, float(Config::Quality)), Notify::No);
  btRetryingMission->SetActive(Config::MissionStep != Config::mstepNone);
  optLefthand->SetOn(Config::leftHand, Notify::No);
}

void PauseGui::onClick_ControlGyro() { ChooseControl(Config::padTilt); }

void PauseGui::onClick_ControlButton() { ChooseControl(Config::padButtons); }

void PauseGui::onClick_ControlWheel() { ChooseControl(Config::padWheel); }

void PauseGui::ChooseControl(int mode) {
  // The choice takes effect and is saved at once, without waiting for the game to resume.
  Config::PadMode = mode;
  SettingsStore::SetInt("pad", mode);
  SettingsStore::Save();
  ShowControl();
}

void PauseGui::ShowControl() {
  const int mode = Config::PadMode;
  imgCtrlGyro->sprite = mode == Config::padTilt ? ctrlGyro1 : ctrlGyro2;
  imgCtrlButton->sprite = mode == Config::padButtons ? ctrlButton1 : ctrlButton2;
  imgCtrlWheel->sprite = mode == Config::padWheel ? ctrlWheel1 : ctrlWheel2;
  constexpr std::array kNames{"Gyro", "Buttons", "Wheel"};
  // The mode indexes the names, so their order must follow the pad constants; at() throws for a
  // mode outside 0 to 2.
  textControl->text = Concat("Control : ", kNames.at(mode));
}

void PauseGui::onClickOptionLefthand() {
  Config::leftHand = optLefthand->IsOn();
  SettingsStore::SetInt("lefthand", Config::leftHand);
  myGui->UpdateLeftMode();
}

void PauseGui::onClick_Quality() {
  const float value = sliderQuality->Value();
  // The slider is cut into thirds: 0.2 is low, 0.5 normal and 0.9 high, with both borders counting
  // as normal. The handle stays where it was dropped until InitPauseDiag sets it again.
  Config::Quality = value < 1 / 3.f   ? Config::qualityLow
                    : value > 2 / 3.f ? Config::qualityHigh
                                      : Config::qualityNormal;
  SettingsStore::SetInt("quality", Config::Quality);
  SettingsStore::Save();
  ShowQuality();
}

void PauseGui::ShowQuality() {
  const int quality = Config::Quality;
  textQuality->text = Concat("Quality : ", quality < Config::qualityNormal   ? "Low"
                                           : quality > Config::qualityNormal ? "High"
                                                                             : "Normal");
}

void PauseGui::onClick_RetryingMission() {
  // With the dialog open the step is stepPause, so this call resumes: the step, clock and sound
  // are restored before the manager acts on the mission.
  askForPause();
  ManageMission::Find()->onClickRetryingMission();
}

void PauseGui::onClick_Retry() {
  Log::Info("Config.Step: ", Config::Step);
  // Resumes first, as in onClick_RetryingMission.
  askForPause();
  ManageMission::Find()->onClickAbortMission();
}

void PauseGui::onClick_Garage() { LeaveFor("MainMenu"); }

void PauseGui::onClick_Home() { LeaveFor("Garage"); }

void PauseGui::RestartMission() { LeaveFor(Scenes::ActiveName()); }

}  // namespace cs
