/*
 * Shows a message and counts its seconds down in OnFrame until the object is hidden; a new message
 * replaces the text and restarts the full time.
 */
#include "game/frontend/showroom/toast.h"

#include "engine/scene/find.h"
#include "game/core/config.h"

namespace cs {

void Toast::OnCreate() {
  toastText = Object().GetInChildren<UiText>();
  Config::myToast = this;
  Object().SetActive(false);
  count = 0;
}

void Toast::showToast(std::string_view msg) {
  count = kSeconds;
  toastText->text = msg;
  Object().SetActive(true);
}

void Toast::OnFrame() {
  if (count <= 0) return;
  count -= Clock::Delta();
  if (count > 0) return;
  count = 0;
  Object().SetActive(false);
}

}  // namespace cs
