#pragma once

#include "engine/scene/component.h"

namespace cs {

class ToolBoard;

/// Stores the free-roam progress whenever its object, the dialog canvas, is shown.
class UIActive : public Component {
 public:
  Ref<ToolBoard> myTool;

  void OnEnable() override { SavePref(); }

  void SavePref();
};

}  // namespace cs
