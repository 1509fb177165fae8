/*
 * Polls the settings store's last failure each frame and shows a band with the reason for
 * ShowSeconds. A run of failures is told once: m_told stays set until a frame finds no failure,
 * and only then can another be told.
 */
#include "game/core/save/save_notice.h"

#include <cerrno>
#include <utility>

#include "engine/gui/gui.h"
#include "engine/platform/platform.h"
#include "engine/render/image.h"
#include "engine/scene/clock.h"
#include "engine/storage/settings_store.h"

namespace cs {
namespace {

const Color kBackdrop{0.08f, 0.09f, 0.12f, 0.88f};

}  // namespace

std::string SaveNotice::TextFor(std::error_code failure) {
  // An exhausted quota looks the same to the player as a full disk.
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
  // m_hideAt starts at 0, so nothing is drawn before the first failure.
  if (Clock::UnscaledNow() >= m_hideAt) return;
  if (!m_backdrop) m_backdrop = Texture::FromImage(Image(1, 1, kBackdrop));
  const Vec2 screen = Screen::Size();
  const float height = std::max(32.f, screen.y / 12);
  const Rect band{screen.x * 0.1f, screen.y / 4, screen.x * 0.8f, height};
  GuiStyle style = Gui::Skin().label;
  // A screen 720 high gives a band of 60 and a font size of 23.
  style.fontSize = int(height / 2.6f);
  style.align = Align::Center;
  style.wrap = true;
  Gui::SetDepth(-100);
  Gui::DrawTexture(band, m_backdrop);
  Gui::Label(band, m_text, style);
}

}  // namespace cs
