#pragma once

#include <vector>

#include "game/core/player/helicopter/weapon_system.h"
#include "game/missions/kinds/heli_kind.h"

namespace cs {

class Body;

/// The helicopter's kind of type 30: clear the road with rockets, then reach the end zone.
class DemolitionHeli : public HeliKind {
 public:
  Ref<AudioSource> audioOk;
  Ref<SceneObject> myBeacon;
  Ref<WeaponSystem> myRockets;
  Ref<SceneObject> CameraFirstPosEnd;  // the fly-by looks just above it

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override { RunIntro(); }

  void SecondBT() override;
  void touchObject();
  /// Stars by the objects removed; the end zone then wins.
  void MissionOK();

 protected:
  void OnIntroEnd() override;
};

/// An obstacle on the road, made of loose parts that a rocket blows apart.
class DemolitionHeliOne : public RocketTarget {
 public:
  std::vector<Ref<Body>> AllChildren;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;

  void AddForceExplosion();

 private:
  Ref<DemolitionHeli> myDemoCount;
};

}  // namespace cs
