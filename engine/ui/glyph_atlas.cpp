/*
 * Caches rasterised glyphs in texture pages. Find rounds size and shift to steps, looks for a
 * known entry and otherwise rasterises the glyph and has Pack place it from left to right on
 * shelves, with StartPage making a new page when the current one is full. Going past the page
 * limit empties the whole cache.
 */
#include "engine/ui/glyph_atlas.h"

#include "engine/scene/run_state.h"

namespace cs {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMostPages = 4;  // then all is forgotten, as after the window was dragged through many sizes
constexpr int kBorder = 1;
constexpr float kSizeSteps = 4;   // in a pixel
constexpr float kShiftSteps = 3;  // in a pixel
constexpr float kLargestShifted = 40;

RunState<GlyphAtlas> sharedAtlas;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() { return sharedAtlas; }

const GlyphAtlas::Entry& GlyphAtlas::Find(const Typeface& face, int glyph, float pixelSize, float shift) {
  const int sizeStep = RoundToInt(pixelSize * kSizeSteps);
  // Size 17.1 and shift 0.7 become steps 68 and 2, which are rasterised as 17 and 2/3.
  const int shiftStep = pixelSize > kLargestShifted ? 0 : int(shift * kShiftSteps);
  const std::tuple key(&face, glyph, sizeStep, shiftStep);
  if (const auto known = m_entries.find(key); known != m_entries.end()) return known->second;
  // Pack may clear m_entries, so the entry is stored only afterwards. Blanks are stored too and so
  // are not rasterised again.
  const Entry entry = Pack(face.Rasterise(glyph, sizeStep / kSizeSteps, shiftStep / kShiftSteps));
  return m_entries[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Pack(const Typeface::Bitmap& bitmap) {
  const Image& glyph = bitmap.image;
  const int width = glyph.width + 2 * kBorder, height = glyph.height + 2 * kBorder;
  if (glyph.pixels.empty() || width > kPageSide || height > kPageSide) return {};
  // The shelf must wrap before the page is tested for height, since wrapping raises m_y.
  if (m_x + width > kPageSide) {
    m_y += std::exchange(m_shelfHeight, 0);
    m_x = 0;
  }
  if (!m_page || m_y + height > kPageSide) StartPage();

  Image& page = m_page->Edit(m_x, m_y, width, height);
  for (int y = 0; y < glyph.height; ++y) {
    std::copy_n(&glyph.pixels[std::size_t(y) * glyph.width], glyph.width, &page.At(m_x + kBorder, m_y + kBorder + y));
  }
  constexpr float kTexel = 1.f / kPageSide;
  // Both rectangles include the clear border, which keeps neighbours out of the picture when the
  // texture is filtered.
  const Entry entry{m_page,
                    {m_x * kTexel, m_y * kTexel, width * kTexel, height * kTexel},
                    {bitmap.corner.x - kBorder, bitmap.corner.y - kBorder, float(width), float(height)}};
  m_x += width;
  m_shelfHeight = std::max(m_shelfHeight, height);
  return entry;
}

void GlyphAtlas::StartPage() {
  if (++m_pageCount > kMostPages) {
    m_entries.clear();
    m_pageCount = 1;
  }
  m_page = Texture::FromImage(Image(kPageSide, kPageSide, kWhite.WithAlpha(0)), {.mipmaps = false});
  m_x = m_y = m_shelfHeight = 0;
}

}  // namespace cs
