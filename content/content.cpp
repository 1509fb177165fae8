/*
 * Connects the game's content to the engine: RegisterContent registers the assets and scenes, and
 * StartGame enters a scene by name. Registration has to come first, since the scene is looked up
 * among those registered.
 */
#include "content/content.h"

#include "content/adverts/adverts.h"
#include "content/boot/boot_scenes.h"
#include "content/cars/customisation.h"
#include "content/dev/dev_scenes.h"
#include "content/driving/driving_scene.h"
#include "content/game_assets.h"
#include "content/garage/garage_scene.h"
#include "content/helicopter/helipad.h"
#include "content/kinds/kind_scene.h"
#include "content/menu/main_menu_scene.h"
#include "content/race/race_content.h"
#include "content/ui/kit.h"
#include "content/vehicle/vehicle_assets.h"
#include "engine/scene/scenes.h"
#include "game/core/config.h"
#include "game/core/save/data_handler.h"
#include "game/core/save/save_notice.h"

namespace cs {

void RegisterContent() {
  Config::GameName = kGameTitle;  // which the flight school's greeting names

  // Assets.
  RegisterAdverts();
  cars::RegisterCustomisation();
  RegisterGameAssets();
  RegisterVehicleAssets();
  ui::RegisterResources();
  race::RegisterImageEffects();

  // Shipped scenes.
  RegisterBootScenes();
  RegisterMainMenuScene();
  RegisterDrivingScenes();
  race::RegisterTrackScenes();
  RegisterGarageScene();

  // Developer scenes.
  Scenes::Register({.name = "TestPad", .build = dev::BuildTestPad});
  Scenes::Register({.name = "Workshop", .build = dev::BuildWorkshop});
  dev::RegisterDevTools();
  dev::RegisterBench();
  RegisterKindScenes();
  RegisterHelicopterScenes();
}

void StartGame(std::string_view scene) {
  // Done before the load, so that the save data's owner already exists when the scene is built.
  // The boot scene is left out because it brings its own, and a second owner would double it.
  if (scene != kBootScene) AddSaveOwner();
  Scenes::LoadNow(scene);
}

void AddSaveOwner() {
  SceneObject& owner = SceneObject::Create("DataHandler");
  owner.Add<DataHandler>();
  owner.Add<SaveNotice>();
}

}  // namespace cs
