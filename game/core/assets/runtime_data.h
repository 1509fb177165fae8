#pragma once

#include <memory>
#include <queue>

#include "engine/scene/template.h"

namespace cs {

class AudioClip;

enum class LevelType { Race, TimeTrail, KnockOut };

/// One race level.
struct LevelData {
  LevelType level = LevelType::Race;
  std::string chapterName;
  std::string levelNames;
  std::string levelDetails;
  std::string sceneName;
  int laps = 1;
  float levelTime = 0;  // seconds
  int driftAmount = 0;
  int enemyLevel = 0;
  int levelScore = 0;
  Template managerPrefab;
  bool hasTraffic = false;
};

/// A difficulty preset for opponents.
struct EnemyLevels {
  float accel = 0, handleing = 0, topSpeed = 0;
};

/// A notice of something won in the career.
struct Reward {
  std::string rewardIcon;  // a sprite under "Images/"
  std::string rewardString;
};

/// The templates and tables that start-up, the races and the garages share.
struct RuntimeData {
  static constexpr auto kPath = "runtime_data";

  std::vector<Template> playerCars;    // for races, by selected car
  std::vector<Template> freeRoamCars;  // for the open world, by selected car
  std::vector<Template> enemyCars;
  std::vector<LevelData> levels;
  Template leaderboardPrefab;
  std::vector<std::string> titles;
  std::vector<Template> allManagerPrefabs;  // by race kind
  std::queue<Reward> rewardQueue;
  std::vector<std::shared_ptr<AudioClip>> gameplayMusic;
  std::vector<std::shared_ptr<AudioClip>> garageMusics;

  /// Throws when the content lacks it.
  static RuntimeData& Instance();
};

}  // namespace cs
