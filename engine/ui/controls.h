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

  /// A control that acts on a tap gives drags away, and wants its key pressed afresh. The others act while held.
  virtual bool ActsOnTap() const { return false; }
  /// Brings the rectangles below it up to date, before they are laid out.
  virtual void Arrange() {}

  UiControl();
  ~UiControl() override;
  bool IsPressed() const { return m_holders > 0; }

 private:
  friend class PointerRouter;

  int m_holders = 0;  // fingers and keys
};

/// The finger came down on a control or an immediate-mode button, which have it to themselves until it is lifted (also
/// in the frame it is lifted). What reads the fingers itself leaves such a one alone.
bool IsTouchOnControl(int touchId);

/// Offers the pointer calls as events.
class UiPointerEvents : public UiControl {
 public:
  Event<const PointerEvent&> onDown, onUp, onDrag, onDragEnd;

  void OnPointerDown(const PointerEvent& pointer) override { onDown.Raise(pointer); }
  void OnPointerUp(const PointerEvent& pointer) override { onUp.Raise(pointer); }
  void OnDrag(const PointerEvent& pointer) override { onDrag.Raise(pointer); }
  void OnDragEnd(const PointerEvent& pointer) override { onDragEnd.Raise(pointer); }
};

/// Shrinks and darkens a little while pressed, and fades while not interactable.
class UiButton : public UiControl {
 public:
  Event<> onClick;

  void OnClick(const PointerEvent&) override { onClick.Raise(); }
  bool ActsOnTap() const override { return true; }
};

// Setters raise `onChanged` when the value changes, unless told to be quiet.
enum class Notify { Yes, No };

/// A switch that a tap turns on or off.
class UiToggle : public UiControl {
 public:
  Ref<SceneObject> checkmark;  // active while on
  Event<bool> onChanged;

  bool IsOn() const { return m_on; }
  void SetOn(bool on, Notify notify = Notify::Yes);

  void OnEnable() override { SetOn(m_on); }
  void OnClick(const PointerEvent&) override { SetOn(!m_on); }
  bool ActsOnTap() const override { return true; }

 private:
  bool m_on = false;
};

/// A slider, a scrollbar or, when not interactable, a bar.
class UiSlider : public UiControl {
 public:
  float minValue = 0, maxValue = 1;
  int steps = 0;  // the number of stops; 0 for none
  bool vertical = false;
  Ref<UiRect> fill, handle;  // optional; their anchors follow the value
  Event<float> onChanged;

  float Value() const { return Clamp(m_value, minValue, maxValue); }
  void SetValue(float value, Notify notify = Notify::Yes);

  void OnPointerDown(const PointerEvent& pointer) override { OnDrag(pointer); }
  void OnDrag(const PointerEvent& pointer) override;
  void Arrange() override;

 private:
  float m_value = 0;
};

/// A caption that a tap opens into a list of options.
class UiDropdown : public UiControl {
 public:
  std::vector<std::string> options;
  Ref<UiText> caption;  // the open list takes its font and colour
  Sprite listSprite;
  Color listColor = kBlack, highlightColor = kWhite.WithAlpha(0.2f);
  Event<int> onChanged;

  int Value() const { return m_value; }
  void SetValue(int index, Notify notify = Notify::Yes);

  void OnDisable() override { Close(); }
  void OnClick(const PointerEvent&) override;
  bool ActsOnTap() const override { return true; }
  void Arrange() override;

 private:
  void BuildList(SceneObject& root);
  void AddOption(SceneObject& rows, int index, float height);
  void Close();

  int m_value = 0;
  Ref<SceneObject> m_list;
};

/// One line of text. While it is being edited, keys press no other control.
class UiInputField : public UiControl {
 public:
  Ref<UiText> display;
  Ref<SceneObject> placeholder;
  int maxLength = 24;
  Event<const std::string&> onChanged, onEndEdit;

  const std::string& Text() const { return m_text; }
  void SetText(std::string text, Notify notify = Notify::Yes);
  /// The field that has the keyboard, if any.
  static Ref<UiInputField> BeingEdited();
  void EndEdit();

  void OnEnable() override { Show(); }
  void OnFrame() override;
  void OnDisable() override { EndEdit(); }
  void OnClick(const PointerEvent&) override;
  bool ActsOnTap() const override { return true; }

 private:
  void Show();

  std::string m_text;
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
  bool IsDragging() const { return IsPressed(); }
  /// Moves the view that many units towards the end of the content.
  void ScrollBy(float units);

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPointerDown(const PointerEvent&) override { m_speed = 0; }
  void OnDrag(const PointerEvent& pointer) override;
  void Arrange() override;

 private:
  /// How much longer the content is than the view.
  float Overflow() const;
  void MoveTo(float offset);

  float m_offset = 0;   // units from the left or the top
  float m_dragged = 0;  // units in this frame
  float m_speed = 0;    // units a second
};

}  // namespace cs
