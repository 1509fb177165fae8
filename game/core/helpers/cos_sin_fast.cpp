/*
 * Fills the tables once and maps angles to entries; until InitTab runs, both functions return 0.
 */
#include "game/core/helpers/cos_sin_fast.h"

#include "game/core/config.h"

namespace cs {

void CosSinFast::InitTab() {
  float angle = 0;
  for (int i = 0; i < lookupTableSize; ++i) {
    mSin[i] = std::sin(angle);
    mCos[i] = std::cos(angle);
    angle += Config::TwoPi / lookupTableSize;
  }
}

int CosSinFast::IndexOf(float radians) {
  constexpr float mconst = lookupTableSize / Config::TwoPi;
  // Half pi gives entry 256; the clamp guards against rounding up to 1024.
  return std::clamp(FloorToInt(Repeat(radians, Config::TwoPi) * mconst), 0, lookupTableSize - 1);
}

}  // namespace cs
