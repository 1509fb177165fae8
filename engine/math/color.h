/*
 * Keeps colours in two forms: Color has float channels for mixing and tinting, Color32 has bytes
 * for storage. Color converts to Color32 implicitly, which clamps and rounds; the way back is the
 * explicit ToColor.
 */
#pragma once

#include "engine/math/math.h"

namespace cs {

/// Display-space channels in 0..1, with straight alpha.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Brighter or darker, at the same opacity.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  // Scales the opacity as well, unlike Shaded.
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  bool operator==(const Color&) const = default;
};

/// From 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
  // Shifts bind tighter than the mask, so 0xFF8000 gives 255, 128 and 0, or about 1, 0.5 and 0.
  return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A colour as pixels and vertices store it.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;

  constexpr Color32() = default;
  constexpr Color32(Color color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}
  constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Color32&) const = default;

 private:
  // Clamping comes first because converting an out-of-range float to a byte is undefined. Adding a
  // half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
  static constexpr std::uint8_t Byte(float channel) { return std::uint8_t(Clamp01(channel) * 255 + 0.5f); }
};

}  // namespace cs
