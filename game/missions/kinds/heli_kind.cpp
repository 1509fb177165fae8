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
}

void HeliKind::OnDisable() {
  if (m_capped && initSpeedHeli > 0) SetCap(initSpeedHeli);
}

Ref<PlayerMoveCopter2> HeliKind::Copter2() { return FindOn<PlayerMoveCopter2>("Player"); }

OlderMission::FlyBy HeliKind::HeliFlyBy(Vec3 lookAt, float side, float timeOut) {
  return {.lookAt = lookAt, .side = side, .minimum = kHeliIntroMinimum, .timeOut = timeOut, .backKeyEnds = false};
}

void HeliKind::KeepSpeed() {
  if (myHeli) initSpeedHeli = myHeli->FORWARD_MAXSPEED;
}

bool HeliKind::CapSpeed(std::string text, float seconds) {
  if (isFinnished || SlowMode) return false;
  SlowMode = true;
  SetCap(kSlowSpeed);
  Story(std::move(text), seconds, 0.3f);
  return true;
}

void HeliKind::UncapSpeed() {
  if (isFinnished || !SlowMode) return;
  SlowMode = false;
  SetCap(initSpeedHeli);
}

void HeliKind::SetCap(float speed) {
  if (!myHeli) return;
  m_capped = speed != initSpeedHeli;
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
