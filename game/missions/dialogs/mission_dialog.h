#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace cs {

class ManageDialog;
class UiImage;

/// What the dialogs under "GuiManager" share.
class MissionDialog : public Component {
 protected:
  ManageDialog& Dialogs() const;
  /// Lights the first `count` of three stars.
  static void LightStars(const std::array<Ref<UiImage>, 3>& stars, int count, const Sprite& on, const Sprite& off);
  static void CoverAdvertLoading();
};

/// A dialog that ends a mission. Leaving it counts towards the next interstitial, except for a retry.
class ResultDialog : public MissionDialog {
 public:
  Ref<SceneObject> Vemboi6;  // the cross-promotion picture; optional

  void ShowInt();

 protected:
  void ShowPromotion(bool show);
  void PaceUnlessRetrying();

  bool dontShowInt = false;
};

}  // namespace cs
