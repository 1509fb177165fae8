#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace cs {

class AIMain;
class Body;
class FixedJoint;
class ManageGUI;
class WreckMain;

/// Something the magnet can lift: a wreck, a container, a fleeing car.
class CanMagnet : public Component {
 public:
  static constexpr float kRelockSeconds = 1;
  static constexpr float kExtraFall = 8;  // m/s^2 while not held, so that loads settle quickly

  bool canFlip = false;
  Color colorActive{1, 0.78f, 0.2f, 1};
  float massFly = 8, massGround = 80;  // kg

  bool isConnect = false;
  bool isInTrash = false;  // set by the drop zone
  bool isFlip = false;
  bool isConnectedOnce = false;
  float countBeforeConnect = 0;  // seconds until the magnet may take it again

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  /// Strips a caught car of its driving: every behaviour but this one, its wheels and its sounds.
  void RemoveCarAIScript();

  Ref<SceneObject> thisT;
  Ref<AIMain> myAi;
  Ref<FixedJoint> hold;  // to the magnet, while connected

 private:
  void Paint(Color color);
};

/// The magnet at the end of the helicopter's chain. Loads on layer 11 tagged "Aimant" stick to it; the second button
/// drops them.
class Aimant : public Component {
 public:
  static constexpr float kAboveAnchor = 0.2f;  // metres between the anchor and the chain's top link

  Ref<SceneObject> firstJoin;  // the top link, kinematic while the helicopter flies
  Ref<SceneObject> Target;     // "PlayerLadder"

  bool isMagnet = false;
  std::vector<Ref<CanMagnet>> AttachedObj;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision& collision) override;

  void AttachObject(const Ref<CanMagnet>& c);
  void DettachObj();

 private:
  void PlaySound();

  Ref<ManageGUI> myGui;
  Ref<WreckMain> myWreckMission;
};

/// Drops a kinematic top link when the mission has ended, so that the chain falls with what it carries.
void DropChainTop(const Ref<SceneObject>& firstJoin);
/// Holds the chain's top link just under the anchor.
void HangChainTop(const Ref<SceneObject>& firstJoin, const SceneObject& anchor, float above);

}  // namespace cs
