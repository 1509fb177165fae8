#pragma once

#include <array>

namespace cs {

/// Sine and cosine of radians from tables, in 1024 steps a turn.
class CosSinFast {
 public:
  static constexpr int lookupTableSize = 1024;

  static void InitTab();
  static float Sine(float radians) { return mSin[IndexOf(radians)]; }
  static float Cose(float radians) { return mCos[IndexOf(radians)]; }

 private:
  static int IndexOf(float radians);

  static inline std::array<float, lookupTableSize> mSin{}, mCos{};
};

}  // namespace cs
