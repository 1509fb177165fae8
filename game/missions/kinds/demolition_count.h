#pragma once

#include "engine/scene/template.h"
#include "game/missions/kinds/frame/older_mission.h"

namespace cs {

/// The car's kind of type 30: clear the road by driving through the objects on it. The stars count them.
class DemolitionCount : public OlderMission {
 public:
  std::string Msg1 = "Clear the road : Remove all of the\nobjects on the road !";
  float refreshDist = 0;  // kept for the editor; nothing reads it

  bool isFinnished = false;

  void OnCreate() override;
  void OnFirstFrame() override;

  void touchObject() { Config::currentScore += 1; }
  /// The end of the road: stars by the objects removed, and the win.
  void MissionOK();
};

/// An object on the road, removed when the player's vehicle runs into it.
class DemolitionOne : public Component {
 public:
  Template balloonExplode;  // optional

  bool isDead = false;

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Ref<DemolitionCount> myDemoCount;
};

}  // namespace cs
