/*
 * Loads the fonts and answers for their glyphs, measures and pictures. Typeface::Of picks a face,
 * which is read from its file on first use and then kept until the program ends, so pointers to it
 * stay good. Measures are in ems, to be multiplied by a text size. stb_truetype does the reading,
 * except for ligatures: the functions on Table walk the font's substitution table themselves, so
 * that GlyphNamed can find an icon by its name.
 */
#include "engine/ui/typeface.h"

#include <stb_truetype.h>

#include <unordered_map>

#include "engine/platform/log.h"
#include "engine/storage/files.h"

namespace cs {
namespace {

constexpr auto kFontFolder = "/usr/share/fonts/";
// The first six stand in the order of Font, whose value is the index. The last has no Font of its
// own and is reached through kItalicFile.
constexpr const char* kFiles[] = {
    "truetype/roboto/unhinted/RobotoCondensed-Regular.ttf",
    "truetype/roboto/unhinted/RobotoCondensed-Bold.ttf",
    "truetype/roboto/unhinted/RobotoCondensed-BoldItalic.ttf",
    "opentype/bebas-neue/BebasNeue-Bold.otf",
    "truetype/dseg/DSEG7Classic-BoldItalic.ttf",
    "truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
    "truetype/roboto/unhinted/RobotoCondensed-Italic.ttf",
};
constexpr int kItalicFile = 6;

template <int kIndex>
const Typeface& Face() {
  // Each index has its own static, made once even when several threads ask at the same time.
  static const Typeface face(kFiles[kIndex]);
  return face;
}

/// A place in an OpenType file, whose numbers are big-endian and whose offsets count from their table's start.
struct Table {
  std::string_view bytes;

  // Reads 0 past the end, so a count in a truncated table is 0 and the loops over it stop. The
  // bytes 01 2C give 300.
  unsigned Word(std::size_t at) const {
    return at + 2 <= bytes.size() ? std::uint8_t(bytes[at]) << 8 | std::uint8_t(bytes[at + 1]) : 0;
  }
  // An offset past the end gives an empty table.
  Table From(std::size_t offset) const { return {bytes.substr(std::min(offset, bytes.size()))}; }
  Table Linked(std::size_t at) const { return From(Word(at)); }
  /// The tables of a count followed by that many offsets.
  std::vector<Table> List(std::size_t at) const {
    std::vector<Table> tables;
    for (unsigned i = 0; i < Word(at); ++i) tables.push_back(Linked(at + 2 + 2 * i));
    return tables;
  }
};

Table FindTable(Table file, std::string_view tag) {
  for (unsigned i = 0; i < file.Word(4); ++i) {
    const Table entry = file.From(12 + 16 * i);
    // The offset is 32 bits long, read as two words, and counts from the start of the file.
    if (entry.bytes.starts_with(tag)) return file.From(entry.Word(8) << 16 | entry.Word(10));
  }
  // An empty table reads as zeros, so a font without the tag simply has no ligatures.
  return {};
}

std::u32string CoveredGlyphs(Table coverage) {
  std::u32string glyphs;
  // Ranges take 6 bytes and begin with their first and last glyph; a plain list has 2 bytes a
  // glyph, which serves as both ends. The order matters, for the glyph's place here is also the
  // number of its ligature set.
  const bool isRanges = coverage.Word(0) == 2;
  for (unsigned i = 0; i < coverage.Word(2); ++i) {
    const Table entry = coverage.From(4 + i * (isRanges ? 6 : 2));
    for (unsigned glyph = entry.Word(0); glyph <= entry.Word(isRanges ? 2 : 0); ++glyph) glyphs += char32_t(glyph);
  }
  return glyphs;
}

void ReadLigatures(Table substitutions, std::map<std::u32string, int>& ligatures) {
  const std::u32string firstGlyphs = CoveredGlyphs(substitutions.Linked(2));
  const std::vector<Table> sets = substitutions.List(4);
  for (std::size_t set = 0; set < std::min(sets.size(), firstGlyphs.size()); ++set) {
    for (const Table ligature : sets[set].List(0)) {
      std::u32string glyphs(1, firstGlyphs[set]);
      // The count includes the first glyph, which only the coverage names, so the rest begin at i
      // = 1, byte 4. The keys are glyph indices, not characters.
      for (unsigned i = 1; i < ligature.Word(2); ++i) glyphs += char32_t(ligature.Word(2 + 2 * i));
      ligatures[glyphs] = int(ligature.Word(0));
    }
  }
}

/// The icon font spells each icon's name as a ligature.
std::map<std::u32string, int> LigaturesOf(Table file) {
  constexpr unsigned kLigatureLookup = 4;
  std::map<std::u32string, int> ligatures;
  for (const Table lookup : FindTable(file, "GSUB").Linked(8).List(0)) {
    if (lookup.Word(0) != kLigatureLookup) continue;
    for (const Table substitutions : lookup.List(4)) ReadLigatures(substitutions, ligatures);
  }
  return ligatures;
}

}  // namespace

const Typeface& Typeface::Of(Font font, bool bold, bool italic) {
  // Only pointers to the functions are stored, so picking one font does not load the others.
  constexpr std::array kFaces{Face<0>, Face<1>, Face<2>, Face<3>, Face<4>, Face<5>};
  // The order matters: regular text that is bold and italic becomes Bold here and BoldItalic in
  // the next step. Other fonts ignore both flags.
  if (font == Font::Regular && bold) font = Font::Bold;
  if (font == Font::Bold && italic) font = Font::BoldItalic;
  return font == Font::Regular && italic ? Face<kItalicFile>() : kFaces[int(font)]();
}

Typeface::Typeface(std::string_view file)
    : m_bytes(Files::Read(Concat(kFontFolder, file)).value_or("")), m_info(std::make_unique<stbtt_fontinfo>()) {
  // The font info keeps pointing into m_bytes, which must therefore stay unchanged as long as the
  // face lives.
  if (m_bytes.empty() || !stbtt_InitFont(m_info.get(), reinterpret_cast<const unsigned char*>(m_bytes.data()), 0)) {
    Log::Error("Cannot read the font ", kFontFolder, file);
    // No info marks an unreadable font; the other methods test for it, so such a face yields glyph
    // 0 and empty pictures.
    m_info.reset();
    return;
  }
  m_emsPerUnit = stbtt_ScaleForMappingEmToPixels(m_info.get(), 1);
  m_ligatures = LigaturesOf({m_bytes});
  int top = 0;
  // The top of 'E' serves as the height of capitals, with which the text layout centres a line.
  if (stbtt_GetCodepointBox(m_info.get(), 'E', nullptr, nullptr, nullptr, &top)) m_capHeight = top * m_emsPerUnit;
}

// Defined here, where stbtt_fontinfo is complete, as the unique_ptr needs to delete it.
Typeface::~Typeface() = default;

int Typeface::GlyphOf(char32_t character) const {
  return m_info ? stbtt_FindGlyphIndex(m_info.get(), int(character)) : 0;
}

int Typeface::GlyphNamed(std::string_view ligature) const {
  std::u32string glyphs;
  // The ligatures are keyed by glyph, so the name is first spelled in this font's own glyphs, one
  // for each byte.
  for (const char letter : ligature) glyphs += char32_t(GlyphOf(std::uint8_t(letter)));
  const auto found = m_ligatures.find(glyphs);
  return found == m_ligatures.end() ? 0 : found->second;
}

float Typeface::Advance(int glyph) const {
  int advance = 0;
  if (m_info) stbtt_GetGlyphHMetrics(m_info.get(), glyph, &advance, nullptr);
  return advance * m_emsPerUnit;
}

float Typeface::Kerning(int left, int right) const {
  // The font's own tables are slow to search.
  thread_local std::map<const Typeface*, std::unordered_map<unsigned, float>> known;
  // Glyph indices fit in 16 bits: left 3 and right 5 make 196613.
  const auto [pair, isNew] = known[this].try_emplace(unsigned(left) << 16 | unsigned(right));
  if (isNew && m_info) pair->second = stbtt_GetGlyphKernAdvance(m_info.get(), left, right) * m_emsPerUnit;
  return pair->second;
}

Typeface::Bitmap Typeface::Rasterise(int glyph, float pixelSize, float shift) const {
  if (!m_info) return {};
  const float scale = pixelSize * m_emsPerUnit;
  int left = 0, top = 0, right = 0, bottom = 0;  // y down
  stbtt_GetGlyphBitmapBoxSubpixel(m_info.get(), glyph, scale, scale, shift, 0, &left, &top, &right, &bottom);
  const int width = right - left, height = bottom - top;
  // A space has no outline and ends here.
  if (width <= 0 || height <= 0) return {};

  std::vector<unsigned char> coverage(std::size_t(width) * height);
  stbtt_MakeGlyphBitmapSubpixel(m_info.get(), coverage.data(), width, height, width, scale, scale, shift, 0, glyph);
  // The offset runs from the pen to the lower left corner with y up: a box from -14 to 3 is 17
  // high and starts 3 pixels below the baseline.
  Bitmap bitmap{Image(width, height, kWhite), Vec2(left, -bottom)};
  for (int y = 0; y < height; ++y) {
    // stb's rows run from the top and the image's from the bottom, so row 0 goes to height - 1.
    // Coverage goes into alpha alone and the color stays white.
    for (int x = 0; x < width; ++x) bitmap.image.At(x, height - 1 - y).a = coverage[std::size_t(y) * width + x];
  }
  return bitmap;
}

}  // namespace cs
