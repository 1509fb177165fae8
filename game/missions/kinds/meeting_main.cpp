/*
 * Runs a timed drive to a goal. A camera intro shows the goal with the end zone hidden; when it
 * ends, the zone appears and OnFrame counts mytime down in play, while knocks reported by the car
 * lower Config::CarDamage. With Has2Step, stopping in the first stop's trigger leads through
 * FistStepOk to RetournCar, which moves the beacon on to the second place. isFinnished closes the
 * mission to further ticks and knocks, whichever way it ended.
 */
#include "game/missions/kinds/meeting_main.h"

#include "engine/audio/audio.h"
#include "engine/math/format.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/storage/settings_store.h"
#include "game/core/layers.h"
#include "game/core/player/camera_move.h"
#include "game/core/player/car_physics.h"
#include "game/core/player/my_player_manager.h"
#include "game/missions/kinds/errands.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kSecondStepDelay = 2;  // seconds after the first stop

}  // namespace

void MeetingMain::OnCreate() {
  OlderMission::OnCreate();
  myPlayer = PlayerCar();
  // The drift track's tutorial starts again.
  SettingsStore::SetInt("tutorial", 0);
  SettingsStore::Save();
}

void MeetingMain::OnEnable() {
  // Listening for knocks and showing the gauge go together: with the damage rule off, neither is
  // set up here nor undone in OnDisable.
  if (!CountsDamage()) return;
  Config::CarDamage = 1;
  Config::ShowCarDamage = true;
  if (myPlayer) myPlayer->GetCarDamageFunc.Add(*this, &MeetingMain::GetCarDamage);
}

void MeetingMain::OnDisable() {
  // The cap goes back before the damage test, so it is restored with the damage rule off too.
  // lastMaxRealSpeed stays 0 until the first frame has read it, so a mission disabled earlier
  // leaves the car's cap alone.
  if (HighSpeed && myPlayer && lastMaxRealSpeed > 0) myPlayer->SetRealMaxspeed(lastMaxRealSpeed);
  if (!CountsDamage()) return;
  Config::ShowCarDamage = false;
  if (myPlayer) myPlayer->GetCarDamageFunc.Remove(*this);
}

void MeetingMain::OnFirstFrame() {
  Config::currentScore = 0;
  StartTimeLimit();
  isFinnished = false;
  Objective(Msg2, Write::kInkWhite, true);
  EndMission->SetActive(false);
  StartCameraIntro({.lookAt = CameraFirstLook->Position(), .side = -1, .minimum = 5});
  After(timeIntroMessage, &MeetingMain::IntroMessage);
  if (HighSpeed) {
    lastMaxRealSpeed = myPlayer->GetRealMaxspeed();
    myPlayer->SetRealMaxspeed(HighSpeedValue);
  }
}

void MeetingMain::IntroMessage() { Story(Msg1, 0, 0.5f); }

void MeetingMain::OnIntroEnd() {
  // An intro that ends before timeIntroMessage must not bring its message up later, during play.
  CancelCalls();
  EndMission->SetActive(true);
  if (Has2Step) Beacon->SetPosition(FirstBecon->Position());
  if (IntroHide) IntroHide->SetActive(false);
}

void MeetingMain::OnFrame() {
  if (StepIntro) {
    RunIntro();
    return;
  }
  // With two steps the distance follows the beacon, so moving the beacon is enough to retarget it.
  const Ref<SceneObject>& target = Has2Step ? Beacon : EndMission;
  Config::currentScore =
      errands::ShownDistance(errands::GroundDistance(target->Position(), myPlayer->Object().Position()));
  if (!InGame() || isFinnished) return;
  mytime -= Clock::Delta();
  if (mytime < 0) {
    // Clamped before it is formatted, so the display ends on zero and not on a small negative
    // time.
    mytime = 0;
    Config::winScore = FormatFixed(mytime, 1);
    missionFailed("You were too slow...");
    return;
  }
  Config::winScore = FormatFixed(mytime, 1);
}

void MeetingMain::GetCarDamage() {
  // Knocks in the intro or after the end cost nothing, and a wreck can't fail the mission twice.
  if (!InGame() || isFinnished) return;
  Config::CarDamage -= kDamagePerKnock;
  if (Config::CarDamage > 0) return;
  if (CrashedSmokes) CrashedSmokes->SetActive(true);
  missionFailed("Your car is badly damaged...");
}

void MeetingMain::missionFailed(std::string msg) {
  isFinnished = true;
  Fail(std::move(msg));
}

void MeetingMain::FistStepOk() { After(kSecondStepDelay, &MeetingMain::RetournCar); }

// Runs two seconds after the stop, with the clock still counting. The car is turned in place to
// the rotation of LookAtSecondStep, ready for the second leg.
void MeetingMain::RetournCar() {
  Beacon->SetPosition(SecondBeacon->Position());
  Story("Good job, now go to the Island House to drop off the money bag", 6, 0.5f);
  Objective("Go to the Island House", Write::kInkWhite, true);
  myCameraMove->SetFade();
  myPlayer->Object().SetRotation(LookAtSecondStep->Rotation());
}

void MeetingMain::MissionOK() {
  isFinnished = true;
  // The time is read back from the text OnFrame wrote, so the stars judge the same one decimal the
  // player saw: 12.34 s left counts as 12.3. Text that can't be parsed counts as 0.
  const float timeLeft = ParseFloat(Config::winScore).value_or(0);
  const OneMission& row = Row();
  if (!CountsDamage()) {
    Config::winNbStar = StarsFor(timeLeft, Passes::kAbove, row.star2, row.star3);
  } else if (Config::CarDamage > kIntactForThreeStars && timeLeft > row.star2) {
    // Three knocks leave about 0.7, still above 0.69; a fourth leaves about 0.6 and caps the
    // result at two stars. star3 plays no part while damage counts.
    Config::winNbStar = 3;
  } else {
    Config::winNbStar = timeLeft > row.star2 ? 2 : 1;
  }
  ForcePose();
  Config::winScore = FormatGeneral(timeLeft);
}

void MeetingFirst::OnFirstFrame() {
  if (Config::MyPlayer) myCar = Config::MyPlayer->carPhysics;
  myMission = FindOn<MeetingMain>("Mission");
}

void MeetingFirst::OnTriggerStay(Collider& other) {
  // Tested for as long as the car stays inside, since it may come in fast and brake there. isOk
  // makes the stop count once.
  if (isOk || other.Object().Layer() != Layer::Player || !myCar || myCar->Speed >= kStoppedSpeed) return;
  isOk = true;
  if (myMission) myMission->FistStepOk();
  if (const Ref<AudioSource> sound = Get<AudioSource>()) sound->Play();
}

}  // namespace cs
