#pragma once

namespace cs {

/// Metres a second, times this, are km/h.
inline constexpr float kKmhPerMps = 3.6f;

}  // namespace cs
