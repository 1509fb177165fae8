#include "game/core/save/data_handler.h"

#include "engine/platform/platform.h"
#include "engine/storage/settings_store.h"
#include "game/core/assets/runtime_data.h"
#include "game/core/save/save_load_manager.h"

namespace cs {

void DataHandler::OnCreate() {
  Instance = this;
  Platform::Requested().frameRate = 60;
  Platform::Requested().keepScreenAwake = true;
  SaveLoadManager::SaveDefualtData(data);
  Load();
  // The store's copy stands, as the one that every save keeps; taken before anything can change the balance.
  data.balance = SettingsStore::GetIntWithin("coins", 0, std::numeric_limits<int>::max(), data.balance);
  selectedCarIndex = data.selectedCar;
  // A balance changed since the last save goes with any save of the settings, such as the cash run's count of the
  // coins taken or a control chosen in the pause dialog, so that the two never disagree on disk.
  SettingsStore::BeforeEachSave([] {
    if (Instance) SettingsStore::SetInt("coins", Instance->data.balance);
  });
  Object().KeepAcrossScenes();
}

void DataHandler::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void DataHandler::Save() {
  GameData owned = data;
  owned.DropPreviews();
  // The record goes with the settings' save, whose first step (set in OnCreate) writes the balance into "coins", so the
  // two never disagree on disk.
  SaveLoadManager::SaveDate(owned);
}

void DataHandler::Load() {
  if (std::optional<GameData> stored = SaveLoadManager::LoadData()) data = std::move(*stored);
}

void DataHandler::IncreamentBalance(int amount) { data.balance = SaturatingAdd(data.balance, amount); }
void DataHandler::DecreamentBalance(int amount) { data.balance = SaturatingAdd(data.balance, -std::int64_t(amount)); }

int DataHandler::ModeID() { return SettingsStore::GetInt("playMode", 1); }
void DataHandler::SetModeID(int mode) { SettingsStore::SetInt("playMode", mode); }

void DataHandler::InitializeGameplay() {
  Instantiate(RuntimeData::Instance().levels.at(selectedLevelIndex).managerPrefab);
}

}  // namespace cs
