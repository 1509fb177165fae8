#pragma once

#include "engine/ui/controls.h"

namespace cs {

/// Snaps a scrollbar to one of its own object's children, and highlights that item's picture.
class swipe : public Component {
 public:
  Ref<SceneObject> scrollbar;     // has a UiSlider
  Ref<SceneObject> imageContent;  // its children are the items' pictures
  Ref<SceneObject> nextBtn;       // shown on the fourth item
  std::vector<Ref<UiImage>> selectedImage;

  void OnFrame() override;

  /// Glides to the item that has the button's place among its siblings.
  void WhichBtnClicked(UiButton& button);

 private:
  float PositionOf(int item) const;
  void GlideToClicked(UiSlider& bar);
  void Highlight(int chosen);

  float scroll_pos = 0;
  bool runIt = false;
  float time = 0;
  Ref<UiButton> takeTheBtn;
  int btnNumber = 0;
  int m_highlighted = -1;
};

}  // namespace cs
