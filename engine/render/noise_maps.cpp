/*
 * Paints two repeating textures from gradient noise. Each painter builds one normalised height
 * field, then colours every pixel from that field and from differences between neighbours. The
 * seeds are fixed, so the pictures come out the same each time.
 */
#include "engine/render/noise_maps.h"

#include "engine/math/random.h"

namespace cs {
namespace {

constexpr int kSide = 256;

/// Octaves of gradient noise that repeat over the map, stretched to fill 0..1.
class NoiseField {
 public:
  NoiseField(std::uint64_t seed, int firstCells, int octaves, float falloff) : m_random(seed) {
    // Each octave doubles the cells and scales the weight by `falloff`: the clouds use 5, 10, 20,
    // 40 and 80 cells.
    for (int octave = 0; octave < octaves; ++octave) AddOctave(firstCells << octave, std::pow(falloff, float(octave)));
    const auto [low, high] = std::ranges::minmax(m_values);
    for (float& value : m_values) value = InverseLerp(low, high, value);
  }

  // Adding kSide first keeps the remainder from going negative, so x = -1 reads column 255.
  float At(int x, int y) const { return m_values[(y + kSide) % kSide * kSide + (x + kSide) % kSide]; }

 private:
  void AddOctave(int cells, float weight) {
    std::vector<Vec2> slopes(std::size_t(cells) * cells);
    for (Vec2& slope : slopes) slope = Vec2(m_random.Direction());
    for (int i = 0; i < kSide * kSide; ++i) {
      const Vec2 at = Vec2(i % kSide, i / kSide) * float(cells) / float(kSide), within = glm::fract(at);
      const auto corner = [&](int right, int up) {
        // The remainder gives the last cell the first cell's slopes at its far corners, so
        // opposite edges of the map meet without a seam.
        return Dot(slopes[(int(at.y) + up) % cells * cells + (int(at.x) + right) % cells], within - Vec2(right, up));
      };
      const float across = SmoothStep(0, 1, within.x), up = SmoothStep(0, 1, within.y);
      m_values[i] +=
          weight * Lerp(Lerp(corner(0, 0), corner(1, 0), across), Lerp(corner(0, 1), corner(1, 1), across), up);
    }
  }

  Random m_random;
  std::vector<float> m_values = std::vector<float>(kSide * kSide);
};

Image Paint(auto&& colorAt) {
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) image.At(x, y) = colorAt(x, y);
  }
  return image;
}

Image PaintClouds() {
  const NoiseField density(11, 5, 5, 0.48f);
  return Paint([&](int x, int y) {
    // Green is the difference along the diagonal, over four pixels each way, with 0.5 for level.
    return Color{density.At(x, y), 0.5f + 2 * (density.At(x + 2, y + 2) - density.At(x - 2, y - 2)), 0};
  });
}

Image PaintWaves() {
  const NoiseField height(5, 16, 3, 0.4f);
  return Paint([&](int x, int y) {
    const Vec2 slope{height.At(x + 1, y) - height.At(x - 1, y), height.At(x, y + 1) - height.At(x, y - 1)};
    return Color{0.5f + 1.8f * slope.x, 0.5f + 1.8f * slope.y, 0};
  });
}

}  // namespace

TexturePtr CloudMap() { return Texture::Painted(kSide, kSide, PaintClouds, {.repeat = true, .mipmaps = false}); }

TexturePtr WaveMap() { return Texture::Painted(kSide, kSide, PaintWaves, {.repeat = true}); }

}  // namespace cs
