/*
 * Finds what a press at a pixel lands on, among the laid-out nodes and the immediate-mode buttons.
 * HitTest searches from the last node to the first, so later nodes count as lying on top, and
 * TakesTap asks it whether a given node wins at its own middle.
 */
#include "engine/ui/hit_test.h"

#include "engine/gui/gui_pass.h"

namespace cs {
namespace {

/// A dead button still shields what lies behind it; a bar or a plain picture does not.
bool StopsPointer(const SceneObject& object) {
  return std::ranges::any_of(object.Components(), [](const Component* component) {
    if (!component->IsRunning()) return false;
    if (const auto* control = dynamic_cast<const UiControl*>(component)) {
      return control->interactable || control->ActsOnTap();
    }
    const auto* graphic = dynamic_cast<const UiGraphic*>(component);
    return graphic && graphic->blocksPointer;
  });
}

}  // namespace

std::vector<Ref<UiControl>> LiveControls(const SceneObject& object) {
  std::vector<Ref<UiControl>> controls;
  for (Component* component : object.Components()) {
    auto* control = dynamic_cast<UiControl*>(component);
    if (control && control->IsRunning() && control->interactable) controls.emplace_back(control);
  }
  return controls;
}

UiHit HitTest(const std::vector<UiNode>& nodes, Vec2 pixels) {
  const auto top = std::find_if(nodes.rbegin(), nodes.rend(), [&](const UiNode& node) {
    return node.blocksPointer && node.Contains(pixels) && StopsPointer(*node.object);
  });
  // Immediate-mode buttons lie over ordinary nodes but under those marked aboveGui.
  if (top == nodes.rend() || !top->aboveGui) {
    if (const std::optional<Rect> button = GuiPass::ButtonAt(pixels)) return {.covered = true, .guiButton = button};
  }
  if (top == nodes.rend()) return {};
  // A node without a live control is still reported as the object, so the press does not pass to
  // what lies behind.
  return {
      .covered = true, .object = top->object, .pressable = top->interactable && !LiveControls(*top->object).empty()};
}

bool TakesTap(const std::vector<UiNode>& nodes, const UiNode& node) {
  if (LiveControls(*node.object).empty()) return false;
  // Something over the middle makes the answer no, even if the node's edges are free.
  const UiHit hit = HitTest(nodes, node.frame.Middle());
  return hit.pressable && hit.object == node.object;
}

}  // namespace cs
