/*
 * Sets up the player's car and keeps it running. OnCreate resets the shared Config state and
 * fetches the sibling components, and the first frame starts the controls, part of them after a
 * delay. From then on each frame lets the touch reader drive PlayerMove before the back key is
 * handled. The vehicle requests at the end are passed to PlayerMove or CarPhysics.
 */
#include "game/core/player/my_player_manager.h"

#include "engine/audio/audio.h"
#include "engine/platform/platform.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/player/car_physics.h"
#include "game/core/player/hud/manage_gui.h"
#include "game/core/player/input/get_buttons.h"
#include "game/core/player/input/input_clavier.h"
#include "game/core/player/input/input_tactil.h"
#include "game/core/player/input/player_move.h"
#include "game/core/player/pads/gui_pad.h"
#include "game/core/player/pads/gui_steer_wheel.h"

namespace cs {
namespace {

constexpr float kSetUpDelay = 0.5f;

// An empty reference is skipped, so a scene may leave out either pad.
void Hide(const Ref<Component>& pad) {
  if (pad) pad->Object().SetActive(false);
}

}  // namespace

// Config is shared and not owned by this object, so values from an earlier run are overwritten
// here. With muteAll set, the audio's pause state is left alone.
void MyPlayerManager::OnCreate() {
  Config::Step = Config::stepRotation;
  Config::showIntro = false;
  Config::comeFromOpengl = true;
  Config::winNbStar = 0;
  Config::PauseBecauseInterstitial = false;
  Config::MyPlayer = this;
  if (!Config::muteAll) Audio::SetPaused(false);
  if (const Ref<SceneObject> menu = FindObject("CanvasMenu")) menu->SetActive(false);

  carPhysics = Get<CarPhysics>();
  playerMove = Get<PlayerMove>();
  inTactil = Get<InputTactil>();
  inClavier = Get<InputClavier>();
}

// PlayerMove is started at once and again after the delay, which applies the handbrake a second
// time. The keyboard reader is started everywhere but on Android.
void MyPlayerManager::OnFirstFrame() {
  After(kSetUpDelay, &MyPlayerManager::AddControls_1);
  if (!Platform::IsAndroid()) After(kSetUpDelay, &MyPlayerManager::AddControls_2);
  playerMove->StartMe();
  After(kSetUpDelay, &MyPlayerManager::AddControls_3);
  HideUnusedSteeringPads();
  ManageGUI::ShowControls(false);
}

// UpdateMe may run before the delayed InputTactil::StartMe, as it uses nothing that StartMe sets.
void MyPlayerManager::OnFrame() {
  inTactil->UpdateMe(*playerMove);
  HandleBackKey();
}

void MyPlayerManager::AddControls_1() { inTactil->StartMe(); }

void MyPlayerManager::AddControls_2() { inClavier->StartMe(); }

void MyPlayerManager::AddControls_3() { playerMove->StartMe(); }

// Wheel mode keeps only the wheel, button mode only padRightPad, and tilt neither. Pads are only
// ever hidden here, so a later change of PadMode brings none back.
void MyPlayerManager::HideUnusedSteeringPads() {
  const GetButtons& buttons = *GetButtons::Find();
  if (Config::PadMode != Config::padButtons) Hide(buttons.padRightPad);
  if (Config::PadMode != Config::padWheel) Hide(buttons.padSteerPad);
}

void MyPlayerManager::StopInputs(bool swerve) { playerMove->Reset(swerve); }

void MyPlayerManager::Restore() { carPhysics->ResetPhysics(); }

// The base class sets the pose and stops the body; the drift is CarPhysics' own state and has to
// be dropped separately.
void MyPlayerManager::Place(const Pose& pose) {
  PlayerVehicle::Place(pose);
  carPhysics->DropDrift();
}

void MyPlayerManager::ShowMap(bool show) { playerMove->ShowMap(show); }

bool MyPlayerManager::IsDrifting() const { return carPhysics->isDrifting; }

float MyPlayerManager::SpeedCap() const { return carPhysics->GetMaxspeed(); }

void MyPlayerManager::SetSpeedCap(float kmh) { carPhysics->SetMaxspeed(kmh); }

}  // namespace cs
