#include <cstdlib>
#include <iostream>

#include "engine/scene/scenes.h"
#include "tests/play/random_player.h"

namespace cs {
namespace {

// COUNTERSTEER_PLAY_HOURS spreads that many hours of play over the scenes in place of the short round, and
// COUNTERSTEER_PLAY_SEED plays another game.
constexpr float kShortRound = 300;  // seconds in each scene

float EnvironmentNumber(const char* name, float fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtof(text, nullptr) : fallback;
}

std::uint64_t SeedOf(const std::string& scene) {
  return std::hash<std::string>{}(scene) ^ std::uint64_t(EnvironmentNumber("COUNTERSTEER_PLAY_SEED", 1));
}

class RandomPlay : public testing::TestWithParam<std::string> {};

TEST_P(RandomPlay, NeverCrashesErrsLosesTheCarOrStrandsThePlayer) {
  const std::uint64_t seed = SeedOf(GetParam());
  const float hours = EnvironmentNumber("COUNTERSTEER_PLAY_HOURS", 0);
  const float seconds = hours > 0 ? hours * 3600 / float(Driver::SceneNames().size()) : kShortRound;
  // A phone's screen and its touch controls for some, a window for others.
  const Vec2 size = std::array{Vec2(800, 480), Vec2(1280, 720), Vec2(400, 240), Vec2(2400, 1080)}[seed % 4];
  Player player(GetParam(),
                {.seed = seed, .width = int(size.x), .height = int(size.y), .fps = 30, .touch = seed % 3 == 0});
  RandomPlayer randomPlayer(player, seed);
  EXPECT_TRUE(randomPlayer.Play(seconds));
  // A long round also tells how much memory the process holds after each scene.
  if (hours > 0) std::cout << GetParam() << ": " << player.TakeStatistics().residentMb << " MB\n";
}

TEST(RandomPlayer, TellsOfALoggedErrorAndOfADeadEnd) {
  const auto registerEmptyScene = [] {
    Scenes::Register({.name = "Empty", .build = [] { SceneObject::Create("Nothing"); }});
  };
  Player player("Empty", {.setUp = registerEmptyScene});
  RandomPlayer randomPlayer(player, 1);
  Log::Error("a fault");
  const testing::AssertionResult erred = randomPlayer.Play(1);
  EXPECT_FALSE(erred);
  EXPECT_NE(std::string(erred.message()).find("an error was logged: a fault"), std::string::npos);
  EXPECT_TRUE(player.errors.Take("a fault"));

  const testing::AssertionResult stuck = randomPlayer.Play(2 * RandomPlayer::kDeadEnd);
  EXPECT_NE(std::string(stuck.message()).find("a dead end"), std::string::npos) << stuck.message();
  EXPECT_LT(randomPlayer.PlayedSeconds(), RandomPlayer::kDeadEnd + 10);
}

std::string TestName(const testing::TestParamInfo<std::string>& scene) {
  std::string name = scene.param;
  std::ranges::replace_if(
      name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(Driver::SceneNames()), TestName);

}  // namespace
}  // namespace cs
