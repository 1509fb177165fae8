#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace cs {

class GuiButtonRect;
class GuiPad;
class MapGui;
class PauseGui;

/// The control layer on "GuiControl": publishes it, and sizes its controls for the screen.
class ManageGUI : public Component {
 public:
  Ref<GuiPad> padCenterPad;
  Ref<GuiButtonRect> buttonMap;
  Ref<MapGui> myMap;

  TexturePtr Break0, Break1;
  float size_Pad = 208, size_OneBTX = 80, pad_32 = 32;  // pixels
  Rect rectPause, rectCam;
  float posXTool = 0, posYTool = 0, size_ToolX = 0;

  void OnCreate() override;
  void OnFirstFrame() override;

  /// Shows or hides the control layer together with the mission HUD.
  static void ShowControls(bool show);

  void SetControlRect();
  void GarageBt();
  // Hooks for a layout that pictures these states; ours does not.
  void RefreshBreakTexture(bool /*off*/) {}
  void RefreshSecondBTTexture(bool /*ready*/) {}
  void UpdateLeftMode() {}

 private:
  void SizeForScreen();
  void InvokeCallPauseFunction();

  Ref<PauseGui> pauseMenu;
};

}  // namespace cs
