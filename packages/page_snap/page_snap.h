#pragma once

#include "engine/ui/controls.h"

namespace cs {

/// Makes the horizontal scroll view on its object come to rest on whole pages, one for each active child of its
/// content, and tells which page that is.
class PageSnap : public Component {
 public:
  float snapRate = 12;       // a second: how quickly a released view settles
  float flickShare = 0.15f;  // of a page: a release that far past a page turns it
  Event<int> onPageChanged;

  int CurrentPage() const { return m_page; }
  int PageCount() const;
  /// Slides there; out of range is clamped.
  void GoToPage(int page);
  void NextPage() { GoToPage(m_target + 1); }
  void PreviousPage() { GoToPage(m_target - 1); }

  void OnCreate() override;
  void OnFrame() override;

 private:
  /// Where the view is, in pages from the first.
  float Position() const;
  void Settle(float seconds);

  Ref<UiScrollView> m_view;
  int m_page = 0, m_target = 0;
  bool m_wasDragging = false;
  float m_grabbedAt = 0;
};

}  // namespace cs
