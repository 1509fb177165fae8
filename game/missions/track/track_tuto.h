#pragma once

#include "engine/scene/component.h"

namespace cs {

class ManageDialog;
class UiGraphic;

/// The hint that the first two track missions show.
class TrackTuto : public Component {
 public:
  std::vector<Ref<UiGraphic>> allR;
  float fade = -6;  // the opacity, which starts well below nothing

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Ref<ManageDialog> myDialogs;
};

}  // namespace cs
