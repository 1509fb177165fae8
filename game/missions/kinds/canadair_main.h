#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "game/missions/kinds/frame/pick_ups.h"
#include "game/missions/kinds/heli_kind.h"

namespace cs {

class Bucket;
class CanadairFire;

/// The water bomber: scoop water in the bucket, drop it on every fire, then land on the pad.
class CanadairMain : public HeliKind {
 public:
  static constexpr float kFillRate = 0.14f;  // of a bucket a second: full in about 7 s
  static constexpr float kDropRate = 0.04f;  // of a bucket a second: a full one lasts 25 s

  Ref<AudioSource> audioOk, audioWaterfall;
  Ref<Bucket> myBucket;
  Ref<SceneObject> myBeacon;
  TexturePtr JaugeWater, JaugeFill;
  std::string Msg1 = "Get water and extinguish the fire";
  std::string Msg10 = "Good Work ! Land on the pad";
  bool isCarAccident = false;

  float FillwaterCL = 0;   // water in the bucket, 0..1
  bool isVidange = false;  // water is being dropped
  int nbFireExtinguish = 0;
  std::vector<Ref<CanadairFire>> allChildren;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnGui() override;

  void SecondBT() override;
  void EnterSlowMode(int id) override;
  void ExitSlowMode() override { UncapSpeed(); }
  void writeFire();
  void missionPREOK();
  void MissionOK();

 protected:
  void OnIntroEnd() override;

 private:
  void SetUpGauge();
  void StopDrop();
  void Fill();
  void Drop();
  void CountFires();

  Rect rectTexture{}, rectTextureFill{};
  float fillwaterMin = 0, fillwaterMax = 0;
  bool invokeOnce = false;
};

/// One fire: water falling on it for `timeToExtinguish` seconds in all puts it out for good.
class CanadairFire : public Component {
 public:
  float timeToExtinguish = 2.6f;  // seconds

  float isLife = 1;         // 1 burning, 0 or less out
  bool isPlayerIn = false;  // water is falling on it

  void OnCreate() override;
  void OnFirstFrame() override { isLife = 1; }
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void Extinguish();

 private:
  Ref<CanadairMain> myMain;
  Ref<SceneObject> colfire;
};

/// The slow zone near the fires.
class SlowModeCanadair : public SlowZone {};

class CanadairStar : public StarPickup {};

}  // namespace cs
