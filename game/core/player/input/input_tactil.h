#pragma once

#include "engine/scene/component.h"

namespace cs {

class GuiSteerWheel;
class InputGyro;
class PlayerMove;
class Quorv1_MobileButtons;

/// The reader of the on-screen driving controls, which fingers, the mouse and the keys all press.
class InputTactil : public Component {
 public:
  Ref<GuiSteerWheel> padSteerPad;
  Ref<InputGyro> inGyro;

  void StartMe();
  void UpdateMe(PlayerMove& playerMove);

 private:
  float Steering(const Quorv1_MobileButtons& controls) const;
};

}  // namespace cs
