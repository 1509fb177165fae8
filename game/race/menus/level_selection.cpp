/*
 * Drives two menus that end in the same loading step. In the career menu a page change stores the
 * chapter and sets the lock image, picking a level keeps a pointer to its record, and StartLevel
 * goes ahead once that record's chapter proves unlocked. In the free-race menu each arrow method
 * steps an index and refreshes its label, and StartLevel writes the choices over the last level
 * record. Both leave the choice in DataHandler before the load is requested.
 */
#include "game/race/menus/level_selection.h"

#include "engine/platform/log.h"
#include "game/core/assets/runtime_data.h"
#include "game/core/save/data_handler.h"
#include "packages/page_snap/page_snap.h"

namespace cs {

void LevelSelection::OnCreate() { scrollSnap = Object().GetInChildren<PageSnap>(Include::Inactive); }

void LevelSelection::ChangeChapter() {
  const int page = scrollSnap->CurrentPage();
  // Once a level is starting, its own chapter is the one that it counts for.
  if (!IsStarting()) DataHandler::Instance->selectedChapterIndex = page;
  Log::Info("Chapter page ", page);
  const auto& chapterList = DataHandler::Instance->data.chapters;
  // A page without a chapter record counts as locked, such as page 3 of a list of three. The range
  // tests come first so that the list is not indexed out of bounds.
  lockImage->SetActive(page < 0 || page >= int(chapterList.size()) || !chapterList[page].unlocked);
}

void LevelSelection::SelectLevel(int index) {
  const std::vector<LevelData>& levels = RuntimeData::Instance().levels;
  if (index < 0 || index >= int(levels.size())) {
    Log::Warning("There is no race level ", index);
    return;
  }
  DataHandler::Instance->selectedLevelIndex = index;
  // This points into RuntimeData's own vector, so resizing that vector while the menu is open
  // would leave it dangling.
  selectedLeve = &levels[index];
  ShowLevelDetails(*selectedLeve);
}

void LevelSelection::ShowLevelDetails(const LevelData& level) {
  levelName->text = level.levelNames;
  levelDetails->text = level.levelDetails;
}

void LevelSelection::SelecChapterLevel(int chapterLevel) { DataHandler::Instance->selectedChapterLevel = chapterLevel; }

void LevelSelection::UnlockLevels() {
  // Every group is closed first, so one without a chapter record stays closed: with five groups
  // and three records, the last two take no taps.
  for (const Ref<UiGroup>& group : chapters) group->interactable = false;
  const auto& chapterList = DataHandler::Instance->data.chapters;
  for (std::size_t i = 0; i < chapterList.size() && i < chapters.size(); ++i) {
    chapters[i]->interactable = chapterList[i].unlocked;
  }
}

// Matches by exact name, and the first of two chapters with the same name wins.
int LevelSelection::ChapterOf(const LevelData& level) {
  const auto& chapterList = DataHandler::Instance->data.chapters;
  for (std::size_t i = 0; i < chapterList.size(); ++i) {
    if (chapterList[i].chapterName == level.chapterName) return int(i);
  }
  return -1;
}

bool LevelSelection::CanStart() const {
  if (!selectedLeve) return false;
  const int chapter = ChapterOf(*selectedLeve);
  return chapter >= 0 && DataHandler::Instance->data.chapters[chapter].unlocked;
}

void LevelSelection::StartLevel() {
  // The page on show names the chapter until now; a player may have paged on after picking the level.
  if (!CanStart()) return;
  DataHandler& handler = *DataHandler::Instance;
  handler.selectedChapterIndex = ChapterOf(*selectedLeve);
  handler.freeMode = false;
  StartLoading(*selectedLeve);
}

namespace {

// The remainder of a negative number is negative in C++, hence the added count: with three
// entries, -1 becomes 2 and 3 becomes 0. An empty list gives 0 instead of a division by zero, and
// the Change methods then find no entry and leave their text alone.
int Wrapped(int value, std::size_t count) {
  return count == 0 ? 0 : int((value % int(count) + int(count)) % int(count));
}

}  // namespace

void FreeMode::LeftTracks() {
  currentTrack = Wrapped(currentTrack - 1, tracksNames.size());
  ChangeTrack();
}
void FreeMode::RightTracks() {
  currentTrack = Wrapped(currentTrack + 1, tracksNames.size());
  ChangeTrack();
}
void FreeMode::LeftRaceType() {
  currentRaceType = Wrapped(currentRaceType - 1, racetypeNames.size());
  ChangeRaceType();
}
void FreeMode::RightRaceType() {
  currentRaceType = Wrapped(currentRaceType + 1, racetypeNames.size());
  ChangeRaceType();
}
void FreeMode::LeftTraffic() {
  currentTraffic = Wrapped(currentTraffic - 1, Traffic.size());
  ChangeTraffic();
}
void FreeMode::RightTraffic() {
  currentTraffic = Wrapped(currentTraffic + 1, Traffic.size());
  ChangeTraffic();
}
void FreeMode::LeftLaps() {
  // Laps count from kMinLaps, not 0, so they wrap by comparison: left from 1 gives 4.
  currentLaps = currentLaps <= kMinLaps ? kMaxLaps : currentLaps - 1;
  ChangeLaps();
}
void FreeMode::RightLaps() {
  currentLaps = currentLaps >= kMaxLaps ? kMinLaps : currentLaps + 1;
  ChangeLaps();
}

void FreeMode::ChangeTrack() {
  if (currentTrack < int(tracksNames.size())) trackText->text = TrackLabel(tracksNames[currentTrack]);
}

std::string FreeMode::TrackLabel(std::string_view sceneName) {
  const auto startsWord = [](char before, char c) {
    return c >= 'A' && c <= 'Z' && ((before >= 'a' && before <= 'z') || (before >= '0' && before <= '9'));
  };
  std::string label;
  for (std::size_t i = 0; i < sceneName.size(); ++i) {
    // A run of capitals is not split, so "Track2Night" becomes "Track2 Night" while "GPTrack"
    // stays whole.
    if (i > 0 && startsWord(sceneName[i - 1], sceneName[i])) label += ' ';
    label += sceneName[i];
  }
  return label;
}

void FreeMode::ChangeRaceType() {
  if (currentRaceType >= int(racetypeNames.size())) return;
  const std::string& name = racetypeNames[currentRaceType];
  laps->SetActive(name != kDriftRace);
  typeText->text = name;
}

void FreeMode::ChangeTraffic() {
  if (currentTraffic < int(Traffic.size())) trafficText->text = Traffic[currentTraffic];
}

void FreeMode::ChangeLaps() { lapsText->text = Concat("Laps ", currentLaps); }

void FreeMode::StartLevel() {
  RuntimeData& runtime = RuntimeData::Instance();
  // The race kind is checked against the prefabs because its index wraps by the list of names,
  // which may be longer.
  if (runtime.levels.empty() || currentTrack >= int(tracksNames.size()) ||
      currentRaceType >= int(runtime.allManagerPrefabs.size())) {
    Log::Warning("There is no free race to start");
    return;
  }
  // Leaves before the shared record is touched, so a second press cannot change the race that is
  // already starting.
  if (IsStarting()) return;
  DataHandler& handler = *DataHandler::Instance;
  handler.selectedLevelIndex = int(runtime.levels.size()) - 1;
  handler.freeMode = true;
  LevelData& level = runtime.levels.back();
  level.hasTraffic = currentTraffic == 0;
  level.sceneName = tracksNames[currentTrack];
  level.managerPrefab = runtime.allManagerPrefabs[currentRaceType];
  level.laps = currentLaps;
  // One lap gives a levelTime of 100 and a driftAmount of 500; four laps give 280 and 2000.
  level.levelTime = float(currentLaps * 60 + 40);
  level.driftAmount = currentLaps * 500;
  StartLoading(level);
}

}  // namespace cs
