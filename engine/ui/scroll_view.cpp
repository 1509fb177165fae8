/*
 * Scrolls content along one axis by a single offset in units, 0 at the top or left. Drags, the
 * wheel, the scrollbar and coasting all end in MoveTo, which clamps the offset and tells the
 * listeners; Arrange then carries it over to the content when layout asks.
 */
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"

namespace cs {
namespace {

constexpr float kSpeedFollowRate = 20;  // a second: how closely the flick follows the finger
constexpr float kCoastDecay = 3;        // a second
constexpr float kRestSpeed = 10;        // units a second

}  // namespace

float UiScrollView::Overflow() const {
  if (!content) return 0;
  return std::max((content->LaidOutSize() - FrameOf(Object()).size)[horizontal ? 0 : 1], 0.f);
}

Vec2 UiScrollView::ScrollPosition() const {
  // With an overflow of 400 and an offset of 100 the share is 0.25, which reads as y = 0.75 in a
  // vertical view, where 1 is the top.
  const float share = InverseLerp(0, Overflow(), m_offset);
  return horizontal ? Vec2(share, 1) : Vec2(0, 1 - share);
}

void UiScrollView::SetScrollPosition(Vec2 position) {
  m_speed = 0;
  MoveTo((horizontal ? position.x : 1 - position.y) * Overflow());
}

void UiScrollView::ScrollBy(float units) { MoveTo(m_offset + units); }

void UiScrollView::MoveTo(float offset) {
  offset = Clamp(offset, 0, Overflow());
  // NaN equals nothing, so it needs a test of its own to be kept out of m_offset.
  if (offset == m_offset || std::isnan(offset)) return;
  m_offset = offset;
  const Vec2 position = ScrollPosition();
  // Without Notify::No the bar would call SetScrollPosition, which sets the speed to zero and
  // would stop the coasting.
  if (scrollbar) scrollbar->SetValue(horizontal ? position.x : position.y, Notify::No);
  onChanged.Raise(position);
}

void UiScrollView::OnFirstFrame() {
  if (!scrollbar) return;
  scrollbar->SetValue(ScrollPosition()[horizontal ? 0 : 1], Notify::No);
  scrollbar->onChanged.Add(*this, [this](float value) { SetScrollPosition(Vec2(value)); });
}

void UiScrollView::OnDrag(const PointerEvent& pointer) {
  const float units = (horizontal ? -pointer.delta.x : pointer.delta.y) / FrameOf(Object()).pixelsPerUnit;
  m_dragged += units;
  ScrollBy(units);
}

void UiScrollView::OnFrame() {
  const float seconds = Clock::UnscaledDelta();
  // Emptied even when no time has passed, so old movement does not count towards a later speed.
  const float dragged = std::exchange(m_dragged, 0);
  if (seconds <= 0) return;
  if (IsDragging()) {
    // At 60 frames a second each frame closes a third of the gap, which evens out jerky fingers.
    m_speed = Lerp(m_speed, dragged / seconds, kSpeedFollowRate * seconds);
  } else if (std::abs(m_speed) > kRestSpeed) {
    ScrollBy(m_speed * seconds);
    m_speed *= std::exp(-kCoastDecay * seconds);
  }
}

void UiScrollView::Arrange() {
  // FrameOf calls this for a child of the view, so asking for the frame of such a content here
  // would never return.
  if (!content) return;
  const int axis = horizontal ? 0 : 1;
  content->anchorMin[axis] = content->anchorMax[axis] = content->pivot[axis] = horizontal ? 0 : 1;
  content->position[axis] = horizontal ? -m_offset : m_offset;
}

}  // namespace cs
