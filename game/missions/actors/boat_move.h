#pragma once

#include "engine/scene/component.h"
#include "game/core/helpers/param_2_point.h"
#include "game/core/layers.h"

namespace cs {

class AIChecks;
class Body;

/// Sails a boat along a chain of checkpoints: its hull rides a fixed height above the water, pitches with the water
/// ahead and turns with eased steering; at the chain's end it stops.
class BoatMove : public Component {
 public:
  static constexpr float kHullHeight = 2;  // metres above the water

  Ref<AIChecks> firstCheck;
  Ref<SceneObject> watterEffect;  // the bow wave, optional
  LayerMask layerMaskGun = MaskOf(Layer::Water);
  float MAXSPEED = 1;  // m/s
  float MAXTURN = 5;   // degrees a second

  Vec3 vGoal{};
  Ref<AIChecks> currentCheck;
  bool isFinnish = false;
  Vec3 heigthwaterT{}, heigthwaterB{};  // the water 70 m ahead, and below
  float currentSpeedMove = 0, currentSpeedTurn = 0;
  Param2Point myParam2Point, myParam2Point2;

  void OnCreate() override;
  void OnPhysicsStep() override;

  /// One step of steering and moving; the ground distance to the goal.
  float moveGo(Vec3 goal);
  void ForceFinnish();

 private:
  void ProbeWater();

  Ref<Body> thisR;
  // The pose that this step's pitch and height gave, for the move to start from.
  Vec3 m_position{}, m_angles{};
  bool m_pending = false;
};

}  // namespace cs
