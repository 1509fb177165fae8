#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace cs {

/// Pixels in memory. Row 0 is the bottom one, as with texture coordinates.
struct Image {
  int width = 0, height = 0;
  std::vector<Color32> pixels;

  Image() = default;
  Image(int width, int height, Color fill = kClear)
      : width(width), height(height), pixels(std::size_t(width) * height, fill) {}

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Color32& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  Color32 At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = 75) const;
  /// PNG or JPEG. The size is checked before anything is decoded.
  static std::optional<Image> Decode(std::string_view bytes, int maxSide = 4096);
};

}  // namespace cs
