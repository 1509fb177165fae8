/*
 * Sets up two runs scored by the stars collected. ParcoursMain opens with a camera intro, driven
 * by RunIntro from OnFrame, and brings the end zone back in OnIntroEnd; ParkingMain starts without
 * one. In both, MissionOK writes the stars and score through CountStars but does not itself end
 * the mission.
 */
#include "game/missions/kinds/course_runs.h"

#include "engine/math/format.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kIntroMessageDelay = 2;

/// The runs' star rule, on the stars collected.
void CountStars() {
  const OneMission& row = OlderMission::Row();
  Config::winNbStar =
      OlderMission::StarsFor(Config::currentScore, OlderMission::Passes::kAtLeast, row.star2, row.star3);
  Config::winScore = FormatGeneral(Config::currentScore);
}

}  // namespace

void ParcoursMain::OnCreate() {
  OlderMission::OnCreate();
  if (ActiveThisone) ActiveThisone->SetActive(true);
}

void ParcoursMain::OnFirstFrame() {
  ResetScores(true);
  Objective("Go into the building", Write::kInkWhite, true);
  StartCameraIntro({.lookAt = CameraFirstLook->Position(), .side = 1, .minimum = 5});
  // Hidden until OnIntroEnd, so the end zone cannot be reached while the intro runs.
  if (EndMission) EndMission->SetActive(false);
  After(kIntroMessageDelay, &ParcoursMain::IntroMessage);
}

void ParcoursMain::IntroMessage() {
  Story("Hello, 2 money bags are in a building. Take your car and get the money back.", 0, 0.5f);
}

void ParcoursMain::OnFrame() { RunIntro(); }

void ParcoursMain::OnIntroEnd() {
  if (EndMission) EndMission->SetActive(true);
}

void ParcoursMain::MissionOK() { CountStars(); }

void ParkingMain::OnCreate() {
  OlderMission::OnCreate();
  StepIntro = false;
}

void ParkingMain::OnFirstFrame() {
  ResetScores(true);
  Objective("Follow your friend", Write::kInkWhite, true);
}

void ParkingMain::MissionOK() { CountStars(); }

}  // namespace cs
