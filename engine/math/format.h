#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cs {

// Numbers as text, whatever the locale.

/// "F0", "F1"...: halves round away from zero, and there is no negative zero.
std::string FormatFixed(double value, int decimals = 0);
/// "N0": groups of three digits.
std::string FormatGrouped(std::int64_t value, std::string_view separator = ",");
/// "00": leading zeros up to `digits`.
std::string FormatPadded(std::int64_t value, int digits = 2);
/// The shortest general form, to seven significant digits.
std::string FormatGeneral(float value);

/// The whole text, blanks aside, must be one finite number.
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

inline std::string ToText(std::string_view text) { return std::string(text); }
std::string ToText(std::integral auto value) {
  if constexpr (std::same_as<decltype(value), bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::same_as<decltype(value), char>) {
    return std::string(1, value);
  } else {
    return std::to_string(value);
  }
}
std::string ToText(std::floating_point auto value) { return FormatGeneral(float(value)); }

/// Joins texts, numbers and flags: Concat("Laps : ", 2.f) is "Laps : 2".
std::string Concat(const auto&... pieces) {
  std::string text;
  ((text += ToText(pieces)), ...);
  return text;
}

}  // namespace cs
