#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace cs {

/// The root of a screen of UI, laid out in units that scale so that `referenceSize` just fits the screen.
/// Objects below it draw in hierarchy order.
class UiCanvas : public Component {
 public:
  /// Canvases from this order up lie over the immediate-mode GUI; the others under it.
  static constexpr int kAboveGui = 100;

  Vec2 referenceSize{1280, 720};
  int sortOrder = 0;

  /// Pixels a unit.
  float ScaleFactor() const;

  int Order() const override { return kFacilityOrder; }
  void OnCreate() override;
  /// The running canvases, bottom first.
  static std::vector<UiCanvas*> Running();
};

/// An object's rectangle within its parent's, y up. An object without one fills its parent. The object's local scale
/// and roll apply about the pivot; its position is not used.
class UiRect : public Component {
 public:
  Vec2 anchorMin{0.5f}, anchorMax{0.5f};  // shares of the parent
  Vec2 pivot{0.5f};
  Vec2 position{};  // of the pivot, from the anchors
  Vec2 size{100};   // added to the span between the anchors

  /// In units, after layout.
  Vec2 LaidOutSize() const;
  /// The bounding rectangle in pixels.
  Rect ScreenRect() const;
  /// The pivot in pixels.
  Vec2 ScreenPosition() const;
  void SetScreenPosition(Vec2 pixels);
};

/// Fades or disables everything on and below its object.
class UiGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksPointer = true;
};

/// Cuts off what lies below it at its rectangle.
class UiClip : public Component {};

/// Places the active children one after another, each at its own size. Those anchored to stretch share what is left.
class UiStack : public Component {
 public:
  bool horizontal = false;  // else from the top down
  float spacing = 0;
  Vec2 padding{};
  float align = 0.5f;        // of the run within the rectangle: 0 start, 1 end
  bool fillAcross = false;   // stretches the children across; else centres them
  bool shareLength = false;  // gives the children equal shares of the length
  bool fitContent = false;   // makes the own rectangle as long as the run
};

/// Places the active children in rows from the top left, and makes the own rectangle as tall as the rows.
class UiGrid : public Component {
 public:
  int columns = 1;
  Vec2 cellSize{100};
  Vec2 spacing{};
};

}  // namespace cs
