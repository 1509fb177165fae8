/*
 * Lays out and draws a gauge anchored to the right edge of the screen. `SetUp` must run first,
 * since it fixes the size and the two rims between which the marker or fill moves; the draw calls
 * then refresh only the position. They do not ask `Shows` themselves, so that test is left to the
 * caller.
 */
#include "game/missions/kinds/frame/kind_gauge.h"

#include "engine/gui/gui.h"
#include "engine/platform/platform.h"
#include "game/core/config.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kWidthTexels = 256 * 0.57f, kHeightTexels = 50 * 0.54f;
constexpr float kFillMax = 0.96484375f, kFillMin = 0.2265625f;  // of the width: the picture's rims
constexpr float kMarkerWidth = 0.26f;                           // of the height

float ScreenWidth() { return float(Screen::Width()); }

}  // namespace

void KindGauge::SetUp(const Write& write, bool top) {
  const float ratio = Config::WidthRatio;
  const float width = ratio * kWidthTexels, height = ratio * kHeightTexels;
  // At a ratio of 1 the frame is 145.92 wide, so the rims lie about 140.8 and 33.1 from the
  // screen's right edge.
  m_fillMax = kFillMax * width;
  m_fillMin = kFillMin * width;
  // This height holds only until the first draw, which moves the frame under the score lines.
  const float y = top ? write.labelRectLeft.y + 2 * write.labelRectLeft.height + 6 * ratio : 0;
  m_frame = {ScreenWidth() - width, y, width, height};
}

bool KindGauge::Shows(const Write& write) {
  return !write.isInstruction && (Config::Step == Config::stepInGame || Config::Step == Config::stepInGameButNotReady);
}

void KindGauge::FollowScoreLines(const Write& write) {
  m_frame.x = ScreenWidth() - m_frame.width;
  m_frame.y = write.labelRectLeft.y + write.labelRectLeft.height + 4 * Config::WidthRatio;
}

void KindGauge::DrawDistance(const Write& write, float share) {
  FollowScoreLines(write);
  const float markerWidth = kMarkerWidth * m_frame.height;
  // Half the marker's width is taken off so that its centre marks the share: at 0.5 the centre is
  // about 86.9 from the right edge at a ratio of 1. The clamp keeps it between the rims.
  const float x = ScreenWidth() - m_fillMin - 0.5f * markerWidth - (m_fillMax - m_fillMin) * Clamp01(share);
  Gui::DrawTexture(m_frame, JaugeDist);
  Gui::DrawTexture({x, m_frame.y, markerWidth, m_frame.height}, JaugeFill);
}

void KindGauge::DrawDamage(const Write& write, float damage) {
  FollowScoreLines(write);
  const float width = (m_fillMax - m_fillMin) * damage;
  // The fill goes first so that the frame picture lies over it. `damage` is not clamped here, so
  // the caller keeps it within 0 to 1.
  Gui::DrawTexture({ScreenWidth() - m_fillMin - width, m_frame.y, width, m_frame.height}, JaugeFill);
  Gui::DrawTexture(m_frame, JaugeDist);
}

}  // namespace cs
