#pragma once

#include "content/ui/kit.h"

namespace cs {

class Menu46;

/// What the pieces of the scene MainMenu are built into.
struct MenuFrame {
  Menu46& menu;
  /// "MenuRoot": everything but the profile and the loading panel.
  SceneObject& root;
  // Its layers, bottom first.
  SceneObject& home;
  SceneObject& pages;
  SceneObject& dialogs;
  /// Over the root.
  SceneObject& top;
  /// The 3D view: the camera and the showroom's chosen car, at the lookout's middle.
  SceneObject& stage;

  /// A new hidden panel among the pages, which keeps the home screen hidden while it is shown.
  SceneObject& AddPage(std::string name) const;
  /// A new hidden panel among the dialogs.
  SceneObject& AddDialog(std::string name) const;
};

/// The buttons of the home screen, for each feature to bind.
struct HomeButtons {
  ui::ButtonParts freeRoam, driftLevels, mountain, career, freeRace, highway;
  ui::ButtonParts garage, showroom, wheel, daily, profile;
};

}  // namespace cs
