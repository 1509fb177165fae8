#pragma once

#include <string>

/// How the race writes its clocks and shares.
namespace cs::race_text {

/// "m:s", from the whole minutes and the whole seconds within the minute.
std::string MinutesSeconds(float seconds);
/// "m:s:t", with t the tenth within the second: 75.3 s is "1:15:3".
std::string ClockWithTenths(float seconds);
/// A share of a whole as a rounded percentage; a share of nothing is "0%".
std::string Percentage(float whole, float part);

}  // namespace cs::race_text
