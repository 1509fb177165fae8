/*
 * Turns short descriptions of position into anchor, pivot and offset values, and builds the
 * objects that hold or lay out other pieces. The placing functions just compute a Place; Put
 * writes it to an object's UiRect, and Node combines that with making the child. Rows, columns and
 * grids are a Node with a layout component added, and the scrolling builders nest such a content
 * object in a window. Scroll reads the content's UiRect, so the content must have been through Put
 * first.
 */
#include "content/ui/kit.h"

namespace cs::ui {
namespace {

constexpr float kScrollInset = 4;  // keeps the items' outlines clear of the clipping edge

UiStack& Stack(SceneObject& object, bool horizontal, float spacing, float align) {
  auto& stack = object.Add<UiStack>();
  stack.horizontal = horizontal;
  stack.spacing = spacing;
  stack.align = align;
  stack.fillAcross = !horizontal;
  return stack;
}

Scroller Scroll(SceneObject& window, SceneObject& content, bool horizontal) {
  auto& view = window.Add<UiScrollView>();
  view.content = content.Get<UiRect>();
  view.horizontal = horizontal;
  return {view, content};
}

}  // namespace

Place At(Align where, Vec2 inset, Vec2 size) {
  const Vec2 share = ShareOf(where);
  // The same share serves as both anchors and as the pivot, so the piece's own edge or corner
  // meets the parent's. An inset is negated where the share is 1: At(Align::Right, {8, 0}, size)
  // gives x = -8, eight units in from the right edge.
  return {share, share, share, {share.x == 1 ? -inset.x : inset.x, share.y == 1 ? -inset.y : inset.y}, size};
}

Place Sized(float width, float height) { return At(Align::Center, {}, {width, height}); }

Place Fill(float margin) { return Fill(margin, margin, margin, margin); }

Place Fill(float left, float top, float right, float bottom) {
  // With the anchors at the parent's corners, size is the difference from the parent's size, hence
  // negative. Fill(56, 4, 22, 4) gives position (17, 0) and size (-78, -8).
  return {.position = Vec2(left - right, bottom - top) / 2.f, .size = -Vec2(left + right, top + bottom)};
}

Place Strip(Align edge, float thickness, float inset, float endMargin) {
  const int along = edge == Align::Left || edge == Align::Right ? 1 : 0;
  // At treats both axes alike; the lines below then stretch the long axis from end to end and drop
  // its inset. Strip(Align::Left, 34, 16, 6) ends with position (16, 0) and size (34, -12).
  Place place = At(edge, Vec2(inset), Vec2(thickness));
  place.anchorMin[along] = 0;
  place.anchorMax[along] = 1;
  place.position[along] = 0;
  place.size[along] = -2 * endMargin;
  return place;
}

UiRect& Put(SceneObject& object, const Place& place) {
  const Ref<UiRect> existing = object.Get<UiRect>();
  // Reuses a rect that is already there, so a second Put moves a placed piece, as
  // ButtonParts::WithIcon does with its label.
  UiRect& rect = existing ? *existing : object.Add<UiRect>();
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  rect.pivot = place.pivot;
  rect.position = place.position;
  rect.size = place.size;
  return rect;
}

SceneObject& Canvas(std::string name, int order) {
  SceneObject& root = SceneObject::Create(std::move(name));
  root.Add<UiCanvas>().sortOrder = order;
  return root;
}

SceneObject& Canvas(SceneObject& parent, std::string name, int order) {
  SceneObject& canvas = parent.AddChild(std::move(name));
  canvas.Add<UiCanvas>().sortOrder = order;
  return canvas;
}

SceneObject& Node(SceneObject& parent, std::string name, const Place& place) {
  return Put(parent.AddChild(std::move(name)), place).Object();
}

SceneObject& Panel(SceneObject& parent, std::string name, const Place& place, Color color, float radius) {
  return Rounded(parent, std::move(name), place, color, radius).Object();
}

SceneObject& Backdrop(SceneObject& parent, std::string name, Color color) {
  UiImage& image = Picture(parent, std::move(name), Fill(), {}, color);
  image.blocksPointer = true;
  return image.Object();
}

SceneObject& Row(SceneObject& parent, std::string name, const Place& place, float spacing, float align) {
  return Stack(Node(parent, std::move(name), place), true, spacing, align).Object();
}

SceneObject& EvenRow(SceneObject& parent, std::string name, const Place& place, float spacing) {
  UiStack& stack = Stack(Node(parent, std::move(name), place), true, spacing, 0);
  // Stack leaves fillAcross off for a horizontal stack, so it is switched on here.
  stack.fillAcross = stack.shareLength = true;
  return stack.Object();
}

SceneObject& Column(SceneObject& parent, std::string name, const Place& place, float spacing, float align) {
  return Stack(Node(parent, std::move(name), place), false, spacing, align).Object();
}

SceneObject& Grid(SceneObject& parent, std::string name, const Place& place, int columns, Vec2 cellSize,
                  float spacing) {
  auto& grid = Node(parent, std::move(name), place).Add<UiGrid>();
  grid.columns = columns;
  grid.cellSize = cellSize;
  grid.spacing = Vec2(spacing);
  return grid.Object();
}

Scroller ScrollList(SceneObject& parent, std::string name, const Place& place, bool horizontal, float spacing) {
  SceneObject& window = Node(parent, std::move(name), place);
  // The content starts with no extent along the scrolling axis, and fitContent grows it with its
  // items. Pinned to the left or top edge, it grows away from where the list starts.
  SceneObject& content = Node(window, "Content", Strip(horizontal ? Align::Left : Align::Top, 0));
  UiStack& stack = Stack(content, horizontal, spacing, 0);
  stack.fitContent = true;
  stack.padding = Vec2(kScrollInset);
  return Scroll(window, content, horizontal);
}

Scroller ScrollGrid(SceneObject& parent, std::string name, const Place& place, int columns, Vec2 cellSize,
                    float spacing) {
  SceneObject& window = Node(parent, std::move(name), place);
  // The last column has no gap after it: 4 columns of 100 with spacing 10 make 4 * 110 - 10 = 430.
  const Place top = At(Align::Top, {}, {columns * (cellSize.x + spacing) - spacing, 0});
  return Scroll(window, Grid(window, "Content", top, columns, cellSize, spacing), false);
}

}  // namespace cs::ui
