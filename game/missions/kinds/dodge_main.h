#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/missions/kinds/frame/older_mission.h"

namespace cs {

class AIMain;

/// Type 29: cross the bridge without falling off, touching as few of the oncoming AI cars as possible. The piece's
/// cars report their touches, and its end of the bridge calls MissionOK.
class DodgeMain : public OlderMission {
 public:
  std::string Msg1 = "Go to the end of the bridge";
  Template balloonExplode;  // shown over a car that was touched

  bool isFinish = false;
  std::vector<Ref<AIMain>> aicars;  // those touched

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void CollisionAi(AIMain& aicar);
  void MissionOK();
  void MissionFailed();
};

/// A zone under the bridge: falling into it loses.
class FallBridge : public Component {
 public:
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Ref<DodgeMain> myCheckmain;
};

}  // namespace cs
