#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/math/color.h"

namespace cs {

/// One car of the save record.
struct CarData {
  static constexpr int kNone = -1;         // no sticker or spoiler
  static constexpr int kMostUpgrades = 3;  // of each statistic; the counts start at 1
  static constexpr float kSpeedStep = 20, kAccelStep = 2, kHandlingStep = 0.2f;  // what an upgrade adds

  int carID = 0;
  int color = 0;  // index into the paint palette
  int price = 0;
  std::string carName;
  bool unlocked = false;
  bool bought = false;
  int bonnetSticker = kNone;
  int sideSticker = kNone;
  int wheelRim = 0;
  int spoiler = kNone;
  float carAccel = 0;
  float carSpeed = 0;
  float handelling = 0;
  float nos = 2;
  int SpeedUpgradeCount = 1;
  int AccelUpgradeCount = 1;
  int HandllingUpgradeCount = 1;
  int speedTuningValue = 0;
  int accelTuningValue = 0;
  int handellingTunngValue = 0;
  int nosTuneValue = 0;

  /// From "RRGGBB"; black for anything else.
  static Color HexToColor(std::string_view hex);
  /// Car `id` as a new player finds it, in the first paint.
  static CarData Stock(int id);
  bool operator==(const CarData&) const = default;
};

/// The save record: coins, cars, career and the parts that are owned.
struct GameData {
  static constexpr int kCarCount = 10;
  static constexpr int kChapterCount = 4;
  static constexpr int kLevelsPerChapter = 3;
  static constexpr int kPaintCount = 12;  // the length of GlobalCarData::colorPallets

  struct Chapters {
    std::string chapterName;
    std::array<int, kLevelsPerChapter> completeLevels{};
    bool completed = false;
    bool unlocked = false;

    bool operator==(const Chapters&) const = default;
  };

  struct Unpainted {};

  /// A new player's record, with each car in a random one of the first five paints.
  GameData();
  /// The same, every car in the first paint, and the shared random numbers left alone.
  explicit GameData(Unpainted);

  int balance = 0;
  int gems = 50;
  int maxBalance = 9999999;
  std::int64_t playerXp = 0;
  int chaptersUnlocked = 1;
  std::array<Chapters, kChapterCount> chapters;
  int unlockedCars = 1;
  int selectedCar = 0;
  int selectedChapter = 0;
  std::array<CarData, kCarCount> carData;
  // 1 where the part is owned.
  std::array<int, 9> bonnetStickers{};
  std::array<int, 6> sideStickers{};
  std::array<int, 9> rims{1};
  std::array<int, 9> spoilers{};

  /// Takes off every part that was only tried on, and leaves a car that is not unlocked.
  void DropPreviews();
  bool operator==(const GameData&) const = default;
};

}  // namespace cs
