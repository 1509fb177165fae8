/*
 * Publishes the control layer through Config, works out control sizes in pixels, and connects the
 * garage and pause buttons. OnCreate computes the sizes and SetControlRect places the controls
 * from them, so the layout has to come second.
 */
#include "game/core/player/hud/manage_gui.h"

#include "engine/platform/platform.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "game/core/config.h"
#include "game/core/player/hud/map_gui.h"
#include "game/core/player/pads/gui_button.h"
#include "game/core/player/pads/gui_pad.h"
#include "game/core/save/ui_active.h"
#include "game/missions/dialogs/manage_dialog.h"
#include "game/missions/dialogs/pause_gui.h"
#include "game/missions/drift_levels/main_menu_manager.h"

namespace cs {

void ManageGUI::OnCreate() {
  Config::AllControl = Object();
  Break0 = Resources::Load<Texture>("img/break0");
  Break1 = Resources::Load<Texture>("img/break1");
  SizeForScreen();
  pauseMenu = FindOn<PauseGui>("PauseBox");
  // The pause button is connected half a second later, using the pauseMenu found just above.
  // Without a MainMenuManager by then, it is not connected at all.
  After(0.5f, &ManageGUI::InvokeCallPauseFunction);
}

void ManageGUI::OnFirstFrame() {
  myMap->StartMe();
  if (MainMenuManager::instance) MainMenuManager::instance->garageBtn->onClick.Add(*this, &ManageGUI::GarageBt);
}

void ManageGUI::InvokeCallPauseFunction() {
  if (MainMenuManager::instance) MainMenuManager::instance->pauseBtn->onClick.Add(*pauseMenu, &PauseGui::askForPause);
}

// Static, so callers such as Fps need no reference, but OnCreate must have published AllControl
// before the first call.
void ManageGUI::ShowControls(bool show) {
  Config::AllControl->SetActive(show);
  Config::showGUI = show;
}

// On a tablet the controls keep a size that suits a thumb, in place of growing with the screen.
void ManageGUI::SizeForScreen() {
  float scale = Config::WidthRatio;
  size_Pad = 198 * scale;
  size_OneBTX = 96 * scale;
  pad_32 = 32 * scale;
  // Caps the sizes by screen density, and can only shrink them. At 164 dpi the first call below
  // makes scale 1.6, so the pad gets at most 145 * 1.6 = 232 pixels. The new scale stays in force
  // for the code after it.
  const auto limit = [&](float referenceDpi, float pad, float button) {
    scale = Config::screenDPI * 1.6f / referenceDpi;
    size_Pad = std::min(size_Pad, pad * scale);
    size_OneBTX = std::min(size_OneBTX, button * scale);
    pad_32 = std::min(pad_32, 32 * scale);
  };
  if (Config::Tablette) limit(164, 145, 85);
  if (Config::MiniTablette) limit(306, 192, 96);
  // Replaces the sizes outright instead of capping them, with whichever scale was set last: the
  // width ratio, or a tablet's density.
  if (Config::Mini) {
    size_Pad = 204 * scale;
    size_OneBTX = 96 * scale;
    pad_32 = 20 * scale;
  }
}

void ManageGUI::SetControlRect() {
  const Vec2 screen = Screen::Size();
  const float mapSide = 0.7f * size_Pad;
  buttonMap->myRect = {screen.x - mapSide, screen.y - mapSide, mapSide, mapSide};
  buttonMap->StartMe();

  // Keeps the view pad clear of both sides. With a pad of 198 and pad_32 at 32 the margin is 265.8
  // pixels, which leaves 748.4 of a 1280 pixel width.
  const float margin = 1.1f * size_Pad + 1.5f * pad_32;
  padCenterPad->myGui = {margin, 0.35f * screen.y, screen.x - 2 * margin, 0.5f * screen.y};
  padCenterPad->StartMe();

  const float button = 0.72f * size_OneBTX;
  rectPause = {0, 120, button, button};
  // Starts 1.25 buttons from the left, which leaves a quarter of a button between it and the pause
  // button.
  rectCam = {1.25f * button, 120, button, button};
  posXTool = 0;
  posYTool = 5 * Config::HeightRatio;
  size_ToolX = size_OneBTX;
}

void ManageGUI::GarageBt() {
  ManageDialog::Find()->Canvas_->Get<UIActive>()->SavePref();
  Scenes::Load("MainMenu");
}

}  // namespace cs
