#pragma once

#include <string_view>

#include "engine/render/image.h"

namespace cs {

/// A text in Font::Icons is the name of one icon, such as "pause".
enum class Font { Regular, Bold, BoldItalic, Title, Digits, Icons };

// clang-format off
enum class Align {
  TopLeft,    Top,    TopRight,
  Left,       Center, Right,
  BottomLeft, Bottom, BottomRight,
};
// clang-format on

/// 0 at the left and the bottom, 1 at the right and the top.
inline Vec2 ShareOf(Align align) { return {float(int(align) % 3) / 2, 1 - float(int(align) / 3) / 2}; }

bool HasIcon(std::string_view name);

/// One line of plain UTF-8 as white pixels with coverage in alpha, cropped to its ink, for painting into textures.
Image RasteriseText(std::string_view text, Font font, float pixelSize);

}  // namespace cs
