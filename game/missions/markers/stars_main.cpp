/*
 * Hides, shows and pays out the collectable stars. StarsOne remembers in the settings that it was
 * taken and reports to StarsMain, which counts it, pays the coins and shows the effects. Available
 * decides whether a star may be shown, so both StarsMain loops test it and a taken star does not
 * come back.
 */
#include "game/missions/markers/stars_main.h"

#include "engine/math/format.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/graphics.h"
#include "game/core/config.h"
#include "game/core/helpers/utils.h"
#include "game/core/layers.h"
#include "game/core/player/hud/find_bonus.h"
#include "game/core/save/data_handler.h"

namespace cs {

std::string StarsOne::SettingsKey() const { return Concat("star-", ID); }

void StarsOne::OnFirstFrame() {
  myStars = FindOn<StarsMain>("MainStars");
  Available = SettingsStore::GetInt(SettingsKey()) == 0;
  if (!Available) Object().SetActive(false);
}

void StarsOne::OnTriggerEnter(Collider& other) {
  if (!Available || other.Object().Layer() != Layer::Player) return;
  // Cleared before the reward, so another contact cannot pay twice.
  Available = false;
  SettingsStore::SetInt(SettingsKey(), 1);
  myStars->GetOneMore(Object().Position(), isGift);
  Object().SetActive(false);
}

void StarsMain::OnCreate() {
  // Includes inactive stars, which would otherwise be missing from the list and never be switched
  // on.
  allStars = Object().GetAllInChildren<StarsOne>(Include::Inactive);
  findStars = FoundSoFar();
  player = FindObject("Player");
}

void StarsMain::OnFrame() {
  // Works only on a quality refresh in free roam; during a mission it would bring back the stars
  // that the launch hid.
  if (!Config::refreshObjectQuality || Config::MissionStep != Config::mstepNone) return;
  for (const Ref<StarsOne>& star : allStars) {
    const bool isNear = Utils::DistanceFast(star->Object().Position(), player->Position()) <= Config::ObjectDistance;
    star->Object().SetActive(star->Available && isNear);
  }
}

void StarsMain::ActiveAllStars(bool yes) {
  // Ignores distance; OnFrame hides the far ones at the next refresh.
  for (const Ref<StarsOne>& star : allStars) star->Object().SetActive(yes && star->Available);
}

int StarsMain::FoundSoFar() { return SettingsStore::GetIntWithin("findstars", 0, kStarCount, 0); }

void StarsMain::GetOneMore(Vec3 pos, bool isGift) {
  // The count and coins are stored and saved before any effect is created.
  findStars = SaturatingAdd(findStars, 1);
  DataHandler::Instance->IncreamentBalance(GiveCoins);
  SettingsStore::SetInt("findstars", findStars);
  DataHandler::Instance->Save();

  Instantiate(isGift ? ConfetiExplode : balloonExplode, pos + kUp, Object().Rotation());
  const FindBonus& popUp = *Instantiate(FindBonusUi).Get<FindBonus>();
  popUp.txtText->text = "You found " + Utils::FormatSpaceNumber(GiveCoins) + " Coins !";
  popUp.txtText2->text = Concat(popUp.Gifts ? "(Gift : " : "(Bonus : ", findStars, " / ", kStarCount, ")");
}

}  // namespace cs
