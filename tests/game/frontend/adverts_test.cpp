/*
 * Plays the adverts through a simulated player and checks when they appear, what they pay and
 * which plugin calls they cause. WithAdverts() prepares a bare scene, as desktop or phone, and can
 * put a recording plugin in place of the usual one. Tests then act on the controller, the
 * placements or a panel, and let time pass with Wait before looking at balances and banners.
 */
#include "content/adverts/adverts.h"

#include "content/adverts/publisher.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/settings_store.h"
#include "game/core/config.h"
#include "game/core/player/hud/tool_board.h"
#include "game/frontend/adverts/ad_calling.h"
#include "game/frontend/adverts/admob_controller.h"
#include "game/frontend/adverts/banner_swaps.h"
#include "packages/adverts/offline_adverts.h"
#include "packages/android/offline_plugins.h"
#include "tests/play/player.h"

namespace cs {
namespace {

constexpr auto kScene = "WithAdverts";

using Calls = std::vector<std::string>;

class WatchedPlugin : public OfflineAdvertPlugin {
 public:
  JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override {
    // Queries such as isAdMini are still answered but not recorded, so the list holds just the
    // commands.
    if (!method.starts_with("is")) calls.emplace_back(method);
    return OfflineAdvertPlugin::Invoke(method, arguments);
  }

  Calls calls;
};

DriverOptions WithAdverts(bool android = false, JavaObjectPtr plugin = {}) {
  return {.touch = android, .setUp = [plugin] {
            // The factory hands out the test's own instance, which is how the test can read the
            // recorded calls afterwards.
            if (plugin) JavaBridge::Register(Publisher::Get().advertPluginClass, [plugin] { return plugin; });
            Scenes::Register({.name = kScene, .build = BuildAdverts});
          }};
}

TEST(Adverts, EachPlacePacesItsInterstitials) {
  // With period 3 the menu gives ".x..x.", adverts on visits 2 and 5, while a mission with period
  // 4 gives "x...x.", starting at visit 1. Refuelling alternates even with the period at 4.
  struct Case {
    bool android;
    int period;
    std::function<bool(AdmobController&)> visit;
    std::string shown;  // on the first six visits
  };
  const auto menu = [](AdmobController& adverts) { return adverts.PaceMenuInterstitial(); };
  const auto forcedMenu = [](AdmobController& adverts) { return adverts.PaceMenuInterstitial(true); };
  // A std::function can hold a pointer to a member function and calls it on its first argument, so
  // these mix freely with the lambdas above.
  const auto mission = &AdmobController::PaceMissionInterstitial, refuel = &AdmobController::PaceRefuelInterstitial;
  // A phone starts with nothing loaded; a visit that finds nothing is made up for by the next.
  const Case cases[] = {{false, 2, menu, ".x.x.x"},    {false, 3, menu, ".x..x."},    {false, 2, forcedMenu, "xxxxxx"},
                        {false, 2, mission, "x.x.x."}, {false, 4, mission, "x...x."}, {false, 4, refuel, "x.x.x."},
                        {true, 2, menu, ".x.x.x"},     {true, 2, mission, ".x.x.x"},  {true, 3, mission, ".x..x."}};
  for (const Case& place : cases) {
    Player player(kScene, WithAdverts(place.android));
    Config::PubHz = place.period;
    std::string shown;
    while (shown.size() < 6) shown += place.visit(*AdmobController::Find()) ? 'x' : '.';
    EXPECT_EQ(shown, place.shown) << "case " << &place - cases;
  }
}

TEST(Adverts, ThePluginIsCalledOnAndroidOnly) {
  for (bool android : {false, true}) {
    const auto plugin = std::make_shared<WatchedPlugin>();
    Player player(kScene, WithAdverts(android, plugin));
    AdmobController& adverts = *AdmobController::Find();
    adverts.showAd();
    EXPECT_EQ(adverts.isAdMini(), android);
    adverts.hideAd();
    adverts.showInterstitial();
    EXPECT_TRUE(Config::PauseBecauseInterstitial);
    player.Wait(1.1f);
    // The order counts as well. The wait beforehand lets calls that come with a delay join the
    // list; on desktop it must stay empty although the pause flag is set.
    const Calls all{"initBanner", "initInterstitial", "showAd",          "hideAd",
                    "reloadAd",   "showInterstitial", "loadInterstitial"};
    EXPECT_EQ(plugin->calls, android ? all : Calls());
  }
}

TEST(Adverts, EachRewardedAdvertPaysOnceEvenWhileTheGameIsFrozen) {
  Player player(kScene, WithAdverts());
  const int before = player.Balance();
  AdCalling& placements = *FindOfType<AdCalling>();
  // Game time stands still from here on, so the advert has to run and pay without it.
  Clock::SetScale(0);
  for (int watched = 1; watched <= 2; ++watched) {
    placements.ShowRewardVideo("FreeCoins");
    // Asking again while the first advert is pending must not add a second payment: each round is
    // worth 1000, not 2000.
    placements.ShowRewardVideo("FreeCoins");
    player.Wait(0.5f);
    EXPECT_TRUE(player.Sees("REWARDED ADVERT"));
    // Nothing is paid while the advert is still showing; in the second round the balance contains
    // just the first 1000.
    EXPECT_EQ(player.Balance(), before + 1000 * (watched - 1));
    player.Wait(2);
    EXPECT_FALSE(player.Sees("REWARDED ADVERT"));
    EXPECT_EQ(player.Balance(), before + 1000 * watched);
  }
  EXPECT_FALSE(SettingsStore::Has("coins"));
}

TEST(Adverts, TheFuelRewardFillsTheBoardsTank) {
  Player player("FreeFlight3");
  ToolBoard& board = *FindOfType<ToolBoard>();
  board.FillFuelCL = 0;
  FindOfType<AdCalling>()->ShowRewardVideo("Fuel");
  player.Wait(1.2f);
  EXPECT_EQ(board.FillFuelCL, 1);
}

TEST(Adverts, ARewardIsDroppedWhenItsReceiverOrSceneHasGone) {
  Player player(kScene, WithAdverts());
  // One comparison at the end covers a destroyed receiver, a reloaded scene and a removed handler.
  // Each is followed by two seconds, longer than the 1.2 in which the fuel reward arrives, so an
  // undropped reward would be counted.
  const int before = player.Balance();
  auto& receiver = SceneObject::Create("Receiver").Add<AdCalling>();
  receiver.ShowRewardVideo("FreeCoins");
  receiver.Object().Destroy();
  player.Wait(2);
  FindOfType<AdCalling>()->ShowRewardVideo("FreeCoins");
  Scenes::Load(kScene);
  player.Wait(2);
  FindOfType<AdvertHandler>()->Remove();
  player.RunFrame();
  FindOfType<AdCalling>()->ShowRewardVideo("FreeCoins");
  player.Wait(2);
  EXPECT_EQ(player.Balance(), before);
}

TEST(Adverts, APanelSwapsTheBannersOnlyIfItStaysASecond) {
  Player player(kScene, WithAdverts());
  const OfflineAdverts& handler = *FindOfType<OfflineAdverts>();
  SceneObject& panel = SceneObject::Create("Panel").Add<ShowBigBanner>().Object();
  // The two times lie on either side of the one-second limit. The small banner goes in both cases,
  // the medium one comes just in the second.
  for (float seconds : {0.8f, 1.2f}) {
    panel.SetActive(true);
    player.Wait(seconds);
    EXPECT_FALSE(handler.ShowsSmallBanner(SmallBanner::First));
    EXPECT_EQ(handler.MediumBanner().has_value(), seconds > 1);
    panel.SetActive(false);
    // Long enough for a swap left over from the 0.8-second visit to show itself, had closing the
    // panel not cancelled it.
    player.Wait(1);
    EXPECT_TRUE(handler.ShowsSmallBanner(SmallBanner::First));
    EXPECT_FALSE(handler.MediumBanner());
  }
}

}  // namespace
}  // namespace cs
