#pragma once

#include "engine/scene/component.h"

namespace cs {

class GuiButton;
class GuiButtonRect;
class GuiPad;
class GuiPadHorizontale;
class GuiPadVertical;
class GuiSteerWheel;
class ManageDialog;
class ManageGUI;
class MapGui;

/// Tells the input chain where the on-screen controls are. The pads are optional.
class GetButtons : public Component {
 public:
  Ref<GuiPadVertical> padLeftPad;
  Ref<GuiPadHorizontale> padRightPad;
  Ref<GuiSteerWheel> padSteerPad;
  Ref<GuiButtonRect> buttonMap;
  Ref<GuiPad> padCenterPad;
  Ref<GuiButton> buttonBreak;
  Ref<ManageGUI> myGui;
  Ref<MapGui> myMap;
  Ref<ManageDialog> myDialogs;

  static Ref<GetButtons> Find();
};

}  // namespace cs
