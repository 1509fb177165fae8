/*
 * Switches renderers by depth below an object and draws outlined GUI text.
 */
#include "engine/gui/gui.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/helpers/utils.h"

namespace cs {

void Utils::rendererEnable(SceneObject& object, bool enabled) {
  for (SceneObject* child : object.Children()) {
    // Only direct children are visited, and those without a renderer are skipped.
    if (const auto renderer = child->Get<MeshRenderer>()) renderer->SetEnabled(enabled);
  }
}

void Utils::rendererLevel2Enable(SceneObject& object, bool enabled) {
  for (SceneObject* child : object.Children()) rendererEnable(*child, enabled);
}

void Utils::drawOutline(std::string_view style, std::string_view text, const Rect& rect, Color inner, Color outer,
                        int size, bool lowFps) {
  // This is the skin's own style, not a copy, so it keeps `inner` as its colour afterwards.
  GuiStyle& look = Gui::Skin().Style(style);
  if (!lowFps) {
    look.textColor = outer;
    // The diagonal copies move by one pixel whatever `size` is.
    const Vec2 offsets[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-size, 0}, {size, 0}, {0, -size}, {0, size}};
    for (const Vec2& offset : offsets) {
      Gui::Label({rect.x + offset.x, rect.y + offset.y, rect.width, rect.height}, text, look);
    }
  }
  // Drawn last, so the text covers the middle of its outline.
  look.textColor = inner;
  Gui::Label(rect, text, look);
}

}  // namespace cs
