/*
 * Builds a new player's record from a table of stock cars and, before a save, takes off whatever
 * is shown but not owned. The default constructor delegates to the fixed one and only adds the
 * paints, so the fixed one can serve as a reference when a loaded record is checked.
 */
#include "game/core/save/game_data.h"

#include <charconv>
#include <span>

#include "engine/math/format.h"
#include "engine/math/random.h"

namespace cs {
namespace {

struct StockCar {
  float acceleration, speed, handling;
  int price;
};

constexpr StockCar kStockCars[GameData::kCarCount] = {
    {15, 90, 2.5f, 0},  {16, 70, 2.3f, 10000}, {17, 70, 2.5f, 15000}, {17.8f, 90, 3, 30000},  {18, 90, 3, 40000},
    {18, 80, 3, 50000}, {20, 100, 3, 60000},   {24, 120, 3, 70000},   {26, 140, 3.2f, 80000}, {25, 160, 3.5f, 100000},
};
constexpr int kStockPaints = 5;

// The range test comes first because kNone is negative and must never index `owned`.
void KeepIfOwned(int& part, std::span<const int> owned, int otherwise) {
  if (part < 0 || part >= int(owned.size()) || owned[part] == 0) part = otherwise;
}

}  // namespace

Color CarData::HexToColor(std::string_view hex) {
  std::uint32_t value = 0;
  const char* end = hex.data() + hex.size();
  // The size test refuses "FFF"; the end test refuses "12G456", where parsing stops at the G.
  return hex.size() == 6 && std::from_chars(hex.data(), end, value, 16).ptr == end ? Rgb(value) : kBlack;
}

CarData CarData::Stock(int id) {
  const StockCar& stock = kStockCars[id];
  return {.carID = id,
          .price = stock.price,
          .carName = Concat("Car", id + 1),
          .unlocked = id == 0,
          .bought = id == 0,
          .carAccel = stock.acceleration,
          .carSpeed = stock.speed,
          .handelling = stock.handling};
}

GameData::GameData(Unpainted) {
  for (int i = 0; i < kChapterCount; ++i) {
    chapters[i] = {.chapterName = "Chapter" + FormatPadded(i + 1), .unlocked = i == 0};
  }
  for (int i = 0; i < kCarCount; ++i) carData[i] = CarData::Stock(i);
}

GameData::GameData() : GameData(Unpainted{}) {
  for (CarData& car : carData) car.color = Random::Shared().Int(0, kStockPaints);
}

void GameData::DropPreviews() {
  for (CarData& car : carData) {
    KeepIfOwned(car.bonnetSticker, bonnetStickers, CarData::kNone);
    KeepIfOwned(car.sideSticker, sideStickers, CarData::kNone);
    // Rim 0 is the fallback because every new record owns it, while the other parts can be absent.
    KeepIfOwned(car.wheelRim, rims, 0);
    KeepIfOwned(car.spoiler, spoilers, CarData::kNone);
  }
  // Car 0 can be relied on here, as Stock unlocks it from the start; an index outside carData
  // throws.
  if (!carData.at(selectedCar).unlocked) selectedCar = 0;
}

}  // namespace cs
