#include "content/kinds/kind_dialogs.h"

#include <algorithm>
#include <string_view>

#include "engine/math/format.h"
#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "game/core/config.h"
#include "game/missions/dialogs/loading_mission_gui.h"
#include "game/missions/dialogs/win_gui.h"
#include "game/missions/kinds/frame/kinds_table.h"
#include "game/missions/mission_rewards.h"

namespace cs {
namespace {

std::string Green(const auto& value) { return Concat("<color=#00ff00ff>", value, "</color>"); }

std::string StarLine(const OlderKind& kind, const OneMission& row, int stars) {
  return kind.starGoal ? kind.starGoal(row, stars) : std::string("Win");
}

/// The result named as the star lines name it, with their unit: "Time left : 23.4 s" rather than a bare "23.4".
std::string ScoreCaption(const OlderKind& kind, const OneMission& row, const std::string& score) {
  const std::string goal = StarLine(kind, row, 2);  // such as "Time left > 12 s" or "Boars hit <= 2"
  for (const std::string_view comparison : {" >= ", " <= ", " > "}) {
    const std::size_t at = goal.find(comparison);
    if (at == std::string::npos) continue;
    std::string unit;
    const std::size_t gap = goal.find(' ', at + comparison.size());
    if (gap != std::string::npos && gap + 1 < goal.size() &&
        std::string_view("sm%").find(goal[gap + 1]) != std::string_view::npos &&
        (gap + 2 == goal.size() || goal[gap + 2] == ' ' || goal[gap + 2] == ',')) {
      unit = goal.substr(gap, 2);
    }
    return Concat(goal.substr(0, at), " : ", score, unit);
  }
  return score;
}

void RewordBriefing(LoadingMissionGui& briefing) {
  const OneMission& row = *Config::currentMISSION;
  const OlderKind* kind = OlderKindOf(row.Type);
  if (!kind) return;
  // A kind that is flown or driven is told by what waits at the start.
  const bool byCar =
      kind->vehicle == OlderKind::Vehicle::kCar || (kind->vehicle == OlderKind::Vehicle::kEither && Config::MyPlayer);
  briefing.Label1->text = kind->facts ? kind->facts(row) : byCar ? "Vehicle : your car" : "Vehicle : helicopter";
  briefing.Label2->text = "3 stars : " + StarLine(*kind, row, 3);
  briefing.Label3->text = "2 stars : " + StarLine(*kind, row, 2);
  briefing.DriftPointGoal->Object().Parent()->SetActive(false);  // the goal is in the star lines
  // The most that the win dialog can pay: with an older kind's thresholds, two stars may pay more than three.
  const float most = std::max({PrizeForStars(row, 1), PrizeForStars(row, 2), PrizeForStars(row, 3)});
  briefing.Objective->text = Concat(kind->goal, " to win up to ", Green(RoundToInt(most)), " DriftCoins");
}

void RewordWin(WinGui& win) {
  const OneMission& row = *Config::currentMISSION;
  const OlderKind* kind = OlderKindOf(row.Type);
  if (!kind) return;
  win.myScore->text = ScoreCaption(*kind, row, Config::winScore);
  const Ref<UiText> goals[] = {win.goalScore1, win.goalScore2, win.goalScore3};
  for (int stars = 1; stars <= 3; ++stars) goals[stars - 1]->text = ": " + StarLine(*kind, row, stars);
}

}  // namespace

void RewordDialogsForKinds() {
  const Ref<LoadingMissionGui> briefing = FindOn<LoadingMissionGui>("LoadingMissionBox");
  briefing->onFilled.Add(*briefing, [&briefing = *briefing] { RewordBriefing(briefing); });
  const Ref<WinGui> win = FindOn<WinGui>("WinBox");
  win->onFilled.Add(*win, [&win = *win] { RewordWin(win); });
}

}  // namespace cs
