/*
 * Gives cars and helicopters their common behaviour: starting play, being placed, measuring speed
 * and answering the back key. Config::Step is the shared state behind it, deciding whether the
 * player is driving and what the back key does.
 */
#include "game/core/player/player_vehicle.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/core/config.h"
#include "game/core/player/hud/fps.h"
#include "game/missions/dialogs/manage_dialog.h"
#include "game/missions/dialogs/pause_gui.h"
#include "game/missions/manage_mission.h"

namespace cs {
namespace {

// The click sound is optional; the menu loads with or without it.
void LeaveForMenu() {
  if (const Ref<AudioSource> click = FindOn<AudioSource>("ClicButton")) click->Play();
  Scenes::Load("MainMenu");
}

}  // namespace

Ref<PlayerVehicle> PlayerVehicle::Find() { return FindOn<PlayerVehicle>("Player"); }

// Acts only in the waiting step, so callers can pass their input every frame. Zero never starts
// play.
void PlayerVehicle::StartPlayOnInput(float input) {
  if (Config::Step == Config::stepInGameButNotReady && input != 0) Config::Step = Config::stepInGame;
}

bool PlayerVehicle::IsDriving() {
  return Config::Step == Config::stepInGame || Config::Step == Config::stepInGameButNotReady;
}

// The velocities are cleared because a new pose alone would leave the body moving as before.
void PlayerVehicle::Place(const Pose& pose) {
  Object().SetPose(pose);
  Body& body = *Get<Body>();
  body.SetVelocity({});
  body.SetAngularVelocity({});
}

void PlayerVehicle::SetDrag(float drag) { Get<Body>()->drag = drag; }

// Only motion along the vehicle's nose counts: a pure sideways slide gives 0.
float PlayerVehicle::ForwardSpeed() const { return Dot(Get<Body>()->Velocity(), Object().Forward()); }

void PlayerVehicle::HandleBackKey() {
  if (!Input::WasPressed(kBackKey)) return;
  // The intro swallows the key, and any step without a case of its own asks for a pause.
  switch (Config::Step) {
    case Config::stepIntroCam:
      break;
    case Config::stepFin:
    case Config::stepFinFailed:
    case Config::stepRefuel:
      LeaveForMenu();
      break;
    case Config::stepLoadingMission:
      ManageMission::Find()->onClickAbortMission();
      break;
    case Config::stepWinMission:
      // Until the dialog shows, the result is neither decided nor paid.
      if (ManageDialog::Find()->WinUI->IsActive()) ManageMission::Find()->onClickWinEndMission();
      break;
    case Config::stepPauseLowFps:
      FindOn<Fps>("Fps")->onClick_FpsNo();
      break;
    case Config::stepShowMissions:
      ManageMission::Find()->onClickMissionsHide();
      break;
    default:
      FindOn<PauseGui>("PauseBox")->askForPause();
  }
}

}  // namespace cs
