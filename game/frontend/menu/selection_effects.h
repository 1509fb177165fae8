#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/controls.h"

namespace cs {

/// Slides its rectangle to one place when enabled and to another when disabled.
class DOMove : public Component {
 public:
  Ease easeType = Ease::Out;
  float delay = 0;  // seconds
  bool IgnorTimeScele = false;
  float duration = 0.5f;  // seconds
  Vec3 enableRectPos{}, disableRectPos{};

  void OnCreate() override { rect = Get<UiRect>(); }
  void OnEnable() override { SlideTo(enableRectPos); }
  void OnDisable() override { SlideTo(disableRectPos); }

 private:
  void SlideTo(Vec2 target);

  Ref<UiRect> rect;
};

/// Dims a list's buttons once it is scrolled.
class ScrollDriftImages : public Component {
 public:
  std::vector<Ref<UiButton>> BtnImages;
  Ref<UiScrollView> scroller;
  int currentImage = 0;

  void OnFirstFrame() override { scroller->onChanged.Add(*this, &ScrollDriftImages::OnScrolled); }

 private:
  void OnScrolled(Vec2 position);
};

}  // namespace cs
