/*
 * Writes numbers as text and reads them back through the standard character conversions, which
 * ignore the locale. Printed and Parse do the shared work; the public functions add rounding,
 * grouping or padding around them.
 */
#include "engine/math/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace cs {
namespace {

// Cuts the sign from the text instead of negating, since the lowest 64-bit value has no positive
// counterpart.
std::string Digits(std::int64_t value) { return std::to_string(value).substr(value < 0 ? 1 : 0); }

std::string Printed(double value, std::chars_format format, int precision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Leaves room for the 309 digits of the largest double, a sign, a point and up to 89 decimals.
  char buffer[400];
  // Negative zero equals 0 and is replaced, so no "-0" appears.
  return {buffer, std::to_chars(buffer, std::end(buffer), value == 0 ? 0.0 : value, format, precision).ptr};
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  // For a text of blanks the search finds nothing, and the minimum keeps the cut within the text.
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
  text = text.substr(0, text.find_last_not_of(" \t") + 1);
  // std::from_chars does not accept a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses leftovers such as "12px", values out of range, and the "inf" and "nan" that from_chars
  // accepts for floats.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
  return value;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Rounds before printing, because to_chars alone takes exact halves to the even digit: 2.5
  // becomes "3" here, not "2".
  return Printed(std::round(value * scale) / scale, std::chars_format::fixed, decimals);
}

std::string FormatGrouped(std::int64_t value, std::string_view separator) {
  std::string digits = Digits(value);
  // Works from the right so that earlier positions stay valid: 1234567 becomes 1234,567 and then
  // 1,234,567.
  for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, separator);
  return value < 0 ? '-' + digits : digits;
}

std::string FormatPadded(std::int64_t value, int digits) {
  std::string text = Digits(value);
  // The sign does not count towards the width: -5 with two digits is "-05".
  text.insert(0, std::max(digits - int(text.size()), 0), '0');
  return value < 0 ? '-' + text : text;
}

std::string FormatGeneral(float value) {
  std::string text = Printed(value, std::chars_format::general, 7);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

}  // namespace cs
