/*
 * Shows one entry of cpManager's table as a clickable picture. What the table already holds is
 * used at once, and what is missing is requested through the table.
 */
#include "game/frontend/promotion/load_cp.h"

#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/ui/controls.h"

namespace cs {

void LoadCp::OnFirstFrame() {
  // Stays hidden until there is a picture to show.
  YourRawImage->SetEnabled(false);
  const cpManager::Links* entry = Entry();
  if (!entry) return;
  if (entry->CpTexture) {
    ShowPicture();
  } else {
    Start(GetTextureOnline());
  }
  link = entry->Link;
  if (link.empty()) Start(GetTextOnline());
}

void LoadCp::OpenLink() {
  const cpManager::Links* entry = Entry();
  if (!entry) return;
  // Reads the table again rather than the copy in link, so a link that arrived later is used.
  Log::Info("link is ", Log::Escaped(entry->Link));
  Platform::OpenLink(entry->Link);
}

const cpManager::Links* LoadCp::Entry() const {
  const Ref<cpManager> table = cpManager::instance;
  // A negative CpID becomes a huge unsigned number, so one comparison refuses both ends.
  return table && std::size_t(CpID) < table->_links.size() ? &table->_links[CpID] : nullptr;
}

void LoadCp::ShowPicture() {
  YourRawImage->sprite = {Entry()->CpTexture};
  YourRawImage->SetEnabled(true);
  YourRawImage->Get<UiButton>()->interactable = true;
  YourRawImage->Object().Child(0)->SetActive(true);
}

Routine LoadCp::GetTextureOnline() {
  co_await cpManager::instance->FetchPicture(CpID);
  // After a failed fetch the texture is still null and the image stays hidden.
  if (Entry()->CpTexture) ShowPicture();
}

}  // namespace cs
