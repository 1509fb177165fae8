#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace cs {

/// A stretch of text in one manner.
struct TextRun {
  std::string_view text{};
  bool bold = false, italic = false;
  std::optional<float> size{};
  std::optional<Color> color{};
};

/// Splits a text at its tags. Whatever is not a well-formed tag stays text.
std::vector<TextRun> ParseMarkup(std::string_view text);
std::string WithoutMarkup(std::string_view text);

/// Takes the first character off a UTF-8 text that is not empty. A stray byte reads as '?'.
char32_t TakeCharacter(std::string_view& text);

}  // namespace cs
