/*
 * Labels the screen with the player vehicle's speed, read afresh in each drawing pass.
 * OnFirstFrame looks up the vehicle and the control layer once, and the layout needs the latter
 * for its padding.
 */
#include "game/core/player/hud/tool_speed.h"

#include <cmath>

#include "engine/gui/gui.h"
#include "engine/math/format.h"
#include "engine/platform/platform.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/player/hud/manage_gui.h"
#include "game/core/player/player_vehicle.h"

namespace cs {

void ToolSpeed::OnFirstFrame() {
  myAircraft = PlayerVehicle::Find();
  myGui = FindOn<ManageGUI>("GuiControl");
}

int ToolSpeed::tailleTexte() { return RoundToInt(20 * Config::WidthRatio); }

Rect ToolSpeed::rectLabel() const {
  const float height = float(tailleTexte());
  const Vec2 screen = Screen::Size();
  // Ten text heights wide and centred: at a width ratio of 1 the label is 200 by 20 pixels and
  // starts 100 left of the middle.
  return {screen.x / 2 - 5 * height, screen.y - height - myGui->pad_32 / 4, 10 * height, height};
}

void ToolSpeed::OnGui() {
  // Nothing is drawn without a vehicle, or while it is not running.
  if (!myAircraft || !myAircraft->IsRunning()) return;
  GuiStyle style = Config::guiskin->Style("GameLabelSpeed");
  style.fontSize = tailleTexte();
  // A speedometer reads how fast, whichever way the car rolls.
  Gui::Label(rectLabel(), FormatFixed(std::abs(myAircraft->ForwardSpeed()) * Config::SpeedAdjust, 1), style);
}

}  // namespace cs
