#pragma once

#include "game/frontend/promotion/cp_manager.h"

namespace cs {

class UiImage;

/// A banner for one of the promoted games. It stays hidden until its picture is there.
class LoadCp : public Component {
 public:
  int CpID = 0;
  Ref<UiImage> YourRawImage;  // with a button, and a first child that appears with the picture

  void OnFirstFrame() override;

  void OpenLink();

 private:
  /// Null without a table, or without that entry.
  const cpManager::Links* Entry() const;
  void ShowPicture();
  Routine GetTextureOnline();
  Routine GetTextOnline() { return cpManager::instance->FetchLink(CpID); }

  std::string link;
};

}  // namespace cs
