/*
 * Splits marked-up text into runs of one style, strips the markup, and decodes UTF-8 one character
 * at a time. ParseMarkup looks for tags and hands each candidate to OpenTags, which keeps the
 * current style and stamps it on the text in between. WithoutMarkup goes through the same parser,
 * so both agree on what is a tag. The runs are views into the caller's text, which must outlive
 * them.
 */
#include "engine/ui/markup.h"

#include <bit>
#include <charconv>

#include "engine/math/format.h"

namespace cs {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"white", 0xffffff}, {"black", 0x000000}, {"grey", 0x808080},   {"red", 0xff4038},    {"green", 0x40d860},
    {"lime", 0x00ff00},  {"blue", 0x4080ff},  {"yellow", 0xffe030}, {"orange", 0xffa500}, {"cyan", 0x00ffff},
};

// Names match in lower case only. Eight digits end in the alpha: "#ff000080" is ff0000 with alpha
// 128 / 255.
std::optional<Color> ParseColor(std::string_view value) {
  for (const auto& [name, hex] : kNamedColors) {
    if (value == name) return Rgb(hex);
  }
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return {};
  std::uint32_t hex = 0;
  const char* end = value.data() + value.size();
  // from_chars stops quietly at the first character that is no hex digit, so only reaching the end
  // proves the whole value good.
  if (std::from_chars(value.data() + 1, end, hex, 16).ptr != end) return {};
  return value.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, float(hex & 255) / 255);
}

/// The tags that are open at a point of the text.
class OpenTags {
 public:
  /// False when it is no tag.
  bool Apply(std::string_view tag) {
    // Bold and italic are switches, not counted: one closing tag ends them however often they were
    // opened. Sizes and colors are stacked, so closing one brings back the one around it.
    if (tag == "b" || tag == "/b") {
      m_bold = tag == "b";
    } else if (tag == "i" || tag == "/i") {
      m_italic = tag == "i";
    } else if (tag.starts_with("size=")) {
      return Open(m_sizes, ParseFloat(tag.substr(5)));
    } else if (tag.starts_with("color=")) {
      return Open(m_colors, ParseColor(tag.substr(6)));
    } else if (tag == "/size") {
      // A closing tag with nothing to close still counts as a tag and vanishes from the text.
      if (!m_sizes.empty()) m_sizes.pop_back();
    } else if (tag == "/color") {
      if (!m_colors.empty()) m_colors.pop_back();
    } else {
      return false;
    }
    return true;
  }

  TextRun Run(std::string_view text) const {
    TextRun run{text, m_bold, m_italic};
    if (!m_sizes.empty()) run.size = std::max(m_sizes.back(), 1.f);
    if (!m_colors.empty()) run.color = m_colors.back();
    return run;
  }

 private:
  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  bool m_bold = false, m_italic = false;
  std::vector<float> m_sizes;
  std::vector<Color> m_colors;
};

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text) {
  std::vector<TextRun> runs;
  OpenTags tags;
  std::size_t start = 0;
  for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
    const std::size_t close = text.find('>', open);
    if (close == text.npos) break;
    // Taken before Apply, which changes the style: the text up to here belongs to the old one.
    const TextRun before = tags.Run(text.substr(start, open - start));
    // The search goes on just after this '<', not after the '>', so "1 < 2 <b>x" still finds its
    // tag. Since start stays, the false tag remains in the next run.
    if (!tags.Apply(text.substr(open + 1, close - open - 1))) continue;
    runs.push_back(before);
    start = close + 1;
  }
  // Added even when empty, so there is at least one run.
  runs.push_back(tags.Run(text.substr(start)));
  return runs;
}

std::string WithoutMarkup(std::string_view text) {
  std::string plain;
  for (const TextRun& run : ParseMarkup(text)) plain += run.text;
  return plain;
}

char32_t TakeCharacter(std::string_view& text) {
  const std::uint8_t lead = text.front();
  // The leading ones of the first byte give the length: none for ASCII, one for a stray
  // continuation byte, two to four for a sequence.
  const std::size_t length = std::countl_one(lead);
  if (length < 2 || length > 4 || length > text.size()) {
    text.remove_prefix(1);
    return length == 0 ? lead : '?';
  }
  // For C3 A9 the length is 2, the mask 1f leaves 3, and 3 << 6 | 29 gives E9, an e with an acute
  // accent.
  char32_t character = lead & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) character = character << 6 | (text[i] & 0x3f);
  text.remove_prefix(length);
  return character;
}

}  // namespace cs
