/*
 * Runs a fuel tank held as a share of 1, burning it by distance driven, and shows speed, fuel and
 * the mission count. ShowCarSpeed does this work for the car it is handed. At the reserve it opens
 * the pop-up and stalls the car, then RefillFuel or NoRefillFuel carries the answer. Fuel is
 * written to the settings here only when the tank is filled.
 */
#include "game/core/player/hud/tool_board.h"

#include "engine/gui/gui.h"
#include "engine/physics/body.h"
#include "engine/platform/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/find.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/core/config.h"
#include "game/core/helpers/rewarded_video.h"
#include "game/core/player/car_physics.h"
#include "game/core/player/player_vehicle.h"
#include "game/missions/manage_mission.h"

namespace cs {
namespace {

constexpr float kFindPlayerDelay = 0.5f;
constexpr float kFailedPopUpDelay = 1;
constexpr float kFuelPerMetre = 0.0004f;
constexpr float kReserve = 0.05f;
// The board's picture is 256 texels wide; its parts are placed in texels.
constexpr float kPictureScale = 0.45f;

}  // namespace

void ToolBoard::OnCreate() {
  FillFuelCL = SettingsStore::GetFloat("fuel", 1);
  // Only a tank at zero or below is refilled on loading. A stored 0.03 is kept, and opens the
  // pop-up at the first ShowCarSpeed.
  if (FillFuelCL <= 0) {
    FillFuelCL = 1;
    SettingsStore::SetFloat("fuel", 1);
  }
  Config::DistanceKM = SettingsStore::GetFloat("distancekm");
  Config::MaxSpeed = SettingsStore::GetFloat("maxspeed");
}

void ToolBoard::OnFirstFrame() {
  After(kFindPlayerDelay, &ToolBoard::FindPlayer);
  Init();
  if (missionBtn) missionBtn->onClick.Add(*this, &ToolBoard::OnClickMission);
}

void ToolBoard::FindPlayer() {
  player = FindObject("Player");
  myAircraft = player->Get<CarPhysics>();
}

void ToolBoard::Init() {
  const float ratio = Config::WidthRatio;
  // Pixels per texel of the picture. At a width ratio of 1 it is 0.45, so the fuel gauge spans
  // (245 - 58) * 0.45 = 84.15 pixels.
  const float texel = kPictureScale * ratio;
  tailleTexte = RoundToInt(16 * ratio);
  rectLabelSpeed = {76 * texel, rectImgSpeed.y, 6.f * float(tailleTexte), 50 * texel};
  fillwaterMax = 245 * texel;
  fillwaterMin = 58 * texel;
  rectMissions = {0, rectTexture.Max().y + 4 * ratio, 256 * texel, 128 * texel};
  Log::Info("FillWaterMax: ", fillwaterMax, ": FillWaterMin: ", fillwaterMin);
}

void ToolBoard::OnGui() {
  Gui::SetDepth(2);
  Gui::SetSkin(Config::guiskin);
  // Fonts are sized once, in the first drawing pass, because SizeFonts changes the current skin
  // and SetSkin must have chosen it. A later Init changes tailleTexte but not these fonts.
  if (!std::exchange(initFont, true)) SizeFonts();
  // Starts true, so the button's background is set at least once. It is then refreshed each pass
  // until warnMission is found false, and nothing in this class starts it again.
  if (warnMissionGUI) {
    Gui::Skin().Style("MissionsBT").background = mActive ? missionActive : missionNormal;
    warnMissionGUI = warnMission;
  }
  Gui::DrawTexture(rectImgSpeed, SpeedTxt);
}

void ToolBoard::OnDisable() {
  if (countDisable <= 0) ++countDisable;
}

void ToolBoard::SizeFonts() const {
  GuiSkin& skin = Gui::Skin();
  skin.Style("GameLabelSpeed").fontSize = tailleTexte;
  skin.Style("GameLabelDist").fontSize = RoundToInt(0.8f * float(tailleTexte));
  skin.Style("MissionsBT").fontSize = RoundToInt(1.1f * float(tailleTexte));
}

void ToolBoard::OnClickMission() {
  // The mission list opens only while no mission is under way.
  if (Config::MissionStep == Config::mstepNone) ManageMission::Find()->onClickMissionsShow();
}

void ToolBoard::WatchRewardVideoFuel() { OfferRewardedVideo(*this, &ToolBoard::RefillFuel); }

void ToolBoard::RefillFuel() {
  FillFuelCL = 1;
  SettingsStore::SetFloat("fuel", 1);
  fuelRefillPopUp->SetActive(false);
  // Rearms the pop-up for the next time the tank falls to the reserve.
  IspopUpShowOnce = false;
  // Lifts the stalling drag that ShowCarSpeed put on the car.
  PlayerVehicle::Find()->SetDrag(PlayerVehicle::kRollingDrag);
}

// Leaves the tank, the stalling drag and IspopUpShowOnce as they are, so the car stays stalled and
// the refill pop-up does not come back by itself.
void ToolBoard::NoRefillFuel() {
  fuelRefillPopUp->SetActive(false);
  After(kFailedPopUpDelay, &ToolBoard::FailedPopUpShow);
}

void ToolBoard::FailedPopUpShow() { FailedPopUp->SetActive(true); }

std::string ToolBoard::MissionCounter() {
  return Concat("Mission \n", ManageMission::Find()->nbMissionFinished, "/", Config::AllMissions.size());
}

void ToolBoard::ShowCarSpeed(const Ref<SceneObject>& car) {
  if (!car) return;
  const float speed = car->Get<CarPhysics>()->Speed;
  // Speed times time is distance, and the absolute value makes reversing burn fuel too. A full
  // tank reaches the reserve after 0.95 / 0.0004 = 2375 metres.
  FillFuelCL -= std::abs(speed) * Clock::Delta() * kFuelPerMetre;
  // The flag keeps later calls below the reserve from opening the pop-up again.
  if (FillFuelCL <= kReserve && !IspopUpShowOnce) {
    fuelRefillPopUp->SetActive(true);
    car->Get<Body>()->drag = PlayerVehicle::kStalledDrag;
    IspopUpShowOnce = true;
  }
  if (Config::MissionStep == Config::mstepNone) missionText->text = MissionCounter();
  // In reverse the fuel still burns, but the speed text and the slider keep their last values.
  if (speed < 0) return;
  if (speedText) speedText->text = FormatFixed(speed * Config::SpeedAdjust) + " km/h";
  // The slider works in pixels of the gauge, not in shares: half a tank at a width ratio of 1
  // gives about 42.
  if (fuelSlider) fuelSlider->SetValue(FillFuelCL * (fillwaterMax - fillwaterMin));
}

void ToolBoard::OnPlayerSpanwed(SceneObject& car) {
  myAircraft = car.Get<CarPhysics>();
  Init();
  isInit = true;
}

}  // namespace cs
