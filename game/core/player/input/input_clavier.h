#pragma once

#include "engine/scene/component.h"

namespace cs {

class GuiButtonRect;
class GuiPad;
class PlayerMove;

/// The desktop reader: the mouse opens the map and drags the view.
class InputClavier : public Component {
 public:
  float TOUCH_SCALE_FACTOR = 0.2f;  // degrees a pixel

  Ref<GuiPad> padCenterPad;
  Ref<GuiButtonRect> buttonMap;
  bool goingMap = false;
  bool leftClick = false;

  void StartMe();
  void UpdateMe(PlayerMove& playerMove);

 private:
  void DragView(PlayerMove& playerMove);

  float previousX = 0, previousY = 0;
};

}  // namespace cs
