/*
 * Turns the career table into the list of levels that the game plays. Levels() walks the table
 * chapter by chapter and joins each row to its track's scene and to one of the manager templates,
 * which it picks by position. The order of the templates, of LevelType and of the tracks therefore
 * has to agree. The free race's row goes in last, after the career.
 */
#include "content/race/race_content.h"
#include "content/sound/sounds.h"
#include "game/core/assets/runtime_data.h"
#include "game/race/managers/game_manager.h"

namespace cs::race {
namespace {

constexpr int kRaceLaps = 3;

// The lambda copies the laps and the time, so the template can be used long after this call has
// returned. The `if constexpr` drops the last assignment for the other kinds, which then compile
// without a knockOutTime member.
template <class Kind>
Template Manager(std::string name, int laps, float knockOutTime = 0) {
  return {std::move(name), [laps, knockOutTime](SceneObject& root) {
            root.SetName("GameManager");
            auto& manager = root.Add<Kind>();
            manager.lapsCount = laps;
            if constexpr (std::is_same_v<Kind, KnockoutManager>) manager.knockOutTime = knockOutTime;
          }};
}

// The career table fills these fields by position, so a field moved or inserted here shifts the
// values in every row.
struct Row {
  LevelType kind;
  bool drift;
  const char* name;
  const char* details;
  int laps;
  // Zero in the rows that have no clock. A timed row adds its laps to the countdown: two laps of
  // 52 s make 16 + 104 = 120.
  float time;  // seconds, the 16 s countdown included
  int driftAmount;
  int score;
  bool traffic;
};

// Three a chapter; the kinds mix, and each chapter asks a little more.
constexpr std::array<std::array<Row, 3>, kTrackCount> kCareer{{
    {{{LevelType::Race, false, "Harbour Sprint", "Three laps against four rivals. Take the lead and keep it.", 3, 0, 0,
       300, false},
      {LevelType::TimeTrail, false, "Dockside Clock", "Two laps alone against the clock.", 2, 16 + 2 * 52, 0, 350,
       false},
      {LevelType::KnockOut, false, "Last One Out", "The last car drops out at every lap.", 3, 0, 0, 400, true}}},
    {{{LevelType::TimeTrail, true, "Powder Drift", "Drift through the snow until the meter is full.", 1, 16 + 75, 600,
       450, false},
      {LevelType::Race, false, "Pass Race", "Three laps on the mountain pass, with traffic.", 3, 0, 0, 500, true},
      {LevelType::KnockOut, false, "Avalanche", "Stay out of last place through the snow.", 3, 0, 0, 550, false}}},
    {{{LevelType::Race, false, "Boulevard Dash", "Three laps down the sunset boulevard.", 3, 0, 0, 600, true},
      {LevelType::TimeTrail, false, "Golden Hour", "Three laps, and the sun will not wait.", 3, 16 + 3 * 46, 0, 650,
       false},
      {LevelType::TimeTrail, true, "Slide Show", "Drift for the crowd before the time runs out.", 1, 16 + 80, 900, 700,
       true}}},
    {{{LevelType::KnockOut, false, "Eye Of The Storm", "Survive the rain: the last car drops out.", 3, 0, 0, 800, true},
      {LevelType::TimeTrail, false, "Flash Flood", "Three fast laps in the rain.", 3, 16 + 3 * 42, 0, 850, false},
      {LevelType::Race, false, "Storm Final", "The final: three laps against the best.", 3, 0, 0, 1000, true}}},
}};

}  // namespace

// Levels() picks from this list by index: 0 to 2 follow the values of LevelType and 3 is the drift
// manager. A new manager belongs at the end.
std::vector<Template> ManagerTemplates() {
  return {Manager<RaceManager>("RaceManager", kRaceLaps), Manager<TimeTrailManager>("TimeTrailManager", 2),
          Manager<KnockoutManager>("KnockoutManager", kRaceLaps, KnockoutManager::kKnockOutSeconds),
          Manager<DriftManagers>("DriftManagers", 1)};
}

std::vector<LevelData> Levels() {
  const std::vector<Template> managers = ManagerTemplates();
  std::vector<LevelData> levels;
  for (int chapter = 0; chapter < kTrackCount; ++chapter) {
    for (const Row& row : kCareer[chapter]) {
      // Drift rows are TimeTrail by kind and would get manager 1, so the flag is tested first and
      // sends them to 3.
      const int manager = row.drift ? 3 : int(row.kind);
      // Chapters count from 0 here and from 1 in the name, so the first is "Chapter01". The same
      // index picks the scene and the rivals' level.
      levels.push_back({.level = row.kind,
                        .chapterName = "Chapter0" + std::to_string(chapter + 1),
                        .levelNames = row.name,
                        .levelDetails = row.details,
                        .sceneName = TrackScene(chapter),
                        .laps = row.laps,
                        .levelTime = row.time,
                        .driftAmount = row.driftAmount,
                        .enemyLevel = chapter,
                        .levelScore = row.score,
                        .managerPrefab = managers[manager],
                        .hasTraffic = row.traffic});
    }
  }
  // The free race's row, which its menu fills in.
  levels.push_back({.level = LevelType::Race,
                    .chapterName = "Free Race",
                    .levelNames = "Free Race",
                    .levelDetails = "Any track, any kind, nothing at stake.",
                    .sceneName = TrackScene(0),
                    .laps = kRaceLaps,
                    .levelTime = 16 + 3 * 60,
                    .levelScore = 0,
                    .managerPrefab = managers[0]});
  // The free race is the last entry, so code that steps through the career has to stop one short
  // of the end.
  return levels;
}

}  // namespace cs::race
