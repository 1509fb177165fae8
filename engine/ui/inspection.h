#pragma once

#include <string>
#include <vector>

#include "engine/math/shapes.h"

/// What is on the screen now, retained and immediate-mode.
namespace cs::UiInspection {

struct Control {
  std::string name;   // its object's; an immediate-mode button's is its label
  std::string label;  // its first text that is not an icon
  Rect rect;          // pixels from the bottom left
};

/// Without markup or icons.
std::vector<std::string> VisibleTexts();
/// Those that would take a tap at their middle.
std::vector<Control> TappableControls();
/// A control or a backdrop lies under the point.
bool CoversPoint(Vec2 pixels);

}  // namespace cs::UiInspection
