#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace cs {

class ManageGUI;
class PlayerVehicle;

/// The speed in km/h, at the bottom of the screen.
class ToolSpeed : public Component {
 public:
  void OnFirstFrame() override;
  void OnGui() override;

  /// Where the label is drawn, in pixels from the top left.
  Rect rectLabel() const;

 private:
  static int tailleTexte();

  Ref<ManageGUI> myGui;
  Ref<PlayerVehicle> myAircraft;
};

}  // namespace cs
