#pragma once

#include "content/menu/menu_frame.h"

namespace cs {

class MainMenu;

// The builders that main_menu_scene.cpp puts together.

/// Returns MenuFrame::stage.
SceneObject& BuildMenuStage();
HomeButtons BuildHomeScreen(const MenuFrame& frame);
/// Options, credits, the quit prompt and the other panels that Menu46 switches.
void BuildMenuPanels(const MenuFrame& frame);
void BuildHowToPlay(const MenuFrame& frame);
/// Returns the panel.
SceneObject& BuildProfile(const MenuFrame& frame, const ui::ButtonParts& badge);
/// Free roam, drift levels, the mountain map and the highway. Returns the button that sets off down the highway.
ui::ButtonParts BuildPlayModes(const MenuFrame& frame, const HomeButtons& buttons, SceneObject& profilePanel);
/// Returns the object that holds its window.
SceneObject& BuildDailyRewards(const MenuFrame& frame, const ui::ButtonParts& opener);
/// The wheel hides `alsoHidden` while it is shown.
void BuildRewardWheel(const MenuFrame& frame, const ui::ButtonParts& opener, SceneObject& alsoHidden);
/// The race mode's manager with its confirmation, shortfall, reward and loading panels.
MainMenu& BuildRaceManager(const MenuFrame& frame);
/// The career and the free race, opened from the home screen.
void BuildRaceMenus(const MenuFrame& frame, const HomeButtons& buttons, MainMenu& manager);
/// The race-kit garage with its cars on show.
void BuildRaceKitGarage(const MenuFrame& frame, const ui::ButtonParts& opener, MainMenu& manager);

}  // namespace cs
