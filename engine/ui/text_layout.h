#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/typeface.h"

namespace cs {

struct TextFormat {
  Font font = Font::Regular;
  float size = 24;
  bool richText = true;
  float wrapWidth = kInfinity;
};

/// A text broken into lines of placed glyphs, in the units of its size.
struct TextLayout {
  struct Glyph {
    const Typeface* face = nullptr;
    int index = 0;
    float size = 0;
    float x = 0;                   // of the pen, from the start of its line
    std::optional<Color> color{};  // from the markup
  };
  struct Line {
    std::vector<Glyph> glyphs;
    float width = 0;
    float baseline = 0;  // down from the top of the text
  };
  std::vector<Line> lines;
  Vec2 size{};
};

/// Capitals lie in the middle of their line, so that a centred label looks centred.
TextLayout LayOutText(std::string_view text, const TextFormat& format);

}  // namespace cs
