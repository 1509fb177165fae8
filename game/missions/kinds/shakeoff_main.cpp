/*
 * Runs a chase in two parts: first open a wide enough gap or see the police car crash, then drive
 * to the safe place. Contact fills Config::CarDamage, used here as an arrest gauge from 0 to 1,
 * and a full gauge fails the mission. Setting isFinished ends the first part and freezes the
 * gauge.
 */
#include "game/missions/kinds/shakeoff_main.h"

#include "engine/math/format.h"
#include "engine/scene/clock.h"
#include "game/missions/actors/ai_car_controller.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kArrestRate = 0.15f;  // of the gauge, a second of contact

}  // namespace

void ShakeoffMain::OnCreate() {
  OlderMission::OnCreate();
  StepIntro = false;
}

void ShakeoffMain::OnEnable() {
  Config::CarDamage = 0;
  Config::ShowCarDamage = true;
}

void ShakeoffMain::OnDisable() {
  Config::ShowCarDamage = false;
  // The HUD writer can be absent here, and then there is no gauge layout to give back.
  if (!myWrite) return;
  myWrite->nextAvailableLeftY = 0;
  myWrite->JaugeRightCurrent = myWrite->JaugeDamage;
}

void ShakeoffMain::OnFirstFrame() {
  isFinished = false;
  Config::winScore = "0";
  Config::currentScore = -1;
  distance = 0;
  Story(MSG1, 10, 0.5f);
  Objective("Shake off the police", Write::kInkWhite, true);
  PointAt(aiCar->Object());
  gauge.SetUp(*myWrite, true);
  myWrite->nextAvailableLeftY = gauge.Height();
  myWrite->JaugeRightCurrent = myWrite->JaugeArrest;
}

void ShakeoffMain::GetCarDamage() {
  if (isFinished || !InGame()) return;
  // Scaling by the frame time makes the rate independent of the frame rate: called on every frame,
  // it fills the gauge in about 6.7 seconds.
  Config::CarDamage += Clock::Delta() * kArrestRate;
  if (Config::CarDamage < 1) return;
  if (CrashedSmokes) CrashedSmokes->SetActive(true);
  missionFailed("You have been arrested...");
}

void ShakeoffMain::missionFailed(std::string msg) {
  isFinished = true;
  Fail(std::move(msg));
  aiCar->ForceFinnish();
}

void ShakeoffMain::OnFrame() {
  if (isFinished) return;
  // Converts to HUD units: a DistanceWin of 2 is passed when distanceXZ exceeds 3.
  distance = aiCar->myParam2Point.distanceXZ / 1.5f;
  if (InGame() && (distance > DistanceWin || aiCar->IsCrashed)) {
    isFinished = true;
    missionOK();
  }
}

void ShakeoffMain::OnGui() {
  if (KindGauge::Shows(*myWrite)) gauge.DrawDistance(*myWrite, distance / DistanceWin);
}

void ShakeoffMain::missionOK() {
  if (!InGame()) return;
  // The score is the gauge as a percentage, so 0.25 gives 25, and a lower one earns more stars.
  const float arrest = Config::CarDamage * 100;
  Config::winNbStar = StarsFor(arrest, Passes::kAtMost, Row().star2, Row().star3);
  Config::winScore = FormatFixed(arrest, 0);
  Objective("Go to the safe place !", Write::kInkWhite, true);
  aiCar->ForceFinnish();
  PlayOwnSound();
  Endmission->SetActive(true);
  PointAt(Endmission);
  Story("Great job, the police are far away ! Now, go to the safe place located on the GPS !", 8, 1);
  ForcePose();
}

}  // namespace cs
