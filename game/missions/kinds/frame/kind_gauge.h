#pragma once

#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace cs {

class Write;

/// The gauge that the follow, shake-off and arrest kinds draw at the screen's right, under the HUD's score lines:
/// a frame picture, with a marker for a distance or a fill for a damage.
class KindGauge {
 public:
  TexturePtr JaugeDist, JaugeFill;

  /// Sizes it for the screen; `top` adds the first score line's height to the start height, as the follow kinds do.
  void SetUp(const Write& write, bool top);
  /// Only while no story text is on screen, and the game is playing or waiting for the first input.
  static bool Shows(const Write& write);
  /// The marker slides from right to left as `share` goes from 0 to 1.
  void DrawDistance(const Write& write, float share);
  /// The fill grows leftwards with `damage`, from 0 to 1.
  void DrawDamage(const Write& write, float damage);
  float Height() const { return m_frame.height; }

 private:
  void FollowScoreLines(const Write& write);

  Rect m_frame{};
  float m_fillMax = 0, m_fillMin = 0;
};

}  // namespace cs
