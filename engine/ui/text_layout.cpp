/*
 * Breaks text into lines of placed glyphs. LayOutText feeds the runs of the markup to a
 * Typesetter, which appends glyphs to the open line and closes it at a newline or when a word
 * passes the wrap width. The open line carries on from run to run, so a word may change style
 * halfway and still wrap as one. Icons skip all this: their text is the name of a single glyph.
 */
#include "engine/ui/text_layout.h"

#include <utility>

#include "engine/ui/markup.h"

namespace cs {
namespace {

constexpr float kLineHeight = 1.2f;  // ems

using Glyph = TextLayout::Glyph;

float EndOf(const Glyph& glyph) { return glyph.x + glyph.face->Advance(glyph.index) * glyph.size; }

/// Sets glyphs one after another, and breaks lines at spaces.
class Typesetter {
 public:
  explicit Typesetter(const TextFormat& format) : m_format(format) {}

  void Add(const TextRun& run) {
    const Typeface& face = Typeface::Of(m_format.font, run.bold, run.italic);
    for (std::string_view rest = run.text; !rest.empty();) {
      char32_t character = TakeCharacter(rest);
      if (character == '\t') character = ' ';  // a tab separates as a space does
      if (character == '\n') {
        EndLine();
        continue;
      }
      if (character < ' ') continue;
      // Glyph 0 means that the face lacks the character, and the bold face stands in.
      const Typeface& holder = face.GlyphOf(character) ? face : Typeface::Of(Font::Bold);
      Append({&holder, holder.GlyphOf(character), run.size.value_or(m_format.size), 0, run.color});
      if (character == ' ') {
        // The index just after the last space; 0 means there is none to break at, so a word wider
        // than the line sticks out whole.
        m_wordStart = m_line.size();
      } else if (m_wordStart > 0 && EndOf(m_line.back()) > m_format.wrapWidth) {
        CarryWordOver();
      }
    }
  }

  TextLayout Finish() {
    EndLine();
    return std::move(m_layout);
  }

 private:
  void Append(Glyph glyph) {
    glyph.x = 0;
    if (!m_line.empty()) {
      const Glyph& last = m_line.back();
      // Kerning holds only within one face, as glyph indices mean nothing across two.
      glyph.x = EndOf(last) + (last.face == glyph.face ? last.face->Kerning(last.index, glyph.index) * glyph.size : 0);
    }
    m_line.push_back(glyph);
  }

  void CarryWordOver() {
    const std::vector<Glyph> word(m_line.begin() + m_wordStart, m_line.end());
    // Drops the space at which the line breaks: in "ab cd" the word starts at 3, and 2 glyphs
    // stay.
    m_line.resize(m_wordStart - 1);
    EndLine();
    for (const Glyph& glyph : word) Append(glyph);
  }

  void EndLine() {
    // An empty line is as high as the plain text size.
    float size = m_line.empty() ? m_format.size : 0;
    for (const Glyph& glyph : m_line) size = std::max(size, glyph.size);
    const float width = m_line.empty() ? 0 : EndOf(m_line.back());
    // At size 20 with capitals 0.7 high the baseline is at 20 * 1.9 / 2 = 19. The capitals reach
    // from 5 to 19 in a line of 24, with 5 above and below.
    const float baseline = m_layout.size.y + size * (kLineHeight + Typeface::Of(m_format.font).CapHeight()) / 2;
    m_layout.lines.push_back({std::exchange(m_line, {}), width, baseline});
    m_layout.size = {std::max(m_layout.size.x, width), m_layout.size.y + size * kLineHeight};
    m_wordStart = 0;
  }

  const TextFormat& m_format;
  TextLayout m_layout;
  std::vector<Glyph> m_line;
  std::size_t m_wordStart = 0;
};

TextLayout LayOutIcon(std::string_view name, float size) {
  const Typeface& face = Typeface::Of(Font::Icons);
  const int index = face.GlyphNamed(name);
  // An unknown name yields no lines and no size.
  if (index == 0) return {};
  const TextLayout::Line line{.glyphs = {Glyph{&face, index, size}}, .width = size, .baseline = size};
  return {{line}, Vec2(size)};
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format) {
  if (format.font == Font::Icons) return LayOutIcon(text, format.size);
  Typesetter typesetter(format);
  for (const TextRun& run : format.richText ? ParseMarkup(text) : std::vector{TextRun{text}}) typesetter.Add(run);
  return typesetter.Finish();
}

}  // namespace cs
