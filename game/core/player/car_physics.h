#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/template.h"

namespace cs {

class Body;
class DriftManager;
class Quorv1_CarControllerV3;
class TerrainTexture;

/// The door between the game and the simulation of the player's car: inputs go in; speed, drifts and damage come out.
class CarPhysics : public Component {
 public:
  Template heliSplash;                // made where the car falls into water
  float maxspeedDelayDrift = 0.055f;  // the drift gauge's rate limit
  float accspeedDelayDrift = 0.1f;    // and its acceleration

  Event<> GetCarDamageFunc;   // each hard collision
  Event<> GetDriftPointFunc;  // each drift that ends well; while anyone listens, drifts pay no coins

  Ref<Body> thisRigidbody;
  Ref<Quorv1_CarControllerV3> QuorvController;
  Ref<DriftManager> driftManager;
  std::shared_ptr<TerrainTexture> myTerrainTexture;  // null on the highway

  float Speed = 0;    // metres a second, negative in reverse
  float Speed01 = 0;  // 1 from 30 m/s up
  bool isInCity = true;
  bool isHighway = false;  // not read: the drift world says whether this is the highway
  float CarDamage = 0;     // the share of the car that is left, as a track mission counts it
  int driftPointTotal = 0;
  bool isDrifting = false;
  bool isDriftScoring = false;
  float delayDrift = 0;  // the gauge, 0..1.2; a drift scores from 1 up
  float driftPoint = 0;
  int driftFactor = 0;
  bool isWrongWay = false;

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;

  void InputMotor(float force);
  void InputSteer(float force);
  void InputBreak(float force);

  /// The cap that missions set, in km/h.
  float GetMaxspeed() const;
  void SetMaxspeed(float kmh);
  /// The car's own top speed.
  float GetRealMaxspeed() const;
  void SetRealMaxspeed(float kmh);

  void ResetPhysics();
  void FailedWater();
  void UpdateWrongWay(bool wrongWay, Vec3 node);
  void UpdateCarDamage(float share);
  void StartRace();
  void StopRace();
  /// Forgets the drift under way, with no result.
  void DropDrift();
  void StartDriftCounting();
  void SetMainTexture() {}
  void AddInertie(bool /*forward*/) {}

  // The controller's reports.
  void UpdateDriftStatus(bool isdrift);
  void NewCarDamage();

 private:
  void TuneController();
  void HoldWhileWaiting();
  void MeasureSpeed();
  void WatchWrongWay();
  void ClearWrongWay();

  void AdvanceDriftGauge();
  void ScoreDrift();
  void DriftEnd(bool ok);
  void BankDrift(int points);
  void CountTowardsDriftLevel(int points);

  int sensDrift = -1;  // which way the gauge is heading
  float speedDelayDrift = 0;
  float waitDriftFailed = 0;
  float timeWrongWay = 0;  // counts down to the warning, then below zero while it shows
  Vec3 currentNode{};
  Vec3 currentVel{}, currentVelAngle{};
  float m_uncountedMetres = 0;
  bool m_isHeld = false;    // waiting for the player's first input
  bool IsComplete = false;  // the drift level is won
};

}  // namespace cs
