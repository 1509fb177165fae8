/*
 * Records the GUI calls of one pass as items and works on that record afterwards. Begin empties
 * the list, BeginComponent resets the pen, the Gui calls append items with the pen's settings, and
 * End sorts them. Draw and ButtonAt then read the list until the next Begin. Press and Release
 * turn fingers into clicks, which Button collects by matching rectangles during the following
 * pass.
 */
#include "engine/gui/gui.h"

#include "engine/gui/gui_pass.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/run_state.h"
#include "engine/ui/drawing.h"

namespace cs {
namespace {

constexpr float kBackgroundCornerScale = 0.3f;

/// What a component sets for its own calls.
struct Pen {
  std::shared_ptr<GuiSkin> skin;
  int depth = 0;
  Color tint = kWhite;
  UiFrame screen;  // turned by Gui::Rotate
};

struct State {
  Pen pen;
  GuiSkin plainSkin;
  std::vector<GuiPass::Item> items;
  // Holds the bounds a button had when the finger went down. Buttons have no identity but these
  // bounds, so one that moves between passes loses its press.
  std::map<int, Rect> pressed;  // by finger
  std::vector<Rect> clicked;
};
RunState<State> state;

// Flips from the GUI's top-left origin to the bottom-left one of frames: on a screen 720 high, y =
// 10 with height 30 becomes 720 - 10 - 30 = 680.
UiFrame FrameFor(const Rect& rect) {
  return state->pen.screen.Inner({rect.x, Screen::Height() - rect.y - rect.height, rect.width, rect.height});
}

// The reference holds until the next Record, which may reallocate the list.
GuiPass::Item& Record(const Rect& rect, std::string_view text, const GuiStyle& style) {
  return state->items.emplace_back(FrameFor(rect), std::string(text), style, state->pen.tint, state->pen.depth);
}

void DrawItem(DrawList& list, const GuiPass::Item& item) {
  const GuiStyle& style = item.style;
  const Shade shade{item.tint, item.tint};
  if (style.background) DrawSprite(list, item.frame, style.background, {shade, kBackgroundCornerScale});
  if (item.text.empty()) return;
  const Vec2 size = item.frame.size - Vec2(style.marginLeft + style.marginRight, 0);
  const TextLayout text =
      LayOutText(item.text, {style.font, float(style.fontSize), true, style.wrap ? size.x : kInfinity});
  // A button's text shrinks to fit: 200 pixels of text in 150 of room gives a scale of 0.75. Other
  // text keeps its size.
  const float scale = item.isButton && text.size.x > size.x ? size.x / text.size.x : 1;
  DrawText(list, item.frame.Inner({float(style.marginLeft), 0, size.x, size.y}), text,
           {style.textColor, shade, style.shadow, style.align, scale});
}

}  // namespace

Vec2 GuiStyle::Measure(std::string_view text) const {
  return glm::ceil(LayOutText(text, {font, float(fontSize)}).size) + Vec2(marginLeft + marginRight, 0);
}

GuiStyle& GuiSkin::Style(std::string_view name) {
  if (const auto found = styles.find(name); found != styles.end()) return found->second;
  Log::Error("The GUI skin has no style \"", name, "\"");
  return label;
}

namespace Gui {

void SetSkin(std::shared_ptr<GuiSkin> skin) { state->pen.skin = std::move(skin); }
// The plain skin is one shared object that BeginComponent does not restore, so a change made
// through this reference outlasts the component.
GuiSkin& Skin() { return state->pen.skin ? *state->pen.skin : state->plainSkin; }
void SetDepth(int depth) { state->pen.depth = depth; }
void SetColor(Color tint) { state->pen.tint = tint; }

// Both the pivot and the angle are flipped, as frames count y upwards. The turn is applied to the
// pen's current frame, so calls add up until ResetRotation.
void Rotate(float degrees, Vec2 pivot) {
  state->pen.screen = state->pen.screen.Transformed({pivot.x, Screen::Height() - pivot.y}, Vec2(1), -degrees);
}
void ResetRotation() { state->pen.screen = {}; }

void Label(const Rect& rect, std::string_view text) { Record(rect, text, Skin().label); }
void Label(const Rect& rect, std::string_view text, const GuiStyle& style) { Record(rect, text, style); }
void Box(const Rect& rect, std::string_view text) { Record(rect, text, Skin().box); }

bool Button(const Rect& rect, std::string_view text) { return Button(rect, text, Skin().button); }

bool Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
  GuiPass::Item& item = Record(rect, text, style);
  item.isButton = true;
  const Rect bounds = item.frame.Bounds();
  for (const auto& [finger, pressed] : state->pressed) {
    // Changes the item's own copy of the style; the skin stays as it was.
    if (pressed == bounds && style.pressedBackground) item.style.background = style.pressedBackground;
  }
  // Erasing uses up the click: two fingers on one button give one click, and a second button with
  // equal bounds gets none.
  return std::erase(state->clicked, bounds) > 0;
}

void DrawTexture(const Rect& rect, const TexturePtr& texture, const Rect& uv) {
  if (texture) Record(rect, {}, {.background = {texture, uv}});
}

}  // namespace Gui

namespace GuiPass {

void Begin() { state->items.clear(); }

void BeginComponent() { state->pen = {}; }

void End() {
  // Clicks that no button took in this pass are dropped here, so they cannot fire later.
  state->clicked.clear();
  // Greater depth goes first and is drawn underneath. The stable sort keeps the order of calls
  // among equal depths.
  if (!std::ranges::is_sorted(state->items, std::greater(), &Item::depth)) {
    std::ranges::stable_sort(state->items, std::greater(), &Item::depth);
  }
}

const std::vector<Item>& Items() { return state->items; }

void Draw(DrawList& list) {
  list.clip = {0, 0, Screen::Size().x, Screen::Size().y};
  for (const Item& item : state->items) DrawItem(list, item);
}

std::optional<Rect> ButtonAt(Vec2 pixels) {
  // Searches from the top down, so the uppermost button wins. Labels and boxes lying over a button
  // do not block it.
  for (auto item = state->items.rbegin(); item != state->items.rend(); ++item) {
    if (item->isButton && item->frame.Contains(pixels)) return item->frame.Bounds();
  }
  return {};
}

void Press(int finger, const Rect& button) { state->pressed[finger] = button; }

void Release(int finger, std::optional<Vec2> pixels) {
  // The press ends wherever the finger lifts; it becomes a click only inside the bounds it started
  // on.
  const auto press = state->pressed.extract(finger);
  if (press && pixels && press.mapped().Contains(*pixels)) state->clicked.push_back(press.mapped());
}

}  // namespace GuiPass
}  // namespace cs
