#include <cstdlib>

#include "game/core/assets/runtime_data.h"
#include "tests/play/menu.h"

namespace cs {
namespace {

// COUNTERSTEER_MEMORY_ROUNDS plays that many rounds in place of the few that show a leak early.
constexpr int kRounds = 12;
constexpr int kSettlingRounds = 4;     // caches fill while these are played
constexpr double kGrowthAllowed = 12;  // MB over the rounds after them: the drawing threads' heaps vary by a few

/// Out of a paused drive, back to the home screen.
void LeaveForTheMenu(Player& player, std::string_view leave) {
  player.TapWhenReady("Pause");
  player.TapWhenReady(leave);
  ReachHomeScreen(player);
}

/// Draws the screen, so that what is only made for drawing is counted too.
void Look(Player& player) { player.Shot(player.DataFolder() / "look.png"); }

/// The home screen, free roam, the first mission from the list, and the first race of the career.
void PlayARound(Player& player) {
  ReachHomeScreen(player);
  Look(player);
  player.Tap("FreeRoam");
  ASSERT_TRUE(player.WaitForScene("FreeFlight3"));
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("Reject") || player.CanTap("MissionsButton"); }));
  if (player.CanTap("Reject")) player.TapWhenReady("Reject");
  player.Hold(Key::Up, 3);
  player.TapWhenReady("MissionsButton");
  player.TapWhenReady("Mission1");
  player.TapWhenReady("Go");
  player.Hold(Key::Up, 5);
  Look(player);
  LeaveForTheMenu(player, "Main menu");

  player.TapWhenReady("Career");
  player.TapWhenReady("RaceLevel1");
  player.TapWhenReady("StartRace");
  ASSERT_TRUE(player.WaitForScene(RuntimeData::Instance().levels.at(0).sceneName));
  player.Wait(4);
  player.Hold(Key::Up, 8);
  Look(player);
  LeaveForTheMenu(player, "Leave");
}

TEST(Memory, StaysLevelOverRoundsOfMenuWorldMissionAndRace) {
  const char* wanted = std::getenv("COUNTERSTEER_MEMORY_ROUNDS");
  const int rounds = wanted && *wanted ? std::max(std::atoi(wanted), kSettlingRounds + 1) : kRounds;
  // One drawing thread: each thread of the rasteriser keeps a heap of its own, whose size depends on the load.
  setenv("LP_NUM_THREADS", "1", 0);
  Player player("MainMenu", {.width = 640, .height = 360});
  std::vector<double> resident;
  for (int round = 0; round < rounds; ++round) {
    PlayARound(player);
    if (HasFatalFailure()) return;
    resident.push_back(player.TakeStatistics().residentMb);
    if (wanted) std::cout << "After round " << round + 1 << ": " << resident.back() << " MB\n";
  }
#ifndef __SANITIZE_ADDRESS__  // which holds freed memory back for a while
  EXPECT_LT(resident.back() - resident.at(kSettlingRounds - 1), kGrowthAllowed);
#endif
}

/// Each paint job is baked by reading the canvas back, with no frame drawn in between.
TEST(Memory, StaysLevelOverPaintJobsThatAreNeverDrawn) {
  setenv("LP_NUM_THREADS", "1", 0);
  Player player("Garage");
  std::vector<double> resident;
  for (int round = 0; round < kRounds; ++round) {
    player.TapWhenReady("Paint");
    player.Wait(1.5f);
    player.Drag({620, 330}, {820, 360}, 0.5f);  // over the bonnet
    player.Tap("Save");
    player.Wait(1.5f);
    resident.push_back(player.TakeStatistics().residentMb);
  }
#ifndef __SANITIZE_ADDRESS__
  EXPECT_LT(resident.back() - resident.at(kSettlingRounds - 1), kGrowthAllowed);
#endif
}

}  // namespace
}  // namespace cs
