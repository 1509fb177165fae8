/*
 * Draws the laid-out UI nodes in two runs with the immediate-mode GUI between them. Input routing
 * and touch queries both go to one router, which is kept as run state.
 */
#include "engine/ui/ui_system.h"

#include <span>

#include "engine/gui/gui_pass.h"
#include "engine/scene/run_state.h"
#include "engine/ui/pointer_router.h"

namespace cs::UiSystem {
namespace {

RunState<PointerRouter> router;

void DrawNode(DrawList& list, const UiNode& node) {
  if (node.tint.a <= 0 || !HasArea(node.clip)) return;
  // A text may run out of its rectangle, even out of one with no area.
  const Rect bounds = node.frame.Bounds();
  if (HasArea(bounds) && !HasArea(Intersection(bounds, node.clip))) return;
  list.clip = node.clip;
  for (const Component* component : node.object->Components()) {
    const auto* graphic = dynamic_cast<const UiGraphic*>(component);
    // A graphic that would come out fully transparent is skipped, whether its own alpha or its
    // colour's is zero.
    if (!graphic || !graphic->IsEnabled() || graphic->alpha * graphic->color.a <= 0) continue;
    graphic->Draw(list, node.frame, node.tint.WithAlpha(node.tint.a * graphic->alpha));
  }
}

}  // namespace

void RouteInput() { router->Route(); }

void Draw(DrawList& list) {
  const std::vector<UiNode> nodes = LayOutScreen(LayoutFor::Drawing);
  // The nodes must come with those below the GUI first: from the first one marked aboveGui, the
  // rest are drawn after the GUI whatever their own flag. With none marked, the second run is
  // empty.
  const auto firstAboveGui = std::ranges::find(nodes, true, &UiNode::aboveGui);
  for (const UiNode& node : std::span(nodes.begin(), firstAboveGui)) DrawNode(list, node);
  GuiPass::Draw(list);
  for (const UiNode& node : std::span(firstAboveGui, nodes.end())) DrawNode(list, node);
}

}  // namespace cs::UiSystem

bool cs::IsTouchOnControl(int touchId) { return UiSystem::router->TookTouch(touchId); }
