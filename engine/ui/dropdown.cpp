/*
 * Shows a choice as a caption and, on a click, builds a list of the options on a canvas of its
 * own. The list is made anew at each opening, so it takes the options, value and caption style of
 * that moment. Pressing a row closes it and passes the row's index to SetValue, which refreshes
 * the caption and tells the listeners; pressing outside only closes it.
 */
#include "engine/platform/platform.h"
#include "engine/scene/template.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"

namespace cs {
namespace {

constexpr int kListOrder = 1000;
constexpr float kListCornerScale = 0.3f;
constexpr float kTextInset = 16;

UiImage& AddListImage(SceneObject& object, const Sprite& sprite, Color color) {
  auto& image = object.Add<UiImage>();
  image.sprite = sprite;
  image.color = color;
  image.borderScale = kListCornerScale;
  return image;
}

}  // namespace

void UiDropdown::SetValue(int index, Notify notify) {
  // The upper bound is applied first, so that an empty list, with -1 as its last index, still
  // gives 0.
  index = std::max(std::min(index, int(options.size()) - 1), 0);
  const bool changed = std::exchange(m_value, index) != index;
  Arrange();
  if (changed && notify == Notify::Yes) onChanged.Raise(index);
}

void UiDropdown::Arrange() {
  if (caption) caption->text = m_value < int(options.size()) ? options[m_value] : "";
}

void UiDropdown::OnClick(const PointerEvent&) {
  // A list that is still open is replaced, not doubled.
  Close();
  m_list = Instantiate({"DropdownList", [this](SceneObject& root) { BuildList(root); }});
}

void UiDropdown::Close() {
  if (!m_list) return;
  m_list->SetActive(false);
  // m_list is cleared before Destroy, so a second Close returns early.
  std::exchange(m_list, nullptr)->Destroy();
}

void UiDropdown::BuildList(SceneObject& root) {
  const UiFrame field = FrameOf(Object());
  // The screen in the field's units, so that sizes taken from the field fit the list's canvas.
  const Vec2 screen = Screen::Size() / field.pixelsPerUnit;
  auto& canvas = root.Add<UiCanvas>();
  canvas.sortOrder = kListOrder;
  canvas.referenceSize = screen;
  auto& outside = root.AddChild("Outside").Add<UiButton>();
  outside.keys = {kBackKey};
  outside.onClick.Add(*this, &UiDropdown::Close);

  // It hangs below the field, and moves up as far as it must to stay on the screen.
  SceneObject& list = root.AddChild("Options");
  auto& rect = list.Add<UiRect>();
  rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0);
  rect.size = {field.size.x, std::min(field.size.y * options.size(), screen.y)};
  rect.position = field.origin / field.pixelsPerUnit;
  // A field at 100 with five options of 40 would put the bottom at -100; it goes to 0, and the
  // list covers the field.
  rect.position.y = std::max(rect.position.y - rect.size.y, 0.f);
  AddListImage(list, listSprite, listColor);

  SceneObject& rows = list.AddChild("Rows");
  auto& rowsRect = rows.Add<UiRect>();
  rowsRect.size.x = field.size.x;
  list.Add<UiScrollView>().content = rowsRect;
  auto& stack = rows.Add<UiStack>();
  stack.fillAcross = stack.fitContent = true;
  for (int index = 0; index < int(options.size()); ++index) AddOption(rows, index, field.size.y);
}

void UiDropdown::AddOption(SceneObject& rows, int index, float height) {
  SceneObject& row = rows.AddChild(options[index]);
  row.Add<UiRect>().size.y = height;
  if (index == m_value) AddListImage(row, listSprite, highlightColor);
  row.Add<UiButton>().onClick.Add(*this, [this, index] {
    // Closing first means that onChanged is raised with no list open.
    Close();
    SetValue(index);
  });

  SceneObject& label = row.AddChild("Label");
  label.Add<UiRect>().size = {FrameOf(Object()).size.x - 2 * kTextInset, height};
  auto& text = label.Add<UiText>();
  text.text = options[index];
  text.align = Align::Left;
  if (!caption) return;
  text.font = caption->font;
  text.size = caption->size;
  text.color = caption->color;
}

}  // namespace cs
