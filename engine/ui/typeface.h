#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/ui/font.h"

struct stbtt_fontinfo;

namespace cs {

/// One font file. Lengths are in ems. It may be used from any thread.
class Typeface {
 public:
  /// The face of `font` with the markup's bold and italic on top.
  static const Typeface& Of(Font font, bool bold = false, bool italic = false);

  /// A file that cannot be read is logged, and gives a face with no glyphs.
  explicit Typeface(std::string_view file);
  ~Typeface();

  // Glyph 0 means that the face has none.
  int GlyphOf(char32_t character) const;
  int GlyphNamed(std::string_view ligature) const;

  float Advance(int glyph) const;
  float Kerning(int left, int right) const;
  float CapHeight() const { return m_capHeight; }

  struct Bitmap {
    Image image;
    Vec2 corner;  // the bottom left, from the pen on the baseline
  };
  /// `shift` moves the outline right by part of a pixel.
  Bitmap Rasterise(int glyph, float pixelSize, float shift = 0) const;

 private:
  std::string m_bytes;
  std::unique_ptr<stbtt_fontinfo> m_info;
  float m_emsPerUnit = 0;
  float m_capHeight = 1;
  std::map<std::u32string, int> m_ligatures;  // by the glyphs that they stand for
};

}  // namespace cs
