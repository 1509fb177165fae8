/*
 * Turns the objects under each canvas into frames on the screen, afresh on every call.
 * LayOutScreen walks down from the running canvases: each object applies its own components, joins
 * the list, and then has its shown children placed by a stack, a grid or their anchors. FrameOf
 * goes the other way, up the parents to a canvas, and uses the same placing functions, so the two
 * must be changed together. Sizes are in canvas units with y upwards, and only the frame turns
 * them into pixels.
 */
#include "engine/ui/layout.h"

#include "engine/platform/platform.h"
#include "engine/ui/controls.h"
#include "engine/ui/text_layout.h"

namespace cs {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kPressedShade = 0.82f;
constexpr float kDisabledAlpha = 0.5f;

// Layout treats a disabled component as though the object had none.
template <class T>
T* Enabled(const SceneObject& object) {
  T* component = object.Get<T>().Pointer();
  return component && component->IsEnabled() ? component : nullptr;
}

/// The share of its parent that an object stretches over.
Vec2 SpanOf(const UiRect* rect) { return rect ? rect->anchorMax - rect->anchorMin : Vec2(1); }
// Without a UiRect the span is the whole parent, so there is nothing to add to it.
Vec2 FixedSizeOf(const UiRect* rect) { return rect ? rect->size : Vec2(0); }

// Inactive children take up no place in a stack or a grid.
std::vector<SceneObject*> ShownChildren(const SceneObject& parent) {
  std::vector<SceneObject*> shown = parent.Children();
  std::erase_if(shown, [](const SceneObject* child) { return !child->IsActiveSelf(); });
  return shown;
}

// Declared ahead because it and StackedSizes call each other: a stack that fits its content needs
// its children's sizes, and a child may be such a stack itself.
Vec2 Fitted(const SceneObject& object, Vec2 size);

/// The children's sizes before any spare length is shared out.
std::vector<Vec2> StackedSizes(const UiStack& stack, const std::vector<SceneObject*>& children, Vec2 size) {
  const int across = stack.horizontal ? 1 : 0;
  const float room = size[across] - 2 * stack.padding[across];
  std::vector<Vec2> sizes;
  for (const SceneObject* child : children) {
    const UiRect* rect = child->Get<UiRect>().Pointer();
    Vec2 own = FixedSizeOf(rect);
    // Along the run only the fixed size counts here; a span there is served later by
    // ShareSpareLength. Across, a stack 200 wide with padding 10 has room 180, so a child of size
    // 20 and span 0.5 gets 110.
    own[across] = stack.fillAcross ? room : own[across] + SpanOf(rect)[across] * room;
    sizes.push_back(Fitted(*child, own));
  }
  return sizes;
}

float RunLength(const UiStack& stack, const std::vector<Vec2>& sizes) {
  const int along = stack.horizontal ? 0 : 1;
  // The max keeps an empty stack from counting minus one gap.
  float length = 2 * stack.padding[along] + stack.spacing * std::max(int(sizes.size()) - 1, 0);
  for (const Vec2& size : sizes) length += size[along];
  return length;
}

/// The size of an object once it has grown or shrunk to what it holds.
Vec2 Fitted(const SceneObject& object, Vec2 size) {
  if (const UiStack* stack = Enabled<UiStack>(object); stack && stack->fitContent) {
    // Only the length along the run changes. The size across must be settled by now, since
    // children that wrap text take their height from it.
    size[stack->horizontal ? 0 : 1] = RunLength(*stack, StackedSizes(*stack, ShownChildren(object), size));
  } else if (const UiGrid* grid = Enabled<UiGrid>(object)) {
    // Seven children in three columns make 3 rows; with cells 40 high and spacing 10 that is 3 *
    // 50 - 10 = 140.
    const float rows = std::ceil(float(ShownChildren(object).size()) / std::max(grid->columns, 1));
    size.y = std::max(rows * (grid->cellSize.y + grid->spacing.y) - grid->spacing.y, 0.f);
  } else if (const UiText* text = Enabled<UiText>(object); text && text->fitHeight) {
    size.y = LayOutText(text->text, {text->font, text->size, text->richText, text->wrap ? size.x : kInfinity}).size.y;
  }
  return size;
}

Rect Anchored(const SceneObject& object, Vec2 parentSize) {
  const UiRect* rect = object.Get<UiRect>().Pointer();
  if (!rect) return {0, 0, parentSize.x, parentSize.y};
  // Fitting comes before the corner is worked out, so the object grows away from its pivot: with
  // pivot.y at 1 the top edge stays put.
  const Vec2 size = Fitted(object, SpanOf(rect) * parentSize + rect->size);
  // In a parent 400 wide, with both anchors and the pivot at 0.5, size 100 and position 10, the
  // left edge is 200 + 10 - 50 = 160.
  const Vec2 corner = (rect->anchorMin + SpanOf(rect) * rect->pivot) * parentSize + rect->position - rect->pivot * size;
  return {corner.x, corner.y, size.x, size.y};
}

void ShareSpareLength(const UiStack& stack, const std::vector<SceneObject*>& children, float length,
                      std::vector<Vec2>& sizes) {
  const int along = stack.horizontal ? 0 : 1;
  std::vector<Vec2*> takers;
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (stack.shareLength) sizes[i][along] = 0;
    if (stack.shareLength || SpanOf(children[i]->Get<UiRect>().Pointer())[along] > 0) takers.push_back(&sizes[i]);
  }
  // Measured after the loop, which may have set lengths to zero. In a length of 300 with spacing
  // 10 and no padding, children of 50, 50 and a spanning 20 run to 140, so the spanning one gains
  // 160.
  const float spare = std::max(length - RunLength(stack, sizes), 0.f);
  for (Vec2* size : takers) (*size)[along] += spare / takers.size();
}

std::vector<Rect> Stacked(const UiStack& stack, const std::vector<SceneObject*>& children, Vec2 size) {
  const int along = stack.horizontal ? 0 : 1;
  std::vector<Vec2> sizes = StackedSizes(stack, children, size);
  ShareSpareLength(stack, children, size[along], sizes);

  std::vector<Rect> rects;
  // Align places what is left over: 0 packs the run at its start, 1 at its end. Once a taker has
  // used up the spare length it changes nothing.
  float start = stack.padding[along] + (size[along] - RunLength(stack, sizes)) * stack.align;
  for (const Vec2& own : sizes) {
    Vec2 corner = (size - own) / 2.f;
    // A vertical run goes down from the top while y goes up: in a height of 100, a child 20 high
    // that starts at 10 gets y = 70.
    corner[along] = stack.horizontal ? start : size.y - start - own.y;
    rects.push_back({corner.x, corner.y, own.x, own.y});
    start += own[along] + stack.spacing;
  }
  return rects;
}

/// Where each of `children` lies in a parent of that size.
std::vector<Rect> PlaceChildren(const SceneObject& parent, const std::vector<SceneObject*>& children, Vec2 size) {
  if (const UiStack* stack = Enabled<UiStack>(parent)) return Stacked(*stack, children, size);
  std::vector<Rect> rects;
  const UiGrid* grid = Enabled<UiGrid>(parent);
  for (const SceneObject* child : children) {
    if (grid) {
      // Index 5 in three columns is row 1, column 2. The children's own rects play no part in a
      // grid.
      const auto [row, column] = std::div(int(rects.size()), std::max(grid->columns, 1));
      const Vec2 offset = Vec2(column, row) * (grid->cellSize + grid->spacing);
      rects.push_back({offset.x, size.y - offset.y - grid->cellSize.y, grid->cellSize.x, grid->cellSize.y});
    } else {
      rects.push_back(Anchored(*child, size));
    }
  }
  return rects;
}

// Applied after placing, so turning or scaling an object does not move its siblings.
UiFrame WithOwnTransform(const SceneObject& object, const UiFrame& frame) {
  const Quat rotation = object.LocalRotation();
  const Vec2 scale(object.LocalScale());
  if (rotation.z == 0 && scale == Vec2(1)) return frame;
  const Ref<UiRect> rect = object.Get<UiRect>();
  // Only the turn about z counts: z = w = 0.707 gives 90 degrees.
  const float roll = 2 * std::atan2(rotation.z, rotation.w) * kRadToDeg;
  return frame.Transformed((rect ? rect->pivot : Vec2(0.5f)) * frame.size, scale, roll);
}

UiFrame ScreenFrame(float pixelsPerUnit) {
  return {Screen::Size() / pixelsPerUnit, Vec2(0), glm::mat2(pixelsPerUnit), pixelsPerUnit};
}

void ApplyComponent(Component& component, LayoutFor purpose, UiNode& node) {
  if (const auto* group = dynamic_cast<UiGroup*>(&component)) {
    node.tint.a *= group->alpha;
    node.interactable &= group->interactable;
    node.blocksPointer &= group->blocksPointer;
  } else if (auto* control = dynamic_cast<UiControl*>(&component)) {
    // Must come before the children are placed, since a scroll view moves its content here.
    control->Arrange();
    if (purpose != LayoutFor::Drawing || !dynamic_cast<UiButton*>(control)) return;
    if (!control->interactable) node.tint.a *= kDisabledAlpha;
    if (!control->IsPressed()) return;
    node.tint = node.tint.Shaded(kPressedShade);
    // Children are laid out inside this frame, so a button's label shrinks with it.
    node.frame = node.frame.Transformed(node.frame.size / 2.f, Vec2(kPressedScale));
  }
}

void LayOutBranch(UiNode node, LayoutFor purpose, std::vector<UiNode>& nodes) {
  const SceneObject& object = *node.object;
  for (Component* component : object.Components()) {
    if (component->IsEnabled()) ApplyComponent(*component, purpose, node);
  }
  // Parents go before their children, so later nodes lie on top. The node is added before its clip
  // is narrowed: a clip cuts what it holds, not itself.
  nodes.push_back(node);
  if (object.Children().empty()) return;
  if (Enabled<UiClip>(object) || Enabled<UiScrollView>(object))
    node.clip = Intersection(node.clip, node.frame.Bounds());

  const std::vector<SceneObject*> children = ShownChildren(object);
  const std::vector<Rect> rects = PlaceChildren(object, children, node.frame.size);
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Skipped only after placing, so that rects and children keep the same indices.
    if (children[i]->Get<UiCanvas>()) continue;  // a screen of its own
    UiNode child = node;
    child.object = children[i];
    child.frame = WithOwnTransform(*children[i], node.frame.Inner(rects[i]));
    LayOutBranch(child, purpose, nodes);
  }
}

}  // namespace

std::vector<UiNode> LayOutScreen(LayoutFor purpose) {
  std::vector<UiNode> nodes;
  for (const UiCanvas* canvas : UiCanvas::Running()) {
    const UiFrame frame = ScreenFrame(canvas->ScaleFactor());
    const bool aboveGui = canvas->sortOrder >= UiCanvas::kAboveGui;
    LayOutBranch({.object = &canvas->Object(), .frame = frame, .clip = frame.Bounds(), .aboveGui = aboveGui}, purpose,
                 nodes);
  }
  return nodes;
}

UiFrame FrameOf(SceneObject& object) {
  if (const Ref<UiCanvas> canvas = object.Get<UiCanvas>()) return ScreenFrame(canvas->ScaleFactor());
  const Ref<SceneObject> parent = object.Parent();
  const UiFrame outer = parent ? FrameOf(*parent) : ScreenFrame(1);
  if (parent && (Enabled<UiStack>(*parent) || Enabled<UiGrid>(*parent))) {
    std::vector<SceneObject*> siblings = parent->Children();
    // The object itself stays in even when inactive, so the search below finds it and it gets the
    // place it would take.
    std::erase_if(siblings, [&](const SceneObject* sibling) { return sibling != &object && !sibling->IsActiveSelf(); });
    const auto index = std::ranges::find(siblings, &object) - siblings.begin();
    return WithOwnTransform(object, outer.Inner(PlaceChildren(*parent, siblings, outer.size)[index]));
  }
  // The parent may be a scroll view whose content still has the position of an earlier offset.
  if (const Ref<UiControl> control = parent ? parent->Get<UiControl>() : nullptr) control->Arrange();
  return WithOwnTransform(object, outer.Inner(Anchored(object, outer.size)));
}

}  // namespace cs
