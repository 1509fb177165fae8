#include "content/game_assets.h"

#include "content/driving/player_car.h"
#include "content/race/race_content.h"
#include "content/sound/sounds.h"
#include "engine/scene/resources.h"
#include "game/core/assets/runtime_data.h"

namespace cs {
namespace {

std::shared_ptr<RuntimeData> MakeRuntimeData() {
  auto data = std::make_shared<RuntimeData>();
  data->freeRoamCars = FreeRoamCars();
  data->playerCars = race::PlayerCars();
  data->enemyCars = race::OpponentCars();
  data->levels = race::Levels();
  data->leaderboardPrefab = race::LeaderboardRow();
  data->allManagerPrefabs = race::ManagerTemplates();
  data->gameplayMusic = sounds::RaceMusic();
  data->titles = {"Learner", "Rookie", "Amateur", "Club Racer", "Contender", "Pro", "Ace", "Champion", "Legend"};
  return data;
}

}  // namespace

void RegisterGameAssets() { Resources::Register(RuntimeData::kPath, MakeRuntimeData); }

}  // namespace cs
