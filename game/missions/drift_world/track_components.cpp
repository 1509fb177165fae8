/*
 * Steps the free-roam challenges through m_stage, which CanOffer checks so that one offer or
 * challenge excludes the next. OpenOffer shows a panel, BeginChallenge clears it away and resets
 * the clock, and a routine counts down, waits out the run and opens the result. ReturnToRoaming
 * ends it normally, while OnFrame calls WipeOut if the car is lost on the way. The countdown and
 * music can also be used while the stage is Roaming.
 */
#include "game/missions/drift_world/track_components.h"

#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "engine/platform/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/find.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/graphics.h"
#include "game/core/config.h"
#include "game/core/player/player_vehicle.h"
#include "game/core/start_up.h"
#include "game/missions/dialogs/manage_dialog.h"
#include "game/missions/drift_levels/main_menu_manager.h"
#include "game/missions/drift_world/chase_car.h"
#include "game/missions/drift_world/on_trigger_cash.h"

namespace cs {
namespace {

constexpr float kFindPlayerDelay = 1;
constexpr float kCashOfferDelay = 5;
constexpr float kSlowMotion = 0.5f;

}  // namespace

void TrackComponents::OnFirstFrame() {
  FindingPlayer();
  // OnTriggerCash may not have set its instance yet on the first frame, so the search is repeated
  // a second later; it does nothing if the car was found.
  After(kFindPlayerDelay, &TrackComponents::FindingPlayer);
  Show(Coins, false);
  After(kCashOfferDelay, &TrackComponents::Dialogue);
}

void TrackComponents::FindingPlayer() {
  if (!PlayerCar && OnTriggerCash::instance) PlayerCar = OnTriggerCash::instance->Object();
}

// The first offer of a cash run waits until nothing else is on the screen.
void TrackComponents::Dialogue() {
  m_isOfferDue = !CanOffer();
  if (!m_isOfferDue) ShowObjective();
}

void TrackComponents::OnFrame() {
  if (m_isOfferDue && CanOffer()) {
    m_isOfferDue = false;
    ShowObjective();
  }
  const bool isUnderWay = m_stage == Stage::CashRun || m_stage == Stage::Chase || m_stage == Stage::ChaseOver;
  if (isUnderWay && Config::Step == Config::stepFinFailed) WipeOut();
  if (!timerIsRunning) return;
  // Held at zero so that the frame that passes the end stops the clock and still writes the final
  // text below.
  timeRemaining = std::max(timeRemaining - Clock::Delta(), 0.f);
  timerIsRunning = timeRemaining > 0;
  // Counts a started second as a whole one: 44.3 s shows 45 and 0.2 s shows 1, so zero appears
  // only once the clock has stopped.
  const int shown = timerIsRunning ? FloorToInt(timeRemaining + 1) : 0;
  timeText->text = FormatPadded(shown / 60) + ":" + FormatPadded(shown % 60);
}

void TrackComponents::Show(const Ref<SceneObject>& optional, bool show) {
  if (optional) optional->SetActive(show);
}

bool TrackComponents::CanOffer() const {
  const bool isRoaming = PlayerVehicle::IsDriving() && Config::MissionStep == Config::mstepNone;
  const Ref<StartUp> startUp = FindOfType<StartUp>();
  const bool isOutOfFuel =
      startUp && startUp->fuelRefillPopUp && (startUp->fuelRefillPopUp->IsActive() || startUp->FailedPopUp->IsActive());
  return m_stage == Stage::Roaming && isRoaming && !isOutOfFuel && !ManageDialog::Find()->IsShowingAny() &&
         !MainMenuManager::IsPlayingLevel();
}

bool TrackComponents::OpenOffer(SceneObject& panel) {
  if (!CanOffer()) return false;
  // Leaving Roaming makes CanOffer false, so no second offer can open over this one.
  m_stage = Stage::Offering;
  OpenPanel(panel);
  return true;
}

void TrackComponents::OpenPanel(SceneObject& panel) {
  m_isAsking = true;
  panel.SetActive(true);
  CanvasMenu->SetActive(true);
  Quorv_Canvas->SetActive(false);
  PlayerVehicle::Find()->StopInputs(false);  // the hidden controls would leave the pedals as they were
}

void TrackComponents::BeginChallenge(Stage challenge, SceneObject& offer) {
  m_stage = challenge;
  m_isAsking = false;
  offer.SetActive(false);
  Quorv_Canvas->SetActive(true);
  Show(Checkpoints, false);
  Show(ChaseMissionpoints, false);
  StopTweens(*PlayerCar->Get<Body>());
  ResetTime();
  // Undoes the slow motion that an open offer may have set; otherwise the countdown would run
  // slowly too.
  Clock::SetScale(1);
}

void TrackComponents::ReturnToRoaming() {
  CloseChallenge();
  StopTweens(*PlayerCar->Get<Body>());
  SetCarDrag(PlayerCar, PlayerVehicle::kRollingDrag);
}

void TrackComponents::CloseChallenge() {
  m_stage = Stage::Roaming;
  m_isAsking = false;
  for (const auto& panel :
       {Objective, MissionObjective, ChaseMissionObjective, MissionWin, MissionChaseWin, timer, Coins}) {
    Show(panel, false);
  }
  for (const auto& part : {Quorv_Canvas, GuiControls, Checkpoints, ChaseMissionpoints}) Show(part, true);
  StopMusic();
  Clock::SetScale(1);
}

// A run or a chase that ends in the sea is over: its clock, coins or quarry go with it, and the wreck is left as it
// fell.
void TrackComponents::WipeOut() {
  // Read before CloseChallenge, which sets the stage back to Roaming.
  const bool wasChasing = m_stage != Stage::CashRun;
  // Ends the run's routine, which would otherwise finish its wait and open the result panel after
  // the wipe-out.
  StopRoutines();
  stopTime();
  for (const Ref<SceneObject>& image : CountdownImages()) image->SetActive(false);
  // ReturnToRoaming would also reset the drag and stop the tweens on the car's body, so only its
  // first half is used here.
  CloseChallenge();
  if (!wasChasing) return;
  StopChaseClock();
  PutChaseAway();
}

void TrackComponents::Reject() {
  ReturnToRoaming();
  Log::Info("RejectMissionHere");
}

Routine TrackComponents::CountDown() {
  // A mission borrows this countdown while the stage is Roaming, and then the free-roam buttons
  // stay.
  if (m_stage != Stage::Roaming) GuiControls->SetActive(false);
  // The high drag holds the car for five seconds: one of waiting, then one for each of the four
  // images.
  SetCarDrag(PlayerCar, kHoldingDrag);
  co_await Wait(1);
  for (const Ref<SceneObject>& image : CountdownImages()) {
    image->SetActive(true);
    co_await Wait(1);
    image->SetActive(false);
  }
  SetCarDrag(PlayerCar, PlayerVehicle::kRollingDrag);
}

Routine TrackComponents::RunAgainstTheClock() {
  co_await CountDown();
  timer->SetActive(true);
  startTime();
  // This wait ends the run, not the clock on the screen. Both take kRunSeconds, which keeps them
  // together.
  co_await Wait(kRunSeconds);
}

void TrackComponents::StartGameMission() { Start(DelayCarMission()); }

Routine TrackComponents::DelayCarMission() { co_await CountDown(); }

void TrackComponents::CancelGameMission() {
  StopRoutines();
  // The routine may be stopped while an image is up, before it reaches the line that hides it, so
  // all of them are hidden here.
  for (const Ref<SceneObject>& image : CountdownImages()) image->SetActive(false);
}

void TrackComponents::PlayMusic() {
  DriftingMusic->clip = DriftAudio;
  DriftingMusic->loop = true;
  DriftingMusic->Play();
}

void TrackComponents::StopMusic() {
  if (DriftingMusic) DriftingMusic->Stop();
}

void TrackComponents::ShowObjective() {
  // The clock slows only if the panel really opened; a refused offer leaves the game at its speed.
  if (!isBigMission && OpenOffer(*Objective)) Clock::SetScale(kSlowMotion);
}

void TrackComponents::Accept() {
  // Must come before StartMission: the countdown looks at the stage, and the clock needs its full
  // time back.
  BeginChallenge(Stage::CashRun, *Objective);
  PlayMusic();
  Coins->SetActive(true);
  StartMission();
}

Routine TrackComponents::DelayCar() {
  co_await RunAgainstTheClock();
  CollectingCash();
}

void TrackComponents::CollectingCash() {
  stopTime();
  // Uses OpenPanel because OpenOffer would refuse: the stage is still CashRun, and stays so until
  // Next closes the challenge and restores the speed and drag set below.
  OpenPanel(*MissionWin);
  CollectedCash->text = ToText(SettingsStore::GetInt("Cash"));
  timer->SetActive(false);
  SetCarDrag(PlayerCar, kResultDrag);
  Clock::SetScale(kSlowMotion);
}

void TrackComponents::Next() { ReturnToRoaming(); }

}  // namespace cs
