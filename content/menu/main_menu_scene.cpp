/*
 * Puts the main menu scene together and registers the function that does so under its scene index.
 * BuildFrame makes the canvas, the layers and the Menu46 object; the builders then fill them in
 * turn, and later ones take what earlier ones returned, such as the home screen's buttons. The
 * order of the calls in BuildMainMenu therefore matters.
 */
#include "content/menu/main_menu_scene.h"

#include "content/adverts/adverts.h"
#include "content/menu/menu_pieces.h"
#include "content/sound/sounds.h"
#include "game/core/scene_index.h"
#include "game/core/start_up.h"
#include "game/frontend/menu/menu46.h"
#include "game/frontend/menu/panel_behaviours.h"
#include "game/frontend/rewards/daily_rewards_interface.h"
#include "game/race/menus/main_menu.h"

namespace cs {
namespace {

Menu46& AddMenu() {
  SceneObject& object = SceneObject::Create("Menu");
  auto& music = object.Add<AudioSource>();
  music.clip = sounds::MenuMusic();
  music.loop = true;
  music.volume = 0.5f;
  object.Add<AdjustTimeScale>();
  return object.Add<Menu46>();
}

MenuFrame BuildFrame() {
  SceneObject& canvas = ui::Canvas("MenuCanvas", ui::kOrderMenu);
  SceneObject& root = ui::Node(canvas, "MenuRoot");
  Menu46& menu = AddMenu();
  menu.MainMenu = root;
  // The members are initialised in the order written, so home, pages and dialogs are created as
  // children of the root from bottom to top.
  return {.menu = menu,
          .root = root,
          .home = ui::Node(root, "Home"),
          .pages = ui::Node(root, "Pages"),
          .dialogs = ui::Node(root, "Dialogs"),
          .top = ui::Node(canvas, "Top"),
          .stage = BuildMenuStage()};
}

void BuildMainMenu() {
  SceneObject::Create("StartUp").Add<StartUp>().FromInGame = false;
  BuildAdverts();
  BuildCrossPromotion();

  const MenuFrame frame = BuildFrame();
  const HomeButtons buttons = BuildHomeScreen(frame);
  SceneObject& profile = BuildProfile(frame, buttons.profile);
  BuildMenuPanels(frame);
  BuildHowToPlay(frame);
  // The inner call runs first, so the daily rewards object exists before the wheel is told to hide
  // it.
  BuildRewardWheel(frame, buttons.wheel, BuildDailyRewards(frame, buttons.daily));
  const ui::ButtonParts highwayStart = BuildPlayModes(frame, buttons, profile);
  // Has to come after the daily rewards are built: the statement below finds them by name and
  // expects to succeed.
  MainMenu& raceManager = BuildRaceManager(frame);
  // A chapter won in the race before comes first: the day's prize waits until its rewards are collected.
  frame.menu.Object().FindChild("DailyRewards")->Get<DailyRewardsInterface>()->waitWhile =
      [manager = Ref<MainMenu>(raceManager)] { return manager && manager->ShowsRewards(); };
  highwayStart.OnClick(raceManager, &MainMenu::HighwayMode);
  BuildRaceMenus(frame, buttons, raceManager);
  BuildRaceKitGarage(frame, buttons.garage, raceManager);
  buttons.showroom.OnClick([] { Scenes::Load(SceneIndex::kGarage); });
}

}  // namespace

void RegisterMainMenuScene() { Scenes::Register({"MainMenu", SceneIndex::kMainMenu, BuildMainMenu}); }

}  // namespace cs
