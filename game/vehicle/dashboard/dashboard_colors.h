#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace cs {

class UiImage;
class UiSlider;

/// Tints the dashboard's images, from three sliders when it has them.
class Quorv1_DashboardColors : public Component {
 public:
  std::vector<Ref<UiImage>> huds;
  Color hudColor = kWhite;
  Ref<UiSlider> hudColor_R, hudColor_G, hudColor_B;

  void OnCreate() override;
  void OnFrame() override;

 private:
  bool HasSliders() const { return hudColor_R && hudColor_G && hudColor_B; }
};

}  // namespace cs
