/*
 * Turns raw stick values into the forces of the flight model on the same object. Each value passes
 * the game-step gate, then a response curve, and is written straight into the
 * HelicopterController, which keeps it until the next write or a reset. View and map calls go to
 * the camera and the map instead, and repair and placement act on the flight model.
 */
#include "game/core/player/helicopter/player_move_copter2.h"

#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/player/camera_move.h"
#include "game/core/player/helicopter/helicopter_controller.h"
#include "game/core/player/hud/map_gui.h"
#include "game/core/player/input/control_settings.h"

namespace cs {
namespace {

constexpr float kClimbingTakesStrafe = 0.5f;

}  // namespace

void PlayerMoveCopter2::OnCreate() {
  Config::Step = Config::stepRotation;
  Config::winNbStar = 0;
  copterPhysique = Get<HelicopterController>();
  const Ref<SceneObject> camera = FindObject("Main Camera");
  if (camera) myCameraMove = camera->Get<CameraMove>();
  myMap = FindOn<MapGui>("MapButton");
  if (const Ref<ControlSettings> settings = camera ? camera->Get<ControlSettings>() : nullptr) {
    FORWARD_CURVE = settings->FORWARD_CURVE;
    TURN_CURVE = settings->TURN_CURVE;
    STRAFE_CURVE = settings->STRAFE_CURVE;
    THRUST_CURVE = settings->THRUST_CURVE;
    GYRO_CURVE = settings->GYRO_CURVE;
  } else {
    FORWARD_CURVE = TURN_CURVE = STRAFE_CURVE = THRUST_CURVE = GYRO_CURVE = ControlSettings::Proportional();
  }
}

void PlayerMoveCopter2::OnFirstFrame() {
  // The scene's map and camera may be built after the helicopter.
  if (!myCameraMove) myCameraMove = FindOn<CameraMove>("Main Camera");
  if (!myMap) myMap = FindOn<MapGui>("MapButton");
}

void PlayerMoveCopter2::OnFrame() { HandleBackKey(); }

// The value that starts play is itself refused, so it never reaches the flight model; the stick
// has to send again once the step is in-game.
bool PlayerMoveCopter2::Accepts(float force) {
  if (Config::Step == Config::stepInGameButNotReady) {
    StartPlayOnInput(force);
    return false;
  }
  return Config::Step == Config::stepInGame;
}

// The curve sees only the magnitude and the sign is put back afterwards, so it needs to cover just
// 0..1 and both directions respond alike: -0.5 gives minus the curve's value at 0.5.
float PlayerMoveCopter2::Shaped(float force, const Curve& curve) {
  tmpForce = Sign(force) * curve.Evaluate(std::abs(force));
  return tmpForce;
}

void PlayerMoveCopter2::Altitude(float force) {
  if (!Accepts(force)) return;
  forceAltitude = force;
  copterPhysique->forceAltitude = Shaped(force, THRUST_CURVE);
}

void PlayerMoveCopter2::Strafe(float force) {
  if (!Accepts(force)) return;
  // Compares the raw altitude input, not the shaped one, and counts descending too: at 0.6 or -0.6
  // strafe is zeroed, at exactly 0.5 it passes. The zero is still written below, so an earlier
  // strafe does not linger.
  if (std::abs(forceAltitude) > kClimbingTakesStrafe) force = 0;
  copterPhysique->forceStrafe = Shaped(force, STRAFE_CURVE);
}

void PlayerMoveCopter2::Forward(float force) {
  if (!Accepts(force)) return;
  copterPhysique->forceForward = Shaped(force, Config::PadMode == Config::padWheel ? GYRO_CURVE : FORWARD_CURVE);
}

void PlayerMoveCopter2::Turn(float force) {
  if (!Accepts(force)) return;
  copterPhysique->forceRight = Shaped(force, Config::PadMode == Config::padWheel ? GYRO_CURVE : TURN_CURVE);
}

void PlayerMoveCopter2::RotateView(float x, float y) {
  if (IsDriving() && myCameraMove) myCameraMove->setRotate({x, y, 0});
}

void PlayerMoveCopter2::ResetView(bool reset) {
  if (IsDriving() && myCameraMove) myCameraMove->isRetourAngleNormal = reset;
}

void PlayerMoveCopter2::ShowMap(bool show) {
  if (!myMap) return;
  if (show && IsDriving()) {
    myMap->wholemapShow();
  } else {
    myMap->wholemapHide();
  }
}

void PlayerMoveCopter2::Reset() {
  // Strafe reads this copy, so a climb left in it would go on blocking strafe after the reset.
  forceAltitude = 0;
  copterPhysique->SetForceReset();
}

void PlayerMoveCopter2::Repair() { copterPhysique->RepairRespawnHeli(); }

void PlayerMoveCopter2::StopInputs(bool /*swerve*/) { Reset(); }

void PlayerMoveCopter2::Restore() { Repair(); }

void PlayerMoveCopter2::Place(const Pose& pose) {
  PlayerVehicle::Place(pose);
  // The model's goal height has to move with the body, or it would still hold the height from
  // before the move.
  copterPhysique->goalHeight = pose.position.y;
}

}  // namespace cs
