/*
 * Draws text by rasterising it and using the alpha of the letters as coverage for the ink, pixel
 * for pixel.
 */
#include "content/modelling/painter.h"

namespace cs {

Painter& Painter::Text(std::string_view text, Vec2 anchor, float pixelSize, const Ink& ink, Font font, Align align) {
  const Image letters = RasteriseText(text, font, pixelSize);
  const Vec2 size(letters.width, letters.height);
  // Reads the alignment as a 3 by 3 grid with the top row first: 4 gives (0.5, 0.5), the middle.
  const Vec2 pivot = Vec2(int(align) % 3, 2 - int(align) / 3) / 2.f;
  const Vec2 corner = glm::round(anchor - size * pivot);
  ForPixels({corner.x, corner.y, size.x - 1, size.y - 1}, [&](Color32& pixel, Vec2 point) {
    ink.Apply(pixel, point, letters.At(int(point.x - corner.x), int(point.y - corner.y)).ToColor().a);
  });
  return *this;
}

}  // namespace cs
