/*
 * Builds the HUD's clock and percentage strings, flooring each clock unit without zero padding, so
 * 65 seconds reads "1:5".
 */
#include "game/race/hud/race_text.h"

#include <cmath>

#include "engine/math/math.h"

namespace cs::race_text {

std::string MinutesSeconds(float seconds) {
  return std::to_string(int(std::floor(seconds / 60))) + ":" +
         std::to_string(int(std::floor(std::fmod(seconds, 60.f))));
}

std::string ClockWithTenths(float seconds) {
  const int tenths = int(std::floor(seconds * 10)) % 10;
  return MinutesSeconds(seconds) + ":" + std::to_string(tenths);
}

std::string Percentage(float whole, float part) {
  // Written as a negation so that a NaN whole also gives "0%".
  if (!(whole > 0)) return "0%";
  return std::to_string(RoundToInt(part / whole * 100)) + "%";
}

}  // namespace cs::race_text
