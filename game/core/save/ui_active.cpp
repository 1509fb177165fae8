/*
 * Copies the free-roam distance, top speed, position and fuel into the settings store, from which
 * the next start reads the distance, top speed and position.
 */
#include "game/core/save/ui_active.h"

#include "engine/platform/log.h"
#include "engine/storage/settings_store.h"
#include "game/core/config.h"
#include "game/core/player/hud/tool_board.h"
#include "game/core/player/my_player_manager.h"

namespace cs {

void UIActive::SavePref() {
  // Without a player or a board, the values stored earlier stay.
  if (!Config::MyPlayer || !myTool) return;
  if (Config::DEBUG) Log::Info("Saving distance ", Config::DistanceKM, " and top speed ", Config::MaxSpeed);
  const Vec3 position = Config::MyPlayer->Object().Position();
  SettingsStore::SetFloat("distancekm", Config::DistanceKM);
  SettingsStore::SetFloat("maxspeed", Config::MaxSpeed);
  SettingsStore::SetFloat("lastposX", position.x);
  SettingsStore::SetFloat("lastposY", position.y);
  SettingsStore::SetFloat("lastposZ", position.z);
  // Saving also writes the coin balance, through the step DataHandler registers.
  SettingsStore::Save();
  SettingsStore::SetFloat("fuel", myTool->FillFuelCL);
  SettingsStore::Save();
}

}  // namespace cs
