#include "engine/platform/platform.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "tests/play/player.h"

namespace cs {
namespace {

/// The kinds whose briefing leads into a fly-by.
const char* const kFlyByScenes[] = {"Kind/TruckMain",        "Kind/TruckMain/Boat", "Kind/RescueHeli",
                                    "Kind/RescueHeli/Storm", "Kind/CanadairMain",   "Kind/TempestMain",
                                    "Kind/WreckMain",        "Kind/DockerBoat",     "Kind/DemolitionHeli",
                                    "Kind/ArrestMain",       "Kind/ParcoursMain",   "Kind/MeetingMain"};

/// Two fingers on the briefing's buttons, both down in one frame and both lifted in the next: the first one lifted
/// is the one the game hears.
void TapBothAtOnce(Player& player, std::string_view first, std::string_view second) {
  const Vec2 one = player.MiddleOf(first), two = player.MiddleOf(second);
  player.FingerDown(1, one);
  player.FingerDown(2, two);
  player.RunFrame();
  player.FingerUp(1, one);
  player.FingerUp(2, two);
  player.RunFrame();
}

/// However the tap ended, the player comes to the controls, tapping through a fly-by as someone impatient would, and
/// the back key opens the pause dialog.
void ExpectControlAndABackKey(Player& player) {
  for (float waited = 0; !player.CanTap("Pause") && waited < Player::kPatience; waited += 1) {
    player.Wait(1);
    player.TapAt(Screen::Size() / 2.f);
  }
  ASSERT_TRUE(player.CanTap("Pause")) << player.DescribeScreen();
  player.Press(kBackKey);
  EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap("Resume"); }, 2));
}

class TwoFingersOnTheBriefing : public testing::TestWithParam<const char*> {};

TEST_P(TwoFingersOnTheBriefing, GoFirstRunsTheMissionAndAbortFirstGoesBackToFreeRoam) {
  Player player(GetParam());
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("Go"); }));
  TapBothAtOnce(player, "Go", "Abort");
  EXPECT_EQ(Config::MissionStep, Config::mstepInGame);
  EXPECT_TRUE(FindObject("Mission"));
  ExpectControlAndABackKey(player);

  player.TapWhenReady("Retry");
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("Go"); }));
  TapBothAtOnce(player, "Abort", "Go");
  EXPECT_EQ(Config::MissionStep, Config::mstepNone);
  EXPECT_EQ(Config::Step, Config::stepInGameButNotReady);
  player.RunFrame();
  EXPECT_FALSE(FindObject("Mission"));
  ExpectControlAndABackKey(player);
}

INSTANTIATE_TEST_SUITE_P(, TwoFingersOnTheBriefing, testing::ValuesIn(kFlyByScenes),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           std::erase(name, '/');
                           return name;
                         });

}  // namespace
}  // namespace cs
