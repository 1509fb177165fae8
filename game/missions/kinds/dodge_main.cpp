/*
 * Scores a bridge crossing by how many different AI cars were touched, fewer being better.
 * CollisionAi collects the cars, OnFrame copies their number to currentScore, and MissionOK rates
 * it; FallBridge reports a fall to MissionFailed. Both endings share isFinish, so the first to
 * arrive decides.
 */
#include "game/missions/kinds/dodge_main.h"

#include <algorithm>

#include "engine/math/format.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/core/layers.h"
#include "game/missions/actors/ai_main.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kBalloonHeight = 2;  // metres over the car

}  // namespace

void DodgeMain::OnCreate() {
  OlderMission::OnCreate();
  StepIntro = false;
}

void DodgeMain::OnFirstFrame() {
  Config::currentScore = 0;
  Objective(Msg1, Write::kInkWhite, true);
}

void DodgeMain::OnFrame() {
  if (InGame()) Config::currentScore = float(aicars.size());
}

void DodgeMain::CollisionAi(AIMain& aicar) {
  // A car already in the list is ignored, so scraping the same one three times still counts as one
  // touch.
  if (!InGame() || std::ranges::find(aicars, &aicar) != aicars.end()) return;
  aicars.emplace_back(aicar);
  const SceneObject& car = aicar.Object();
  if (balloonExplode) Instantiate(balloonExplode, car.Position() + kUp * kBalloonHeight, car.Rotation());
  PlayOwnSound();
}

void DodgeMain::MissionFailed() {
  if (std::exchange(isFinish, true)) return;
  Fail("Don't fall from the bridge !");
}

void DodgeMain::MissionOK() {
  if (std::exchange(isFinish, true)) return;
  const int touched = RoundToInt(Config::currentScore);
  Succeed(StarsFor(float(touched), Passes::kAtMost, Row().star2, Row().star3), ToText(touched));
}

void FallBridge::OnFirstFrame() { myCheckmain = FindOn<DodgeMain>("Mission"); }

void FallBridge::OnTriggerEnter(Collider& other) {
  // The layer test lets an AI car on another layer drop off the bridge without ending the mission.
  if (!OlderMission::InGame() || other.Object().Layer() != Layer::Player || !myCheckmain) return;
  myCheckmain->MissionFailed();
}

}  // namespace cs
