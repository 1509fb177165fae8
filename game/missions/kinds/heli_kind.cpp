/*
 * Gives helicopter missions a borrow-and-return handling of the player's helicopter. Creation
 * records its settings, the slow-zone methods change the forward cap while the mission runs, and
 * disabling writes the recorded values back. `SlowMode` pairs each cap with one uncap.
 */
#include "game/missions/kinds/heli_kind.h"

#include "engine/scene/find.h"
#include "game/core/player/helicopter/helicopter_controller.h"
#include "game/core/player/helicopter/player_move_copter2.h"
#include "game/core/player/hud/manage_gui.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kHeliIntroMinimum = 2;  // seconds

}  // namespace

void HeliKind::OnCreate() {
  OlderMission::OnCreate();
  myHeli = FindOn<HelicopterController>("Player");
  myGui = FindOn<ManageGUI>("GuiControl");
  // With no helicopter nothing is recorded, and `OnDisable` then skips the restore as well.
  if (!myHeli) return;
  const HelicopterController& heli = *myHeli;
  m_found = {.forward = heli.FORWARD_MAXSPEED,
             .backward = heli.BACKWARD_MAXSPEED,
             .strafe = heli.STRAFE_MAXSPEED,
             .forceDrag = heli.ForceDrag,
             .canCrash = heli.CanCrash,
             .forceStopEngine = heli.ForceStopEngine};
}

void HeliKind::OnDisable() {
  if (!myHeli) return;
  HelicopterController& heli = *myHeli;
  heli.FORWARD_MAXSPEED = m_found.forward;
  // Runs before the backward and strafe caps are written, so their recorded values stand whatever
  // this call does to them.
  heli.ChangeAllMaxspeed();
  heli.BACKWARD_MAXSPEED = m_found.backward;
  heli.STRAFE_MAXSPEED = m_found.strafe;
  heli.ForceDrag = m_found.forceDrag;
  heli.CanCrash = m_found.canCrash;
  heli.ForceStopEngine = m_found.forceStopEngine;
}

Ref<PlayerMoveCopter2> HeliKind::Copter2() { return FindOn<PlayerMoveCopter2>("Player"); }

OlderMission::FlyBy HeliKind::HeliFlyBy(Vec3 lookAt, float side, float timeOut) {
  return {.lookAt = lookAt, .side = side, .minimum = kHeliIntroMinimum, .timeOut = timeOut, .backKeyEnds = false};
}

void HeliKind::KeepSpeed() {
  if (myHeli) initSpeedHeli = myHeli->FORWARD_MAXSPEED;
}

bool HeliKind::CapSpeed(std::string text, float seconds) {
  // Refuses while already slowed, so a second collider entering the zone does not restart the
  // text.
  if (isFinnished || SlowMode) return false;
  SlowMode = true;
  SetCap(kSlowSpeed);
  Story(std::move(text), seconds, 0.3f);
  return true;
}

// Needs an earlier `KeepSpeed`, since `initSpeedHeli` starts at 0. With a kept cap of 60, a zone
// takes it to 15 and this brings back 60. After the finish it does nothing, and `OnDisable`
// restores the cap.
void HeliKind::UncapSpeed() {
  if (isFinnished || !SlowMode) return;
  SlowMode = false;
  SetCap(initSpeedHeli);
}

void HeliKind::SetCap(float speed) {
  if (!myHeli) return;
  myHeli->FORWARD_MAXSPEED = speed;
  myHeli->ChangeAllMaxspeed();
}

void HeliKind::SecondButtonPicture(bool ready) {
  if (myGui) myGui->RefreshSecondBTTexture(ready);
}

void HeliKind::ShowControls(bool show) {
  if (Config::AllControl) Config::AllControl->SetActive(show);
}

}  // namespace cs
