#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace cs {

/// Blinks the mesh on its object between white and a warning colour: the sign of an open end zone.
class Clignote : public Component {
 public:
  bool isWarning = true;
  Color colorWarn{0, 1, 0, 1};

  void OnFirstFrame() override;

  void setWarning(bool iswarn);
  void Warn1();
  void changeColor(Color color);

 private:
  bool trigger = false;
};

}  // namespace cs
