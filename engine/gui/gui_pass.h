#pragma once

#include <optional>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/render/draw_list.h"
#include "engine/ui/frame.h"

/// The engine's side of the immediate-mode GUI. The pass only records; drawing and pointing work on the record.
namespace cs::GuiPass {

struct Item {
  UiFrame frame;
  std::string text;
  GuiStyle style;
  Color tint;
  int depth = 0;
  bool isButton = false;
};

// Round the calls of Component::OnGui.
void Begin();
void BeginComponent();
void End();

/// Of the last pass, bottom first.
const std::vector<Item>& Items();
void Draw(DrawList& list);

// Rectangles and points count from the bottom left here, like touches.
std::optional<Rect> ButtonAt(Vec2 pixels);
void Press(int finger, const Rect& button);
/// Without a point, the press is called off.
void Release(int finger, std::optional<Vec2> pixels);

}  // namespace cs::GuiPass
