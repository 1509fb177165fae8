#pragma once

#include <vector>

#include "game/missions/kinds/frame/pick_ups.h"
#include "game/missions/kinds/heli_kind.h"

namespace cs {

class Aimant;
class CanMagnet;

/// What the two magnet transport kinds share: their loads under "AllMagnet", the drop that the second button makes,
/// and the end of the task, after which the player lands on the pad.
class MagnetKind : public HeliKind {
 public:
  Ref<AudioSource> audioOk;
  Ref<Aimant> myAimant;
  std::vector<Ref<CanMagnet>> allChildren;

  void OnCreate() override;
  void OnFrame() override;

  void SecondBT() override;
  /// One load came into the yard or onto the platform.
  void OneMoreTrash();
  virtual void missionPREOK();

 protected:
  static void StartPlay();
  Vec3 FirstLoad() const;
};

/// Clean the forest: carry the wrecks with the magnet to the wrecking yard, then land on the pad.
class WreckMain : public MagnetKind {
 public:
  Ref<SceneObject> myBeacon, beaconPos2;  // the yard
  Ref<SceneObject> SlowModeGrab;

  void OnCreate() override;
  void OnFirstFrame() override;

  void EnterSlowMode(int id) override;
  void ExitSlowMode() override { UncapSpeed(); }
  /// The magnet picked a wreck up.
  void AttachCar();
  void missionPREOK() override;
  void MissionOK();

 protected:
  void OnIntroEnd() override;

 private:
  bool onceGrab = true;
};

/// Unload the boat: carry every container with the magnet onto the platform without flipping it, then land.
class DockerBoat : public MagnetKind {
 public:
  Ref<SceneObject> slowModeGrab, slowModeDrop;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void EnterSlowMode(int id) override;
  void ExitSlowMode() override {}
  void writeFire();
  void missionPREOK() override;
  void MissionOK();
};

/// The trigger of the yard or the platform: a load coming in is delivered, once.
class WreckEnd : public Component {
 public:
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Ref<MagnetKind> myMission;
};

class DockerBend : public WreckEnd {};

/// The wreck kind's grab zone (ID 0) and drop zone.
class WreckSlowmode : public SlowZone {};
/// The docker kind's grab zone (ID 0) and drop zone; they count the helicopter in and out but never end a slow mode.
class DockerBslow : public SlowZone {
 public:
  DockerBslow() { ExitCallsKind = false; }
};

class WreckStar : public StarPickup {};
class DockerBstar : public StarPickup {};

}  // namespace cs
