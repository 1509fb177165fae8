#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/core/helpers/param_2_point.h"

namespace cs {

class Body;
class NoEscapeKind;

/// A checkpoint of a mission car's route: the object and, as its candidate points, its children.
class AIChecks : public Component {
 public:
  Ref<AIChecks> nextId;      // none at the route's end
  float minDistanceOK = 20;  // metres: reached within this

  std::vector<Ref<SceneObject>> allPos;  // the checkpoint itself first, then its children

  void OnCreate() override;

  /// A candidate point. Mode 0 picks one at random, 1 the nearest to `last`, 2 either way at random; the route's
  /// last checkpoint always picks at random. Without candidates it is the origin.
  Vec3 getGoal(int mode, Vec3 last) const;
};

/// Measures the way from its car to a goal.
class AIMoveToPoint : public Component {
 public:
  float FORCE_BREAK = 0.5f, FORCE_TURN = 1;  // kept for the editor; nothing reads them

  Param2Point myParam2Point;

  void OnFirstFrame() override { aiGame = Object(); }

  /// The ground distance to the goal; the turn towards it is left in myParam2Point.
  float go(Vec3 goal);
  void Stop() {}

 private:
  Ref<SceneObject> aiGame;
};

/// Tracks an escaping car along its route of AIChecks: it tells the running no-escape mission when the car got away,
/// and when it was stopped (stuck 4 s in all, in water, on an explosive). Something else steers it.
class AIMain : public Component {
 public:
  Ref<AIChecks> firstCheck;
  int modeCourse = 1;           // how candidate points are picked, as AIChecks::getGoal
  float waitBegin = 0;          // seconds after the start before it moves
  float waitBeginDist = 0;      // metres: ControlAI wakes the car when the player comes this near; 0 never
  bool WaitPlayerStart = true;  // stays put until play begins
  bool canExplose = false;      // explosives (layer Load) stop it
  bool DontHit = false;         // kept for the editor; nothing reads it
  Template balloonExplode;      // optional: shown where the car is stopped

  Vec3 vGoal{};
  Ref<AIChecks> currentCheck;
  Ref<AIMoveToPoint> myAIMove;
  Ref<NoEscapeKind> myNoEscape;  // the running no-escape mission, of whichever of its kinds
  Ref<SceneObject> myPlayer;
  bool isFinnish = false;
  bool isGoal = false;
  bool inOUT = false;  // stopped
  int nbTour = -1;
  float countBegin = 0;
  float countArreter = 0;  // seconds slower than 1 m/s, over the whole run
  float AnglePlayer = 0;   // degrees between the player's nose and this car
  float Speed = 0;         // m/s along its nose
  bool onceKinematic = false;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  /// Whether it tracks its route in this frame.
  bool IsRunning() const;

  void CarDestroy();
  void ForceFinnish() { isFinnish = true; }
  void PlayerHitAI() { isFinnish = true; }
  void passGoal();

  static constexpr float kStuckSpeed = 1;  // m/s
  static constexpr float kStuckTime = 4;   // seconds in all
  static constexpr float kExplosionHeight = 2;

 private:
  bool WaitsAtStart();
  void MeasurePlayerAngle();
  void WatchStuck();
  void FollowRoute(float distance);

  Ref<Body> body;
};

/// Wakes sleeping route cars when the player comes near, and clears those the player has left behind.
class ControlAI : public Component {
 public:
  std::vector<Ref<AIMain>> allAI;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  static constexpr float kBehindAngle = 120;  // degrees from the player's nose
  static constexpr float kClearDelay = 5;     // seconds

 private:
  Ref<SceneObject> myPlayer;
  std::vector<Ref<AIMain>> m_leaving;
};

}  // namespace cs
