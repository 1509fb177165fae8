#pragma once

#include "content/world/layout/area.h"

/// The places that the island's plan and its scenery must agree on.
namespace cs::world::island {

inline constexpr int kCityStreets = 5;    // each way
inline constexpr float kCityBlock = 110;  // from street to street
inline constexpr float kPavementHeight = 0.12f;
inline const Vec2 kCityCentre{-350, -350};

/// Columns count eastwards and rows northwards, from 0.
inline Vec2 CityCrossing(int column, int row) {
  return kCityCentre + (Vec2(column, row) - float(kCityStreets / 2)) * kCityBlock;
}

inline const Area kCity{kCityCentre, {531, 531}};
inline const Area kDocks{{-1140, -745}, {320, 250}};
inline const Area kMallCarPark{{-295, -910}, {470, 250}};
inline const Area kSpeedway{{450, -850}, {680, 400}};
inline const Area kSuburb{{-930, -60}, {440, 470}};
inline const Area kOldTown{{-740, 470}, {430, 430}};
inline const Area kChurchSquare{{-655, 470}, {100, 76}};
inline const Area kFarmland{{130, -230}, {330, 420}};
inline const Vec2 kLookout{-1257, -1200};
inline const Vec2 kMillPond{300, 130};

}  // namespace cs::world::island
