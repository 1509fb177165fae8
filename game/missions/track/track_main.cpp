/*
 * Runs a timed race along a chain of nodes, in which drift points must reach the row's goal.
 * OnFrame counts down, moves goalNode on as the car passes nodes and laps, and updates the
 * wrong-way warning and radar, while carPhysics calls back for points and damage. Crossing the
 * line only stops the race; MissionWaitEnd judges it after a delay. Running out of time or
 * wrecking the car fails at once. Results go to the hub, with the score, stars or message put in
 * Config first.
 */
#include "game/missions/track/track_main.h"

#include "engine/audio/audio.h"
#include "engine/math/format.h"
#include "engine/scene/clock.h"
#include "engine/ui/canvas.h"
#include "game/core/config.h"
#include "game/core/helpers/param_2_point.h"
#include "game/core/helpers/utils.h"
#include "game/core/player/car_physics.h"
#include "game/core/player/hud/drift_manager.h"
#include "game/core/player/my_player_manager.h"
#include "game/missions/manage_mission.h"
#include "game/missions/mission_rewards.h"
#include "game/missions/track/track_path.h"
#include "packages/led_sign/led_display.h"

namespace cs {
namespace {

constexpr float kSignDelay = 10;  // seconds of the track's name
constexpr float kDamagePerHit = 0.5f, kDamageCoolDown = 2;
constexpr float kVerdictDelay = 0.5f, kVerdictDelayDrifting = 3.5f;
constexpr float kWrongWayAlignment = 0.5f;  // of two rotations 120 degrees apart
constexpr float kRadarSpeed = 0.7f;

// Null gives null, so steps can be chained past the end of the path.
Ref<SceneObject> NodeAfter(const Ref<SceneObject>& node) { return node ? node->Get<TrackNode>()->nextNode : nullptr; }

}  // namespace

void TrackMain::OnCreate() { firstNode = trackPath->FindChild("1"); }

void TrackMain::OnFirstFrame() {
  goalNode = firstNode;
  GetGoalNodeRadar();
  m_hub = ManageMission::Find();
  myPlayer = Config::MyPlayer->Object();
  carPhysics = Config::MyPlayer->carPhysics;
  driftManager = carPhysics->driftManager;

  const OneMission& row = *Config::currentMISSION;
  // During the race currentScore holds the points still missing, so it starts at the whole goal.
  TotalDrift = Config::currentScore = row.star1;
  Config::currentScore2 = 0;
  NbLap = FloorToInt(row.opt1);
  TimeLeft = row.opt2;
  CarDamage = row.opt3 != 0;

  OnInit();
  driftManager->QuorvControllerInputs->SetActive(true);
  driftManager->QuorvControllerInputss->SetActive(true);
}

void TrackMain::OnInit() {
  if (CarDamage) {
    carPhysics->UpdateCarDamage(1);
    carPhysics->GetCarDamageFunc.Add(*this, &TrackMain::GetCarDamage);
  }
  carPhysics->GetDriftPointFunc.Add(*this, &TrackMain::GetDriftPoint);
  carPhysics->StartRace();

  driftManager->ShowCarDamage(CarDamage);
  driftManager->UpdateRaceLap(1, NbLap);
  driftManager->UpdatePointTotalRace(RoundToInt(Config::currentScore), RoundToInt(Config::currentScore2));
  driftManager->UpdateRaceTime(TimeLeft, true);
  LedSign->SetText(Config::currentMISSION->line1);
  After(kSignDelay, &TrackMain::RefreshLedSign);
}

void TrackMain::OnDisable() {
  // Without a first frame there is no carPhysics and nothing to undo. Otherwise the handlers must
  // go, because the car drives on after the mission.
  if (!carPhysics) return;
  carPhysics->GetCarDamageFunc.Remove(*this);
  carPhysics->GetDriftPointFunc.Remove(*this);
  if (driftManager) carPhysics->StopRace();
}

void TrackMain::OnFrame() {
  if (waitUntilNextDamage > 0) waitUntilNextDamage -= Clock::Delta();
  if (Config::Step != Config::stepInGame || isFinished) return;
  // The exchange starts the music once, on the first frame in play.
  if (!std::exchange(onceMusic, true)) m_hub->audioMusic->Play();
  // Time is checked first, so a car that reaches the line on the frame the clock runs out still
  // loses.
  if (!RunClock()) return;
  // Negative once the car is beyond the plane through the node: facing +z at 50, a car at 51 gives
  // -1. The car need not touch the node.
  if (Dot(goalNode->Forward(), goalNode->Position() - myPlayer->Position()) < 0) PassNode();
  WatchDirection();
  TurnRadar();
}

bool TrackMain::RunClock() {
  // Clamped to exactly 0, which the test below relies on.
  TimeLeft = std::max(TimeLeft - Clock::Delta(), 0.f);
  if (TimeLeft == 0) {
    MissionFailed("Time is up !");
    return false;
  }
  driftManager->UpdateRaceTime(TimeLeft, false);
  return true;
}

void TrackMain::PassNode() {
  // A node without a successor ends the lap. With NbLap 3, laps 1 and 2 return to firstNode and
  // lap 3 crosses the finish.
  if (const Ref<SceneObject> next = NodeAfter(goalNode)) {
    goalNode = next;
  } else if (currentLap < NbLap) {
    ++currentLap;
    goalNode = firstNode;
    RefreshLedSign();
    driftManager->UpdateRaceLap(currentLap, NbLap);
  } else {
    CrossFinishLine();
  }
  GetGoalNodeRadar();
}

void TrackMain::CrossFinishLine() {
  // Stops the clock and further damage. The hub has no result yet, so MissionWaitEnd can still
  // report either a win or a loss.
  isFinished = true;
  Config::Step = Config::stepWinMission;
  Config::MissionStep = Config::mstepEnd;
  Config::MyPlayer->StopInputs(true);
  Config::AllControl->SetActive(false);
  Config::MyPlayer->SetDrag(PlayerVehicle::kCoastingDrag);
  Get<AudioSource>()->Play();
  // A drift that crosses the line gets the time to end and score.
  After(carPhysics->isDrifting ? kVerdictDelayDrifting : kVerdictDelay, &TrackMain::MissionWaitEnd);
}

void TrackMain::WatchDirection() {
  // The dot product of two rotations is the cosine of half the angle between them, and 0.5 is the
  // cosine of 60 degrees. The absolute value is needed because a rotation and its negative are the
  // same.
  const bool isWrongWay = std::abs(Dot(goalNode->Rotation(), myPlayer->Rotation())) < kWrongWayAlignment;
  carPhysics->UpdateWrongWay(isWrongWay, isWrongWay ? goalNode->Position() : Vec3());
}

// Points two nodes beyond the goal, so the arrow shows what is coming; null near the end of the
// chain.
void TrackMain::GetGoalNodeRadar() { goalRadar = NodeAfter(NodeAfter(goalNode)); }

void TrackMain::TurnRadar() {
  Param2Point myParam2Point;
  if (goalRadar) myParam2Point.calculParam(myPlayer->Position(), goalRadar->Position(), myPlayer->EulerAngles().y);
  SceneObject& arrow = driftManager->myRadar->Object();
  // Eases towards the target: a frame of 0.02 seconds covers 1.4 percent of the remaining angle.
  const float roll = LerpAngle(arrow.LocalEulerAngles().z, -myParam2Point.angleXZ, kRadarSpeed * Clock::Delta());
  arrow.SetLocalEulerAngles({0, 0, roll});
}

void TrackMain::GetDriftPoint() {
  const float missing = TotalDrift - float(carPhysics->driftPointTotal);
  Config::currentScore = missing;
  if (missing > 0) {
    driftManager->UpdatePointTotalRace(RoundToInt(missing), 0);
    return;
  }
  // The surplus in percent of the goal: 1250 points against 1000 leave -250 missing and give 25.
  Config::currentScore2 = -missing / TotalDrift * 100;
  driftManager->UpdatePointTotalRace(carPhysics->driftPointTotal, RoundToInt(Config::currentScore2));
}

void TrackMain::GetCarDamage() {
  if (Config::Step != Config::stepInGame || isFinished || waitUntilNextDamage > 0) return;
  waitUntilNextDamage = kDamageCoolDown;
  // Counts down from the 1 set in OnInit: the first hit leaves 0.5 and the second, at least two
  // seconds later, 0, which fails the mission.
  carPhysics->UpdateCarDamage(carPhysics->CarDamage - kDamagePerHit);
  if (carPhysics->CarDamage > 0) return;
  CrashedSmokes->SetActive(true);
  MissionFailed("Your car is badly damaged...");
}

void TrackMain::RefreshLedSign() {
  // Of three laps, the first reads "LAP|1/3" and the last "Finish!".
  LedSign->SetText(currentLap >= NbLap ? "Finish!" : Concat("LAP|", currentLap, "/", NbLap));
}

void TrackMain::MissionWaitEnd() {
  // Another loss may have reached the hub during the delay, and its dialog must stand.
  if (m_hub->HasResult()) return;
  // A drift that ends from here on would overwrite the score that the dialog is about to show.
  carPhysics->GetDriftPointFunc.Remove(*this);
  carPhysics->DropDrift();
  if (Config::currentScore > 0) {
    const std::string missing = Utils::FormatSpaceNumber(RoundToInt(Config::currentScore));
    MissionFailed("Not enought Drift Points : <color=orange>" + missing + "</color> DP left");
  } else {
    MissionOK();
  }
}

void TrackMain::MissionFailed(std::string msg) {
  m_hub->audioMusic->Stop();
  isFinished = true;
  // Set before LostMission, which opens the dialog at once.
  Config::failedExplication = std::move(msg);
  m_hub->LostMission();
}

void TrackMain::MissionOK() {
  const OneMission& row = *Config::currentMISSION;
  const float points = float(carPhysics->driftPointTotal);
  // From here on currentScore is the total earned, no longer the points missing.
  Config::currentScore = points;
  // Tests the highest goal first, and one star is certain because the base goal has been met. With
  // goals of 1500 and 1200, 1300 points give two stars.
  Config::winNbStar = points >= GoalForStars(row, 3) ? 3 : points >= GoalForStars(row, 2) ? 2 : 1;
  if (ForceRespawn) {
    // Kept in Config until the win dialog closes and ApplyForcedPose uses it; a retry discards it.
    Config::ForcePositionCopter = ForceRespawn->Position();
    Config::ForceRotationCopter = ForceRespawn->Rotation();
  }
  m_hub->WinMission();
  m_hub->audioMusic->Stop();
}

}  // namespace cs
