#pragma once

#include "engine/ui/controls.h"

namespace cs {

/// A colour mixed by three sliders.
class ColorPickerBySliders : public Component {
 public:
  Ref<UiSlider> redSlider, greenSlider, blueSlider;

  Color color;

  void OnFrame() override { color = {redSlider->Value(), greenSlider->Value(), blueSlider->Value(), 1}; }
};

}  // namespace cs
