/*
 * Draws repeatable numbers from one 64-bit state that Next advances, so the order of calls decides
 * what each caller gets.
 */
#include "engine/math/random.h"

namespace cs {

Random& Random::Shared() {
  static Random shared;
  return shared;
}

// SplitMix64.
std::uint32_t Random::Next() {
  std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return std::uint32_t((bits ^ bits >> 31) >> 32);
}

int Random::Int(int low, int high) {
  if (high <= low) return low;
  // Scales the draw by the range and keeps the high half: a range of 6 and a draw of 2^31 give 3.
  return int(low + std::int64_t(Next() * std::uint64_t(std::int64_t(high) - low) >> 32));
}

// A float holds 24 bits exactly, so the fraction stays below 1.
float Random::Float(float low, float high) { return LerpUnclamped(low, high, float(Next() >> 8) / float(1 << 24)); }

Vec3 Random::Direction() {
  const float height = Float(-1, 1);
  const float angle = Float(0, kTwoPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::sin(angle), height, radius * std::cos(angle)};
}

}  // namespace cs
