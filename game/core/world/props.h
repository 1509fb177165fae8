#pragma once

#include "engine/scene/component.h"

namespace cs {

class Body;

/// A trigger that pushes the player back into the map.
class RepousseLimite : public Component {
 public:
  int X = 0, Z = 0;  // the direction of the push
  float force = 0;   // m/s^2

  void OnFirstFrame() override;
  void OnTriggerStay(Collider& other) override;
  void OnPhysicsStep() override;

 private:
  Ref<Body> myPlayer;
  bool activeRepousse = false;
};

/// Makes its body fall faster.
class AddGravity : public Component {
 public:
  void OnPhysicsStep() override;
};

/// A prop that becomes a body when the player enters its trigger, and goes five seconds later.
class AddRigidbody : public Component {
 public:
  float Masse = 100;  // kg

  void OnTriggerEnter(Collider& other) override;
};

/// Frees its kinematic body when the player hits it.
class BeginKine : public Component {
 public:
  void OnCollisionEnter(const Collision& collision) override;
};

/// Holds a world rotation whatever its parent does.
class KeepUpright : public Component {
 public:
  Vec3 KeepRot{0, 180, 90};  // degrees

  void OnCreate() override { WantedRot = Euler(KeepRot); }
  void OnLateFrame() override { Object().SetRotation(WantedRot); }

 private:
  Quat WantedRot;
};

/// Plays its sound and stays just ahead of the player's car.
class FollowPlayer : public Component {
 public:
  void OnEnable() override;
  void OnFrame() override;
};

/// Keeps its object across scene loads.
class DontDestroy : public Component {
 public:
  void OnCreate() override { Object().KeepAcrossScenes(); }
};

}  // namespace cs
