#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/frame.h"

namespace cs {

// Layout is worked out whenever somebody asks, and kept nowhere: a frame with no press and no drawing does none.

/// An active object of a canvas, with what it inherits from those above it.
struct UiNode {
  SceneObject* object = nullptr;
  UiFrame frame;
  Rect clip;
  Color tint = kWhite;
  bool interactable = true;
  bool blocksPointer = true;
  bool aboveGui = false;

  bool IsVisible() const { return tint.a > 0 && HasArea(Intersection(clip, frame.Bounds())); }
  bool Contains(Vec2 pixels) const { return clip.Contains(pixels) && frame.Contains(pixels); }
};

/// Only the picture shows a pressed button shrunk; to the finger it keeps its size.
enum class LayoutFor { Drawing, Pointing };

/// Every canvas, in drawing order.
std::vector<UiNode> LayOutScreen(LayoutFor purpose);
/// Where an object lies, or would lie if it were active. One under no canvas is laid out in pixels.
UiFrame FrameOf(SceneObject& object);

}  // namespace cs
