#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace cs {

class AudioSource;
class RescueHeli;

/// The rescue helicopter's rope ladder: hinged segments that a winch pays out under "PlayerLadder" and takes in.
class Ladder : public Component {
 public:
  Template LadderRigged;  // one segment, with a kinematic body and a hinge joint at its top
  int MaxLadders = 10;
  float HeightLadder = 0.45f;               // metres, one segment
  float MaxSpeed = 0.01f;                   // metres a physics step
  float AccSpeed = 1;                       // how fast the winch reaches its speed, per second
  Ref<AudioSource> treuilDebut, treuilFin;  // the winch starting (a loop) and stopping

  bool isLadderReady = false;
  std::vector<Ref<SceneObject>> allLadder;  // the segments, top last
  Ref<SceneObject> ladderRoot;              // the top segment, held by the winch
  float ladderOneLength = 0;                // how far the top segment has been paid out
  float ladderSpeed = 0;
  Ref<SceneObject> Target;  // "PlayerLadder"

  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  void ExtandRope();
  void RetractRope();
  void StopRope();

  float TargetSpeed() const { return m_targetSpeed; }
  void SetTargetSpeed(float speed);
  int Segments() const { return int(allLadder.size()); }

 private:
  void PlaceRoot();
  void AddSegment();
  void RemoveSegment();
  void Halt();

  float m_targetSpeed = 0;
};

/// The trigger at the ladder's foot: the helicopter reaching it starts the climb.
class LadderCheck : public Component {
 public:
  Ref<SceneObject> Fleches;  // the arrows, which point the helicopter's way

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Ref<RescueHeli> myMission;
  Ref<SceneObject> myHeli;
  Vec3 tmp{};
};

}  // namespace cs
