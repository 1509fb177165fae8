/*
 * Looks up icons by name and paints a text into an image of its own, first gathering the glyph
 * bitmaps and their common bounds, then merging them.
 */
#include "engine/ui/font.h"

#include "engine/math/shapes.h"
#include "engine/ui/text_layout.h"

namespace cs {

// Glyph 0 stands for a missing glyph.
bool HasIcon(std::string_view name) { return Typeface::Of(Font::Icons).GlyphNamed(name) != 0; }

Image RasteriseText(std::string_view text, Font font, float pixelSize) {
  std::vector<Typeface::Bitmap> glyphs;
  Vec2 low(kInfinity), high(-kInfinity);
  for (const TextLayout::Line& line : LayOutText(text, {font, pixelSize, false}).lines) {
    for (const TextLayout::Glyph& glyph : line.glyphs) {
      const float pen = std::floor(glyph.x);
      Typeface::Bitmap bitmap = glyph.face->Rasterise(glyph.index, pixelSize, glyph.x - pen);
      if (bitmap.image.pixels.empty()) continue;
      bitmap.corner += Vec2(pen, -std::round(line.baseline));
      low = glm::min(low, bitmap.corner);
      high = glm::max(high, bitmap.corner + Vec2(bitmap.image.width, bitmap.image.height));
      glyphs.push_back(std::move(bitmap));
    }
  }
  // Without ink the bounds are still infinite, so one clear pixel is returned.
  if (glyphs.empty()) return Image(1, 1, kWhite.WithAlpha(0));

  Image result(int(high.x - low.x), int(high.y - low.y), kWhite.WithAlpha(0));
  for (const auto& [image, corner] : glyphs) {
    const glm::ivec2 offset(corner - low);
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        std::uint8_t& alpha = result.At(offset.x + x, offset.y + y).a;
        // The larger coverage wins, so that a glyph's clear margin does not erase its neighbour
        // where their boxes overlap.
        alpha = std::max(alpha, image.At(x, y).a);
      }
    }
  }
  return result;
}

}  // namespace cs
