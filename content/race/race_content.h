#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace cs {

struct LevelData;

/// The cars, HUD, tracks and levels of the race mode.
namespace race {

inline constexpr int kOpponentCount = 4;
inline constexpr int kTrackCount = 4;

/// The player's race cars, one for each car of the save record.
std::vector<Template> PlayerCars();
std::vector<Template> OpponentCars();

/// A row of the end-of-race leaderboard: rank, name, time, a blank and top speed.
Template LeaderboardRow();
/// The race managers, by race kind; the drift race's comes last.
std::vector<Template> ManagerTemplates();
/// The twelve career levels, three a chapter, then the free race's row.
std::vector<LevelData> Levels();

/// The name of the track of a chapter.
const char* TrackScene(int chapter);
void RegisterTrackScenes();
void RegisterImageEffects();

}  // namespace race
}  // namespace cs
