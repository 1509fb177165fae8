#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/core/helpers/param_2_point.h"

namespace cs {

class Body;
class HelicopterController;
class ManageGUI;

/// Something a rocket may home in on, until it is dead. The rocket missions' targets are these.
class RocketTarget : public Component {
 public:
  bool isDead = false;
};

/// A rocket that speeds up along its nose and, when homing, steers towards its target; it explodes on a hit, on a
/// layer-12 trigger or at the end of its life.
class Rocket : public Component {
 public:
  float forceZ = 30;       // m/s²
  float MAX_VITESSE = 30;  // m/s
  Template rocketExplosion;
  bool isTeteChercheuse = true;                                  // homing
  float VitesseChercheuseY = 0.08f, VitesseChercheuseX = 0.08f;  // degrees of turn a metre travelled
  float Life = 4;                                                // seconds
  Ref<SceneObject> currentTarget;
  Ref<RocketTarget> currentTargetLife;  // empty for a target that cannot die

  float vitesseZ = 0;

  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

  void SetInit(float initSpeed);

 private:
  void Home(float dt);
  void Explode();

  Ref<Body> thisRigidbody;
  Param2Point myParam2Point;
  bool m_exploded = false;
};

/// The helicopter's rocket pod: four rockets a load, one a press, a cool-down between shots and a reload after the
/// fourth. Each rocket homes in on the nearest live target.
class WeaponSystem : public Component {
 public:
  static constexpr float kCoolDown = 2, kReloadDelay = 1.5f;  // seconds

  Ref<SceneObject> m1, m2, m3, m4;  // the rockets shown on the pod
  Template RocketT;
  Ref<SceneObject> ViseurPos;  // the aiming marker
  bool isCarMission = false;   // faster, sharper rockets against cars

  int currentM = 0;
  float timeBeforeLaunch = 0;
  Ref<ManageGUI> myGui;
  Ref<SceneObject> Target;  // the helicopter's hanging point, "PlayerLadder"
  Ref<HelicopterController> myHeli;
  std::vector<Ref<RocketTarget>> AllTarget;  // under "AllTarget"
  Ref<SceneObject> currentTarget;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void Launch();
  void Reload();

 private:
  Ref<SceneObject> Model(int index) const;
  Ref<RocketTarget> NearestLiveTarget() const;
};

}  // namespace cs
