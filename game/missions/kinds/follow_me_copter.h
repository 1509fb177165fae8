#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "game/missions/kinds/heli_kind.h"

namespace cs {

class AiMove;
class AiPointToPointMove;
class Body;
class HeliRotateX;
class HeliRotateY;

/// A waypoint of the AI helicopter's route; it flies on to one of `nextId` at random, and the route ends where there
/// is none.
class ParcoursInit : public Component {
 public:
  std::vector<Ref<ParcoursInit>> nextId;
  float minDistanceOK = 10;  // metres: reached within this
};

/// Follow the AI helicopter along its waypoints without falling behind. It sits on the AI helicopter "AI".
class FollowMeCopter : public HeliKind {
 public:
  static constexpr float kGrace = 3;  // seconds of play in which no gap is judged

  float DistanceFailed = 2;  // the largest gap, in the units of the HUD
  float waitBegin = 0;       // seconds of play before the AI sets off
  std::string Msg1 = "Try to follow the copter !";
  std::string Msg10 = "Good job";
  AudioClipPtr heliStop;  // the AI's engine winding down

  float distance = 1000, maxDistance = 0;
  float countBegin = 0, wait1sec = 0;
  Ref<ParcoursInit> currentPos;
  Vec3 vGoal{};

  void OnFirstFrame() override;
  void OnFrame() override;

  void missionFailed();
  void Endmission();

 private:
  void Judge();
  void FlyOn();
  void EndRoute();
  void SlowRotors();

  Ref<SceneObject> aiHeli;
  Ref<AiMove> aiMove;
  Ref<AiPointToPointMove> myPointToPointMove;
  Ref<HeliRotateY> rotatePale1;
  Ref<HeliRotateX> rotatePale2;
  bool once = false;
  float velocity2 = 0, velocity3 = 0;
};

}  // namespace cs
