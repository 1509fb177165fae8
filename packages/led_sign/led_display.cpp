/*
 * Turns text into a texture in two passes: the first draws it at one pixel a diode, the second
 * enlarges each pixel into a lit or unlit square with a shaded edge. SetText wraps both in a
 * painter and hands it to the material of the mesh on the same object.
 */
#include "packages/led_sign/led_display.h"

#include <ranges>

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace cs {
namespace {

constexpr int kDiodeTexels = 4;  // the last row and column of each are the gap
constexpr int kLitCoverage = 110;

/// One pixel a diode, with the text's coverage in alpha.
Image LayOut(std::string_view text, int columns, int rows) {
  Image matrix(columns, rows);
  const int lineHeight = rows / (1 + int(std::ranges::count(text, '|')));
  int bottom = rows;
  for (const auto& line : std::views::split(text, '|')) {
    // Lines fill from the top row down to row 0: 16 rows and three lines give 5 rows each, based
    // at 11, 6 and 1, with one row spare.
    bottom -= lineHeight;
    const std::string words(line.begin(), line.end());
    Image ink = RasteriseText(words, Font::Bold, float(lineHeight));
    // A line too long for the sign is set smaller, not cut at its edges.
    if (ink.width > columns) ink = RasteriseText(words, Font::Bold, float(lineHeight * columns) / float(ink.width));
    const int left = (columns - ink.width) / 2;
    const int base = bottom + (lineHeight - ink.height) / 2;
    for (int y = 0; y < ink.height; ++y) {
      for (int x = 0; x < ink.width; ++x) {
        // Ink may still overhang the matrix after centring, so pixels outside it are dropped.
        if (matrix.Contains(left + x, base + y)) matrix.At(left + x, base + y) = ink.At(x, y);
      }
    }
  }
  return matrix;
}

Image Diodes(const Image& matrix, Color lit, Color unlit) {
  Image face(matrix.width * kDiodeTexels, matrix.height * kDiodeTexels);
  for (int y = 0; y < face.height; ++y) {
    for (int x = 0; x < face.width; ++x) {
      const Color diode = matrix.At(x / kDiodeTexels, y / kDiodeTexels).a >= kLitCoverage ? lit : unlit;
      const bool isGap = x % kDiodeTexels == kDiodeTexels - 1 || y % kDiodeTexels == kDiodeTexels - 1;
      face.At(x, y) = isGap ? diode.Shaded(0.45f) : diode;
    }
  }
  return face;
}

}  // namespace

void LedDisplay::SetText(std::string text) {
  m_text = std::move(text);
  // Holds copies rather than the component, so a changed size or colour shows only after the next
  // SetText.
  const auto paint = [text = m_text, columns = columns, rows = rows, lit = lit, unlit = unlit] {
    return Diodes(LayOut(text, columns, rows), lit, unlit);
  };
  Get<MeshRenderer>()->OwnMaterial().SetMainTexture(
      Texture::Painted(columns * kDiodeTexels, rows * kDiodeTexels, paint));
}

}  // namespace cs
