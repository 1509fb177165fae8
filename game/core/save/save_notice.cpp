#include "game/core/save/save_notice.h"

#include <cerrno>
#include <utility>

#include "engine/gui/gui.h"
#include "engine/platform/platform.h"
#include "engine/scene/clock.h"
#include "engine/storage/settings_store.h"

namespace cs {

std::string SaveNotice::TextFor(std::error_code failure) {
  const bool full = failure.value() == ENOSPC || failure.value() == EDQUOT;
  return std::string("Your progress could not be saved: ") + (full ? "the storage is full" : "it cannot be written") +
         ". It is kept, and saved as soon as it can be.";
}

void SaveNotice::OnFrame() {
  const std::error_code failure = SettingsStore::LastFailure();
  if (!failure) {
    m_told = false;
    return;
  }
  if (std::exchange(m_told, true)) return;
  m_text = TextFor(failure);
  m_hideAt = Clock::UnscaledNow() + ShowSeconds;
}

void SaveNotice::OnGui() {
  if (Clock::UnscaledNow() >= m_hideAt) return;
  const Vec2 screen = Screen::Size();
  const float height = std::max(32.f, screen.y / 12);
  GuiStyle style = Gui::Skin().box;
  style.fontSize = int(height / 2.5f);
  style.align = Align::Center;
  style.wrap = true;
  Gui::SetDepth(-100);
  Gui::Label({screen.x * 0.1f, screen.y - 1.5f * height, screen.x * 0.8f, height}, m_text, style);
}

}  // namespace cs
