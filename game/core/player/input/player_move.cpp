/*
 * Hands driving commands on to the car, camera, map and HUD. Forward and Turn take the readers'
 * raw forces, let a non-zero one start play, then reduce throttle to its sign and shape steering
 * by the chosen pad mode. StartMe must have run before the map, the view or the light bar is used,
 * since it finds those partners. Reset can come earlier, because it tests the HUD first.
 */
#include "game/core/player/input/player_move.h"

#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/helpers/utils.h"
#include "game/core/player/camera_move.h"
#include "game/core/player/car_physics.h"
#include "game/core/player/extras/gyro_manage.h"
#include "game/core/player/hud/manage_gui.h"
#include "game/core/player/hud/map_gui.h"
#include "game/core/player/input/control_settings.h"
#include "game/core/player/input/get_buttons.h"
#include "game/core/player/player_vehicle.h"
#include "game/missions/dialogs/manage_dialog.h"

namespace cs {
namespace {

// A steering force of 1 from the buttons reaches the car as 0.7.
constexpr float kButtonSteering = 0.7f;
constexpr float kSwerve = 0.05f;

}  // namespace

void PlayerMove::OnCreate() {
  myCar = Get<CarPhysics>();
  myGyrophare = Get<GyroManage>();
}

// May run more than once: it finds the partners again and puts the handbrake back on. FindPartners
// goes first because the last line calls through myGui.
void PlayerMove::StartMe() {
  FindPartners();
  isBreaking = true;
  myCar->InputBreak(1);
  myGui->RefreshBreakTexture(false);
}

void PlayerMove::FindPartners() {
  const GetButtons& buttons = *GetButtons::Find();
  myGui = buttons.myGui;
  myMap = buttons.myMap;
  myDialogs = buttons.myDialogs;

  const SceneObject& camera = *FindObject("Main Camera");
  myCameraMove = camera.Get<CameraMove>();
  const ControlSettings& settings = *camera.Get<ControlSettings>();
  TURN_CURVE_WHEEL = settings.TURN_CURVE_WHEEL;
  TURN_CURVE_TILT = settings.TURN_CURVE_TILT;
}

// 0.3 becomes 1 and -0.2 becomes -1. The near-zero test comes first, so released pedals give 0
// whatever Sign returns for it. A zero force still counts as forward for AddInertie.
void PlayerMove::Forward(float force) {
  PlayerVehicle::StartPlayOnInput(force);
  myCar->InputMotor(Approximately(force, 0) ? 0 : Sign(force));
  myCar->AddInertie(force >= 0);
}

void PlayerMove::Turn(float force) {
  PlayerVehicle::StartPlayOnInput(force);
  myCar->InputSteer(ShapedSteering(force));
}

// The curve sees only the size of the force and the sign is put back afterwards, so left and right
// respond alike. If the curve gives 0.3 at 0.5, a force of -0.5 returns -0.3. Any mode other than
// buttons or wheel uses the tilt curve.
float PlayerMove::ShapedSteering(float force) const {
  if (Config::PadMode == Config::padButtons) return force * kButtonSteering;
  const Curve& response = Config::PadMode == Config::padWheel ? TURN_CURVE_WHEEL : TURN_CURVE_TILT;
  return Sign(force) * response.Evaluate(std::abs(force));
}

// A request to show the map outside driving hides it instead.
void PlayerMove::ShowMap(bool show) {
  if (show && PlayerVehicle::IsDriving()) {
    myMap->wholemapShow();
  } else {
    myMap->wholemapHide();
  }
}

void PlayerMove::RotateView(float x, float y) {
  if (PlayerVehicle::IsDriving() && !myDialogs->activeAchievement) myCameraMove->setRotate({x, y, 0});
}

void PlayerMove::ResetView(bool reset) { myCameraMove->isRetourAngleNormal = reset; }

void PlayerMove::Breaks() {
  if (myGyrophare) myGui->RefreshBreakTexture(!myGyrophare->SetGyro());
}

// The HUD gets true here, as Breaks passes it when SetGyro returns false.
void PlayerMove::Reset(bool turn) {
  myCar->InputMotor(0);
  myCar->InputSteer(turn ? kSwerve * float(Utils::nbRandomSens()) : 0);
  myCar->InputBreak(1);
  if (myGyrophare) myGyrophare->SetForceGyro(false);
  if (myGui) myGui->RefreshBreakTexture(true);
}

}  // namespace cs
