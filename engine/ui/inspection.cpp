/*
 * Reports what the screen shows and what can be pressed, for both the node-based UI and the
 * immediate-mode GUI. Each query lays the screen out afresh for pointing, and the lists of texts
 * and controls then add the GUI's items after those of the nodes.
 */
#include "engine/ui/inspection.h"

#include "engine/gui/gui_pass.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/markup.h"

namespace cs::UiInspection {
namespace {

std::string Readable(const UiText& text) {
  // An icon's text is the name of a picture, so it counts as empty, like a disabled or transparent
  // text.
  if (!text.IsEnabled() || text.font == Font::Icons || text.alpha * text.color.a <= 0) return {};
  return text.richText ? WithoutMarkup(text.text) : text.text;
}

std::string LabelOf(const SceneObject& control) {
  std::string label;
  control.ForEach<UiText>([&](const UiText& text) {
    // The first text with something to read becomes the label.
    if (label.empty()) label = Readable(text);
  });
  return label;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const UiNode& node : LayOutScreen(LayoutFor::Pointing)) {
    const Ref<UiText> text = node.object->Get<UiText>();
    if (text && node.IsVisible()) texts.push_back(Readable(*text));
  }
  for (const GuiPass::Item& item : GuiPass::Items()) {
    if (item.style.font != Font::Icons) texts.push_back(WithoutMarkup(item.text));
  }
  std::erase(texts, "");
  return texts;
}

std::vector<Control> TappableControls() {
  std::vector<Control> controls;
  const std::vector<UiNode> nodes = LayOutScreen(LayoutFor::Pointing);
  for (const UiNode& node : nodes) {
    if (TakesTap(nodes, node)) controls.push_back({node.object->Name(), LabelOf(*node.object), node.frame.Bounds()});
  }
  for (const GuiPass::Item& item : GuiPass::Items()) {
    const Rect rect = item.frame.Bounds();
    // The button must be the one found at its own centre, so one covered there by a node or
    // another button is left out.
    if (!item.isButton || HitTest(nodes, rect.Center()).guiButton != rect) continue;
    const std::string label = WithoutMarkup(item.text);
    controls.push_back({label, label, rect});
  }
  return controls;
}

bool CoversPoint(Vec2 pixels) { return HitTest(LayOutScreen(LayoutFor::Pointing), pixels).covered; }

}  // namespace cs::UiInspection
