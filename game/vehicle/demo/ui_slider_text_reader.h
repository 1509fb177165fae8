#pragma once

#include "engine/math/format.h"
#include "engine/ui/controls.h"

namespace cs {

/// Shows a slider's value.
class Quorv1_UISliderTextReader : public Component {
 public:
  Ref<UiSlider> slider;  // empty: the one above
  Ref<UiText> text;      // empty: the first one below

  void OnCreate() override {
    if (!slider) slider = Object().GetInParents<UiSlider>();
    if (!text) text = Object().GetInChildren<UiText>();
  }
  void OnFrame() override { text->text = FormatFixed(slider->Value(), 1); }
};

}  // namespace cs
