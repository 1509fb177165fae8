#pragma once

#include "game/missions/kinds/frame/older_mission.h"
#include "game/missions/kinds/frame/pick_ups.h"

namespace cs {

class AIMain;
class GyroManage;
class LensFlare;
class PlayerMove;
class RadarFlash;

/// A speed camera flashes a fleeing car; the player rams it until the arrest gauge is full, collecting stars on the
/// way. The opening holds the player back a moment, the view turned towards the camera.
class RadarMain : public OlderMission {
 public:
  Ref<RadarFlash> myRadar;
  Ref<AIMain> myAICar;
  float waitCoef = 1;      // stretches the opening
  float TimeToArrest = 5;  // seconds of contact in all

  Ref<PlayerMove> playerMove;
  Ref<GyroManage> myGyro;  // of the player's car, when it has a light bar
  bool gyroWasOn = false;  // the light bar as the kind found it, put back when it goes
  float waitBeforeStart = 5;
  float timeArrest = 0;
  bool isFinnished = false;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;

  void FlashRadar();
  void RetourCam();
  void ActiveGyro();
  /// The player's car touches the fleeing car: the arrest gauge fills.
  void currentlyCollide();
  void MissionOK();
  /// The piece calls it when the fleeing car has got away.
  void MissionFailed();
};

/// The speed camera: it flashes a car that passes it fast, and on the mission's call.
class RadarFlash : public Component {
 public:
  Ref<LensFlare> white;
  float maxBright = 15;

  bool enableFlash = false;
  float lastTimeFlash = 6;
  float timeFlash = 0;
  int sensFlash = 1;

  void OnFirstFrame() override;
  void OnFrame() override;

  void activeFlash();

  static constexpr float kFlashSpeed = 32;  // of the car's speed
  static constexpr float kRange = 80;       // metres
  static constexpr float kRest = 6;         // seconds between flashes
};

/// On the fleeing car: contact with the player's car arrests it.
class RadarCollide : public Component {
 public:
  Ref<RadarMain> myMission;

  void OnCollisionStay(const Collision& collision) override;
};

class RadarStar : public StarPickup {};

}  // namespace cs
