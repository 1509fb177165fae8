/*
 * Each frame compares the drag state with the last one: a grab stores the position, a release
 * picks a target page, and an undragged view eases towards that target. Positions are in pages:
 * the scroll share times the page count less one.
 */
#include "packages/page_snap/page_snap.h"

namespace cs {
namespace {

constexpr float kRestDistance = 0.001f;  // of a page

}  // namespace

void PageSnap::OnCreate() { m_view = Get<UiScrollView>(); }

int PageSnap::PageCount() const {
  int count = 0;
  for (SceneObject* page : m_view->content->Object().Children()) count += page->IsActiveSelf();
  return count;
}

float PageSnap::Position() const { return m_view->ScrollPosition().x * float(std::max(PageCount() - 1, 0)); }

void PageSnap::GoToPage(int page) { m_target = std::clamp(page, 0, std::max(PageCount() - 1, 0)); }

void PageSnap::OnFrame() {
  const bool dragging = m_view->IsDragging();
  if (dragging && !m_wasDragging) m_grabbedAt = Position();
  if (!dragging && m_wasDragging) {
    const float moved = Position() - m_grabbedAt;
    const int from = RoundToInt(m_grabbedAt);
    const int turn = moved > flickShare ? 1 : moved < -flickShare ? -1 : 0;
    // Grabbed at 2, a release at 2.2 turns to 3 and one at 2.1 falls back to 2; past half a page
    // the nearest wins, so 3.6 gives 4.
    GoToPage(std::abs(moved) > 0.5f ? RoundToInt(Position()) : from + turn);
  }
  m_wasDragging = dragging;
  if (!dragging) Settle(Clock::UnscaledDelta());

  const int page = std::clamp(RoundToInt(Position()), 0, std::max(PageCount() - 1, 0));
  if (page == m_page) return;
  m_page = page;
  onPageChanged.Raise(page);
}

void PageSnap::Settle(float seconds) {
  const int last = PageCount() - 1;
  if (last <= 0) return;
  const float position = Position();
  const float goal = float(m_target);
  if (std::abs(goal - position) < kRestDistance) return;
  // The exponential keeps the pace independent of frame rate; the last stretch jumps to the goal,
  // which easing would only approach.
  const float next =
      std::abs(goal - position) < 2 * kRestDistance ? goal : Lerp(position, goal, 1 - std::exp(-snapRate * seconds));
  m_view->SetScrollPosition({next / float(last), 1});
}

}  // namespace cs
