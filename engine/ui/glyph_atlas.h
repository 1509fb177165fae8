#pragma once

#include <map>
#include <tuple>

#include "engine/render/texture.h"
#include "engine/ui/typeface.h"

namespace cs {

/// Glyphs rasterised at the very size at which they are drawn, packed on shelves into a few textures.
class GlyphAtlas {
 public:
  static constexpr float kLargestSize = 400;  // pixels

  struct Entry {
    TexturePtr page;  // none for a blank
    Rect uv;
    Rect pixels;  // from the pen on the baseline
  };

  static GlyphAtlas& Shared();
  /// `shift` is the pen's part of a pixel. The entry lasts until the next call.
  const Entry& Find(const Typeface& face, int glyph, float pixelSize, float shift);

 private:
  Entry Pack(const Typeface::Bitmap& bitmap);
  void StartPage();

  std::map<std::tuple<const Typeface*, int, int, int>, Entry> m_entries;
  TexturePtr m_page;
  int m_pageCount = 0;
  int m_x = 0, m_y = 0, m_shelfHeight = 0;
};

}  // namespace cs
