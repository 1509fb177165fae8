#pragma once

#include <iterator>

#include "engine/math/math.h"

namespace cs {

/// A small seeded generator. Content keeps its own, so that scenery is the same whatever the run's seed.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : m_state(seed) {}

  /// The one that game rules draw from.
  static Random& Shared();

  /// In [low, high); `low` when the range is empty.
  int Int(int low, int high);
  float Float(float low = 0, float high = 1);
  bool Chance(float probability) { return Float() < probability; }
  Vec3 Direction();
  /// The list must not be empty.
  template <class List>
  const auto& Pick(const List& list) {
    return list[Int(0, int(std::size(list)))];
  }

 private:
  std::uint32_t Next();

  std::uint64_t m_state;
};

}  // namespace cs
