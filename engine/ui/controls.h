#pragma once

#include "engine/input/input.h"
#include "engine/scene/event.h"
#include "engine/ui/graphics.h"

namespace cs {

struct PointerEvent {
  int pointerId = 0;  // negative for a key
  Vec2 position{};    // pixels
  Vec2 delta{};
};

/// Takes the fingers that land in its object's rectangle. A finger stays with the topmost object it pressed, and every
/// control on that object hears of it; a drag on a button passes to a scroll view above it. A control that is hidden
/// while held is released.
class UiControl : public Component {
 public:
  bool interactable = true;
  /// These press the control at its middle, whenever a finger could. One key press reaches only the topmost control.
  std::vector<Key> keys;

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnClick(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}

  bool IsPressed() const;
};

/// Offers the pointer calls as events.
class UiPointerEvents : public UiControl {
 public:
  Event<const PointerEvent&> onDown, onUp, onDrag, onDragEnd;
};

/// Shrinks and darkens a little while pressed, and fades while not interactable.
class UiButton : public UiControl {
 public:
  Event<> onClick;
};

// Setters raise `onChanged` when the value changes, unless told to be quiet.
enum class Notify { Yes, No };

class UiToggle : public UiControl {
 public:
  Ref<SceneObject> checkmark;  // active while on
  Event<bool> onChanged;

  bool IsOn() const;
  void SetOn(bool on, Notify notify = Notify::Yes);
};

/// A slider, a scrollbar or, when not interactable, a bar.
class UiSlider : public UiControl {
 public:
  float minValue = 0, maxValue = 1;
  int steps = 0;  // the number of stops; 0 for none
  bool vertical = false;
  Ref<UiRect> fill, handle;  // optional; their anchors follow the value
  Event<float> onChanged;

  float Value() const;
  void SetValue(float value, Notify notify = Notify::Yes);
};

class UiDropdown : public UiControl {
 public:
  std::vector<std::string> options;
  Ref<UiText> caption;  // the open list takes its font and colour
  Sprite listSprite;
  Color listColor = kBlack, highlightColor = kWhite.WithAlpha(0.2f);
  Event<int> onChanged;

  int Value() const;
  void SetValue(int index, Notify notify = Notify::Yes);
};

/// One line of text. While it is being edited, keys press no other control.
class UiInputField : public UiControl {
 public:
  Ref<UiText> display;
  Ref<SceneObject> placeholder;
  int maxLength = 24;
  Event<const std::string&> onChanged, onEndEdit;

  const std::string& Text() const;
  void SetText(std::string text, Notify notify = Notify::Yes);
};

/// Drags, flicks and wheels `content` within its own rectangle, which clips it.
class UiScrollView : public UiControl {
 public:
  Ref<UiRect> content;
  bool horizontal = false;  // else vertical
  Ref<UiSlider> scrollbar;  // optional; moves the view and follows it
  Event<Vec2> onChanged;

  /// 0..1 from the left and from the bottom.
  Vec2 ScrollPosition() const;
  void SetScrollPosition(Vec2 position);
  bool IsDragging() const;
};

}  // namespace cs
