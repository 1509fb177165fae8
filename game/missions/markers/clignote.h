#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace cs {

class MeshRenderer;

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
  Ref<MeshRenderer> allRenderer;
  bool trigger = false;  // the blink's phase: true while the warning colour shows
};

}  // namespace cs
