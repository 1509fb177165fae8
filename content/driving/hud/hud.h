#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace cs {

namespace world {
struct Layout;
}
class DriftManager;
class ManageDialog;
class ToolBoard;

/// The parts of the HUD that the rest of a driving scene adds to, or switches.
struct Hud {
  SceneObject& layer;        // "GuiControl", hidden whenever the player has no control
  SceneObject& controls;     // "QuorvCanvas"
  SceneObject& roamButtons;  // the mission button and the map
  SceneObject& dashboard;    // the plate under the speed
  SceneObject& pauseButton;
  ToolBoard& board;
  DriftManager& drift;
};

/// Without `buildControls` the controls are the car's driving panel.
Hud BuildHud(const world::Layout& layout, ManageDialog& dialogs,
             const std::function<void(SceneObject& controlLayer)>& buildControls, bool trackMissions = true);

/// "CanvasDrift": the running drift, the coins and the race panel.
DriftManager& BuildDriftHud(SceneObject& parent);

/// Keeps `object` shown exactly while the condition holds, for as long as its parent is active.
void ShowWhile(SceneObject& object, std::function<bool()> condition);

}  // namespace cs
