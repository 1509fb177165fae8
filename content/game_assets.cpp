#include "content/game_assets.h"

#include "content/driving/player_car.h"
#include "engine/scene/resources.h"
#include "game/core/assets/runtime_data.h"

namespace cs {
namespace {

std::shared_ptr<RuntimeData> MakeRuntimeData() {
  auto data = std::make_shared<RuntimeData>();
  data->freeRoamCars = FreeRoamCars();
  data->titles = {"Learner", "Rookie", "Amateur", "Club Racer", "Contender", "Pro", "Ace", "Champion", "Legend"};
  return data;
}

}  // namespace

void RegisterGameAssets() { Resources::Register(RuntimeData::kPath, MakeRuntimeData); }

}  // namespace cs
