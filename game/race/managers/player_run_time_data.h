#pragma once

namespace cs {

/// The result of the last race's end, for the end panel.
struct PlayerRunTimeData {
  static constexpr int kWinReward = 1200, kFinishReward = 200, kTrialFailReward = 10;

  int pos = 0;  // position reward
  int levelScore = 0;
  int posScore = 0;
  int total = 0;
  int takeDowns = 0;

  /// Made on first use, and kept for the run.
  static PlayerRunTimeData& Instance();
};

}  // namespace cs
