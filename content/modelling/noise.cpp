/*
 * Repeatable noise without stored state: CellNoise hashes a cell and seed, ValueNoise blends the
 * hashes at four corners, and FractalNoise sums octaves of that.
 */
#include "content/modelling/noise.h"

namespace cs {

float CellNoise(int x, int y, int seed) {
  std::uint32_t hash =
      std::uint32_t(x) * 0x9e3779b1u + std::uint32_t(y) * 0x85ebca77u + std::uint32_t(seed) * 0xc2b2ae3du;
  hash = (hash ^ hash >> 16) * 0x7feb352du;
  hash = (hash ^ hash >> 15) * 0x846ca68bu;
  // 24 bits fit a float exactly, so the result stays below 1.
  return float((hash ^ hash >> 16) >> 8) / float(1 << 24);
}

float ValueNoise(Vec2 point, int seed, int period) {
  const Vec2 cell = glm::floor(point);
  // The second modulo lifts negative indices: with period 4, -1 becomes 3.
  const auto wrapped = [=](int index) { return period > 0 ? (index % period + period) % period : index; };
  const auto corner = [&](int right, int up) {
    return CellNoise(wrapped(int(cell.x) + right), wrapped(int(cell.y) + up), seed);
  };
  const float across = SmoothStep(0, 1, point.x - cell.x), along = SmoothStep(0, 1, point.y - cell.y);
  return Lerp(Lerp(corner(0, 0), corner(1, 0), across), Lerp(corner(0, 1), corner(1, 1), across), along);
}

float FractalNoise(Vec2 point, int octaves, int seed, int period) {
  float sum = 0, totalWeight = 0;
  for (int octave = 0; octave < octaves; ++octave) {
    const int frequency = 1 << octave;
    // The period grows with the frequency, so all octaves tile over the same distance. At least
    // one octave is needed for a weight to divide by.
    sum += ValueNoise(point * float(frequency), seed + octave, period * frequency) / float(frequency);
    totalWeight += 1 / float(frequency);
  }
  return sum / totalWeight;
}

}  // namespace cs
