#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "game/core/helpers/param_2_point.h"
#include "game/missions/kinds/heli_kind.h"

namespace cs {

class Animator;
class WolfOne;

/// The herd: drive five animals out with the helicopter, sheep home to the farm or wolves off the property.
class BirdExt : public HeliKind {
 public:
  static constexpr int kWolves = 1;  // the row's opt1; otherwise sheep

  Ref<AudioSource> audioHurt, audioOk;
  AudioClipPtr clip1, clip2, clip3, succes;

  bool isFinished = false;
  int nbWolfFind = 0;  // animals out
  std::vector<Ref<WolfOne>> allChildren;

  void OnFirstFrame() override;
  void OnFrame() override;

  void PlayWolf();
  void TouchObject();
  void OneMore();
  void missionEnd();

 private:
  static bool Running();
  void WriteCount();
  void Herd(bool reAim);

  Ref<SceneObject> myHover;
  float refreshDist = 1;
};

/// A bird on the ground that flies off to its landing places when the helicopter comes near.
class BirdExtOne : public Component {
 public:
  std::vector<AudioClipPtr> birdSound;
  AudioClipPtr flySound;
  Ref<SceneObject> firstCHECK, verylastCHECK;
  float HauteurY = 7;     // metres a second of climb or descent
  float RotateY = 40;     // degrees a second
  float MinDistance = 7;  // metres
  int ID = 0;

  bool isOut = false;
  int AnimStep = 0;  // 0 on the ground, 2 airborne
  int IdleStep = 0;

  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 private:
  void OnGround(float s);
  void Airborne(float s);
  void TakeOff(Vec3 goal);
  void Steer(float s);

  Ref<BirdExt> myMission;
  Ref<AudioSource> thisAudio;
  Ref<Animator> myAnim;
  Ref<SceneObject> myHeli;
  Param2Point myParam2Point;
  Vec3 currentGoal{};
  Vec3 tmpAngle{};  // degrees: pitch, heading and bank, as this step turns them
  Vec3 moveVel{};   // where this step moves the bird
  float myCount = 0, myCounter = 0;
  float vitesseZ = 0;
  bool hauteurOK = false;
  float defaultPanLevel = 0;
};

}  // namespace cs
