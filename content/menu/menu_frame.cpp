/*
 * Creates the menu's pages and dialogs as named nodes in their layers, switched off before a
 * behaviour is added, so the panels start hidden.
 */
#include "content/menu/menu_frame.h"

#include "game/frontend/menu/panel_behaviours.h"

namespace cs {
namespace {

SceneObject& AddHidden(SceneObject& layer, std::string name) {
  SceneObject& panel = ui::Node(layer, std::move(name));
  panel.SetActive(false);
  return panel;
}

}  // namespace

SceneObject& MenuFrame::AddPage(std::string name) const {
  SceneObject& page = AddHidden(pages, std::move(name));
  // Pages are given the home layer to switch; dialogs are not.
  page.Add<EnableDisableObjects>().EnableDisableGObjects = {home};
  return page;
}

SceneObject& MenuFrame::AddDialog(std::string name) const {
  SceneObject& dialog = AddHidden(dialogs, std::move(name));
  dialog.Add<EnableDisable>();
  return dialog;
}

}  // namespace cs
