/*
 * Implements the services that the mission scripts build on: finding partners, resetting scores,
 * writing to the HUD and ending the mission. Results travel through the static `Config` fields and
 * the HUD writer, so they are filled in before the win or loss is announced.
 */
#include "game/missions/kinds/frame/older_mission.h"

#include "engine/audio/audio.h"
#include "engine/math/format.h"
#include "engine/scene/find.h"
#include "game/core/player/camera_move.h"
#include "game/core/player/car_physics.h"
#include "game/core/player/my_player_manager.h"
#include "game/missions/manage_mission.h"
#include "game/missions/markers/clignote.h"
#include "game/missions/write.h"

namespace cs {

// A kind that overrides this has to call it first: the helpers below use `myWrite` and
// `manageMission` without a null test.
void OlderMission::OnCreate() {
  myWrite = FindOn<Write>("Main Camera");
  myCameraMove = FindOn<CameraMove>("Main Camera");
  manageMission = ManageMission::Find();
  myWarn = FindOn<Clignote>("EndMission");
}

void OlderMission::getStar() {
  PlayOwnSound();
  Config::currentScore += 1;
}

int OlderMission::StarsFor(float score, Passes passes, float star2, float star3) {
  const auto pass = [&](float threshold) {
    switch (passes) {
      case Passes::kAtLeast:
        return score >= threshold;
      case Passes::kAtMost:
        return score <= threshold;
      case Passes::kAbove:
        return score > threshold;
    }
    return false;
  };
  // The harder threshold is tried first. With `kAtMost`, `star2` = 5 and `star3` = 2, a score of 2
  // gives 3 stars, 4 gives 2 and 6 gives 1; one star is the floor even for a poor score.
  return pass(star3) ? 3 : pass(star2) ? 2 : 1;
}

void OlderMission::ResetScores(bool second) {
  Config::winScore = "0";
  Config::currentScore = 0;
  if (second) Config::currentScore2 = 0;
}

// Call it after `ResetScores`, which would put `winScore` back to "0".
void OlderMission::StartTimeLimit() {
  mytime = Row().opt1;
  Config::winScore = FormatFixed(mytime, 1);
}

void OlderMission::Objective(std::string text, int ink, bool radar) {
  myWrite->ecrireTopLeft(std::move(text), ink, radar);
}

void OlderMission::PointAt(const Ref<SceneObject>& target) { myWrite->changeBeacon(target); }

void OlderMission::Story(std::string text, float seconds, float letterDelay) {
  myWrite->InstructionMsg(std::move(text), seconds, letterDelay);
}

void OlderMission::ForcePose() const {
  // Without a marker the pose in `Config` stays as it was.
  if (!ForcePosHeli) return;
  Config::ForcePositionCopter = ForcePosHeli->Position();
  Config::ForceRotationCopter = ForcePosHeli->Rotation();
}

void OlderMission::Succeed(int stars, std::string score) {
  Config::winNbStar = stars;
  Config::winScore = std::move(score);
  ForcePose();
  manageMission->WinMission();
}

void OlderMission::Fail(std::string text) {
  myWrite->failedExplication = std::move(text);
  myWrite->hasFailedExplication = true;
  manageMission->LostMission();
}

Ref<CarPhysics> OlderMission::PlayerCar() { return Config::MyPlayer ? Config::MyPlayer->carPhysics : nullptr; }

void OlderMission::PlayOwnSound() const {
  if (const Ref<AudioSource> sound = Get<AudioSource>()) sound->Play();
}

}  // namespace cs
