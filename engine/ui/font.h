#pragma once

#include <string_view>

#include "engine/render/image.h"

namespace cs {

enum class Font { Regular, Bold, BoldItalic, Title, Digits, Icons };

// clang-format off
enum class Align {
  TopLeft,    Top,    TopRight,
  Left,       Center, Right,
  BottomLeft, Bottom, BottomRight,
};
// clang-format on

/// One line of plain UTF-8 as white pixels with coverage in alpha, cropped to its ink, for painting into textures.
Image RasteriseText(std::string_view text, Font font, float pixelSize);

}  // namespace cs
