/*
 * Tests the built programs from outside, as processes started by `RunCommand`, and judges them by
 * exit status, output and log. The playtest cases feed a script through standard input and read
 * one JSON answer for each command, in order, through `AnswersOf`. The others check how programs
 * refuse bad arguments and that the game's window reacts to real key presses.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/play/program.h"

namespace cs {
namespace {

using Json = nlohmann::json;

std::vector<Json> AnswersOf(const Outcome& outcome) {
  std::vector<Json> answers;
  std::istringstream lines(outcome.output);
  // A line that is not JSON makes `parse` throw, which fails the test, so stray output does not go
  // unnoticed.
  for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
  return answers;
}

TEST(Playtest, DrivesTheCarByScriptAndReportsIt) {
  // The script also tries the syntax: a blank line, indentation, a comment line, a comment after a
  // command and a file name with a space. `test -s` then demands that the picture exists and is
  // not empty.
  const Outcome outcome = RunCommand("playtest --scene TestPad --size 400x240 --fps 50 && test -s 'shots/a b.png'", R"(
    # A short drive, then a look round.
    wait 1
    key down Up   # the gas
    wait 2
    tap Handbrake
    find Player
    shot shots/a b.png
    state
    stats
  )");
  ASSERT_EQ(outcome.status, 0) << outcome.output << outcome.log;
  const std::vector<Json> answers = AnswersOf(outcome);
  ASSERT_EQ(answers.size(), 8u);
  // Comments and blank lines get no answer, so counting from 0 the commands are wait, key, wait,
  // tap, find, shot, state and stats.
  const Json &found = answers[4], &state = answers[6], &stats = answers[7];
  EXPECT_EQ(state.at("scene"), "TestPad");
  EXPECT_EQ(state.at("player").at("position"), found.at("position"));
  // Only x and z count, so a car that merely drops does not pass as driving.
  EXPECT_GT(std::hypot(double(state["player"]["velocity"][0]), double(state["player"]["velocity"][2])), 3);
  EXPECT_FALSE(found.at("children").empty());
  // At 50 frames a second the waits of 1 and 2 seconds make up 150 of these. The count is exact,
  // so a change in the frames spent elsewhere shows up here.
  EXPECT_EQ(stats.at("frames"), 152);
  EXPECT_GT(stats.at("triangles"), 0);
}

TEST(Playtest, ABadCommandIsAnsweredAndFailsTheRun) {
  const std::vector<std::string> mistakes{
      "jump",        "wait soon",         "wait -1",  "wait 1 2",    "key down Nothing",
      "tap Nowhere", "touch 0 press 1 1", "tilt 1 2", "find Nobody", "shot /dev/null/a.png"};
  std::string script;
  for (const std::string& mistake : mistakes) script += mistake + "\n";
  // The closing `state` shows that the run goes on after a mistake: ten failed answers, then a
  // good one, and still an exit status of 1.
  const Outcome outcome = RunCommand("playtest --scene TestPad --size 64x64", script + "state");
  EXPECT_EQ(outcome.status, 1);
  const std::vector<Json> answers = AnswersOf(outcome);
  ASSERT_EQ(answers.size(), mistakes.size() + 1);
  for (std::size_t i = 0; i < mistakes.size(); ++i) EXPECT_EQ(answers[i].at("ok"), false) << mistakes[i];
  EXPECT_EQ(answers.back().at("ok"), true);
}

TEST(Playtest, TheSameSeedAndScriptGiveTheSameState) {
  const auto play = [] {
    return RunCommand("playtest --scene FreeFlight3 --seed 7", "key down Up\nwait 3\nkey down Left\nwait 1.5\nstate");
  };
  const Outcome first = play();
  ASSERT_EQ(first.status, 0) << first.log;
  // Compares the whole output as text, so the slightest difference in a printed number counts.
  EXPECT_EQ(play().output, first.output);
}

TEST(Programs, SayInOneLineWhatIsWrong) {
  // Each command is paired with a word its complaint must contain. The case without a display also
  // points the runtime folder at the scratch folder, where no Wayland socket is found, and
  // `timeout` ends the game should it start after all.
  const std::map<std::string, std::string> complaints{{"countersteer --fast", "--fast"},
                                                      {"countersteer --size 12", "--size"},
                                                      {"countersteer --data-dir data --scene Atlantis", "Atlantis"},
                                                      {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                                       "XDG_RUNTIME_DIR=$PWD timeout 60 countersteer --data-dir data",
                                                       "display"},
                                                      {"playtest --scene Atlantis", "Atlantis"},
                                                      {"playtest --fps 0", "--fps"},
                                                      {"playtest --seed", "--seed"},
                                                      {"playtest missing.txt", "missing.txt"}};
  for (const auto& [command, subject] : complaints) {
    const Outcome outcome = RunCommand(command);
    EXPECT_GT(outcome.status, 0) << command;
    EXPECT_NE(outcome.log.find(subject), std::string::npos) << command << ": " << outcome.log;
    // Exactly one line break: a second line of log fails the case even when the first names the
    // culprit.
    EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << command << ": " << outcome.log;
  }
}

// The X server keeps its screen in a file, so the script can tell a parked car from a moving one.
constexpr auto kPressRealKeys = R"sh(
  changed_bytes() { cmp -l before Xvfb_screen0 | wc -l; }
  is_drawn() { [ "$(changed_bytes)" -gt 200000 ]; }
  is_still() { cp Xvfb_screen0 before; sleep 1; [ "$(changed_bytes)" -lt 20000 ]; }
  has_moved() { [ "$(changed_bytes)" -gt 100000 ]; }
  await() {
    for attempt in $(seq 200); do kill -0 $game || exit 1; $1 && return; sleep 0.2; done
    echo "waited in vain: $1"; kill $game; exit 1
  }

  cp Xvfb_screen0 before
  countersteer --data-dir data --scene TestPad --size 480x270 </dev/null &
  game=$!
  await is_drawn
  xdotool mousemove 240 100
  await is_still
  xdotool keydown Up keydown Left
  await has_moved
  xdotool keyup Up keyup Left
  kill $game
  wait $game
)sh";

TEST(Programs, TheGameOpensAWindowAndObeysRealKeys) {
  // The shell reads its script from standard input, which is why the script starts the game with
  // `</dev/null`. `-fbdir .` puts the screen file in the scratch folder, where the script compares
  // it.
  const Outcome outcome = RunCommand(
      "SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 480x270x24 -fbdir .' sh -s", kPressRealKeys);
  // The script ends with `wait $game`, so this is the game's own status: after the `kill` it must
  // still exit with 0, where dying of the signal would give 143.
  EXPECT_EQ(outcome.status, 0) << outcome.output << outcome.log;
}

}  // namespace
}  // namespace cs
