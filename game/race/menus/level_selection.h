#pragma once

#include "game/race/menus/race_menu.h"

namespace cs {

class PageSnap;

/// The career menu: pages of chapters, each with its levels; starts the one picked.
class LevelSelection : public RaceMenu {
 public:
  Ref<SceneObject> lockImage;  // over a locked chapter
  std::vector<Ref<UiGroup>> chapters;
  Ref<UiText> levelName, levelDetails;

  void OnCreate() override;

  /// Takes the page on show as the chapter.
  void ChangeChapter();
  void SelectLevel(int index);
  void ShowLevelDetails(const LevelData& level);
  /// The slot within the chapter, from 0.
  void SelecChapterLevel(int chapterLevel);
  /// Only an unlocked chapter's page takes taps.
  void UnlockLevels();
  /// Starts the level picked, which is credited to its own chapter whatever page is on show.
  void StartLevel();

  const LevelData* SelectedLevel() const { return selectedLeve; }
  /// A level is picked, and its chapter is open.
  bool CanStart() const;

 private:
  /// The chapter of the save record that the level belongs to; -1 when none is named so.
  static int ChapterOf(const LevelData& level);

  const LevelData* selectedLeve = nullptr;
  Ref<PageSnap> scrollSnap;
};

/// The free-race menu: track, race kind, traffic and laps, written over the last level record and started.
class FreeMode : public RaceMenu {
 public:
  static constexpr int kMinLaps = 1, kMaxLaps = 4;
  static constexpr auto kDriftRace = "Drift";

  Ref<UiText> trackText, typeText, trafficText, lapsText;
  Ref<SceneObject> laps;                   // hidden for drift races
  std::vector<std::string> tracksNames;    // also the scenes
  std::vector<std::string> racetypeNames;  // in the order of RuntimeData::allManagerPrefabs
  std::vector<std::string> Traffic;        // entry 0 is traffic on

  void LeftTracks();
  void RightTracks();
  void LeftRaceType();
  void RightRaceType();
  void LeftTraffic();
  void RightTraffic();
  void LeftLaps();
  void RightLaps();
  void ChangeTrack();
  void ChangeRaceType();
  void ChangeTraffic();
  void ChangeLaps();
  void StartLevel();

  /// A track's scene name as a player reads it: "HarbourCircuit" is "Harbour Circuit".
  static std::string TrackLabel(std::string_view sceneName);

 private:
  int currentTrack = 0, currentRaceType = 0, currentTraffic = 0;
  int currentLaps = kMinLaps;
};

}  // namespace cs
