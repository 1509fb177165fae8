/*
 * Fills the table of templates, levels, music and titles that the running game reads as one
 * resource, and maps the shader names used by the quality settings to real shaders. The table is
 * registered as a maker function, so nothing in it is built by the registration call itself.
 */
#include "content/game_assets.h"

#include "content/driving/player_car.h"
#include "content/race/race_content.h"
#include "content/sound/sounds.h"
#include "engine/render/material.h"
#include "engine/scene/resources.h"
#include "game/core/assets/runtime_data.h"
#include "game/core/dev/debug_overlays.h"
#include "game/core/quality/manage_quality.h"

namespace cs {
namespace {

std::shared_ptr<RuntimeData> MakeRuntimeData() {
  auto data = std::make_shared<RuntimeData>();
  // Cars for the open world and for races are separate lists.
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

/// The names under which the game's classes ask for cheaper or richer looks.
void RegisterShaderNames() {
  // The rich name leads to the paint shader and the cheap one to plain lighting; glass is split
  // the same way, so its plain version has no reflections of its own.
  Shaders::Alias(DebugMaterial::kRichShader, Shaders::kPaint);
  Shaders::Alias(DebugMaterial::kCheapShader, Shaders::kLit);
  Shaders::Alias(ManageQuality::kPlainGlass, Shaders::kLit);
  Shaders::Alias(ManageQuality::kReflectingGlass, Shaders::kGlass);
}

}  // namespace

void RegisterGameAssets() {
  Resources::Register(RuntimeData::kPath, MakeRuntimeData);
  RegisterShaderNames();
}

}  // namespace cs
