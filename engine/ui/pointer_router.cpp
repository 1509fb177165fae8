/*
 * Turns fingers, keys and the wheel into calls on controls, once a frame through Route. A press
 * becomes a Hold in m_holds; Press attaches the controls to it, Drag feeds them, and End takes the
 * hold out and lets them go through Let. Each control counts the holds on it in m_holders, so
 * several fingers on one button make a single press. Hit tests use a fresh layout for pointing, in
 * which later nodes lie on top.
 */
#include "engine/ui/pointer_router.h"

#include "engine/gui/gui_pass.h"

namespace cs {
namespace {

constexpr float kDragThreshold = 12;  // units
constexpr float kWheelStep = 90;      // units a notch

// Keys share the list of holds with touches; negative ids keep them apart as long as touch ids are
// not negative.
int PointerIdOf(Key key) { return -int(key); }

void Tell(const std::vector<Ref<UiControl>>& controls, void (UiControl::*call)(const PointerEvent&),
          const PointerEvent& event) {
  for (const Ref<UiControl>& control : controls) {
    // Tested just before each call, because the handler of an earlier control may have destroyed
    // this one.
    if (control) Guarded(control.Pointer(), [&] { (*control.*call)(event); });
  }
}

// Only the nearest view is considered: when that one is disabled, no outer view takes its place.
Ref<UiScrollView> ScrollViewAround(const SceneObject& object) {
  const Ref<UiScrollView> view = object.GetInParents<UiScrollView>();
  return view && view->IsRunning() && view->interactable ? view : nullptr;
}

/// A held key takes up a pedal that has just appeared, but never the button of a dialog that it opened.
bool Wants(const UiControl& control, Key key) {
  return std::ranges::count(control.keys, key) > 0 && control.IsRunning() && control.interactable &&
         (control.ActsOnTap() ? Input::WasPressed(key) : Input::IsHeld(key));
}

}  // namespace

// One dead control is enough. A hold without controls lasts as long as its object is active.
bool PointerRouter::IsHidden(const Hold& hold) {
  if (!hold.object || !hold.object->IsActive()) return true;
  return std::ranges::any_of(hold.controls, [](const Ref<UiControl>& control) {
    return !control || !control->IsRunning() || !control->interactable;
  });
}

std::vector<UiControl*>& PointerRouter::AllControls() {
  static std::vector<UiControl*> controls;
  return controls;
}

// Hidden holds go first, so that a finger lifted this frame from something already gone cancels
// instead of clicking.
void PointerRouter::Route() {
  std::erase_if(m_tookTouches,
                [](int id) { return std::ranges::find(Input::Touches(), id, &Touch::id) == Input::Touches().end(); });
  ReleaseHidden();
  for (const Touch& touch : Input::Touches()) RouteTouch(touch);
  RouteKeys();
  RouteWheel();
}

bool PointerRouter::TookTouch(int touchId) const { return std::ranges::count(m_tookTouches, touchId) > 0; }

PointerRouter::Hold* PointerRouter::Find(int id) {
  const auto found = std::ranges::find(m_holds, id, &Hold::id);
  return found == m_holds.end() ? nullptr : &*found;
}

void PointerRouter::ReleaseHidden() {
  // Backwards, because End erases the entry and shifts only those already visited.
  for (std::size_t i = m_holds.size(); i-- > 0;) {
    if (IsHidden(m_holds[i])) End(m_holds[i].id, Release::Cancel);
  }
}

void PointerRouter::RouteTouch(const Touch& touch) {
  if (touch.phase == Touch::Phase::Began) return TouchDown(touch);
  const bool ended = touch.phase == Touch::Phase::Ended;
  const bool canceled = touch.phase == Touch::Phase::Canceled;
  // Told before looking for a hold, since a press on an immediate-mode button may have left none.
  if (ended || canceled) GuiPass::Release(touch.id, ended ? std::optional(touch.position) : std::nullopt);

  Hold* hold = Find(touch.id);
  if (!hold) return;
  // The last movement is delivered before the release, which is then judged at the final position.
  if (touch.position != hold->position) Drag(*hold, touch);
  if (ended || canceled) {
    const bool inside = ended && hold->object && FrameOf(*hold->object).Contains(touch.position);
    End(touch.id, inside ? Release::Click : Release::Cancel);
  }
}

void PointerRouter::TouchDown(const Touch& touch) {
  // Should an id come back while its old hold is still listed, that one is canceled, so ids in
  // m_holds stay unique.
  End(touch.id, Release::Cancel);
  std::erase(m_tookTouches, touch.id);
  const UiHit hit = HitTest(LayOutScreen(LayoutFor::Pointing), touch.position);
  if (hit.guiButton || hit.pressable) m_tookTouches.push_back(touch.id);
  // A press anywhere but on the field being edited ends the editing.
  if (const Ref<UiInputField> field = UiInputField::BeingEdited(); field && hit.object != &field->Object()) {
    field->EndEdit();
  }
  if (hit.guiButton) GuiPass::Press(touch.id, *hit.guiButton);
  if (!hit.object) return;

  // A finger on something dead is still followed, for the scroll view that it may lie in.
  Hold& hold = m_holds.emplace_back(Hold{touch.id, Key::None, touch.position, touch.position, hit.object});
  if (hit.pressable) Press(hold, *hit.object);
}

void PointerRouter::Drag(Hold& hold, const Touch& touch) {
  if (!hold.object) return;
  PointerEvent event{hold.id, touch.position, touch.position - hold.position};
  hold.position = touch.position;

  // True for an empty list too, so a finger on a label or a disabled button can still scroll. A
  // control that uses drags itself, such as a slider, keeps them.
  const bool givesDragsAway = std::ranges::all_of(
      hold.controls, [](const Ref<UiControl>& control) { return !control || control->ActsOnTap(); });
  const Ref<UiScrollView> view = givesDragsAway ? ScrollViewAround(*hold.object) : nullptr;
  // Positions are in pixels and the threshold in units: at 2 pixels a unit the finger must travel
  // more than 24 pixels.
  if (view && Distance(hold.start, hold.position) > kDragThreshold * FrameOf(view->Object()).pixelsPerUnit) {
    // The button under the finger is let go without a click before the view takes over the same
    // hold.
    Let(hold, Release::Cancel);
    Press(hold, view->Object());
    // The view gets the whole way since the press, so the content catches up with the finger
    // instead of lagging by the threshold.
    event.delta = hold.position - hold.start;
  }
  hold.dragged = true;
  Tell(hold.controls, &UiControl::OnDrag, event);
}

void PointerRouter::RouteKeys() {
  for (std::size_t i = m_holds.size(); i-- > 0;) {
    const Key key = m_holds[i].key;
    // Letting go of a key counts as a click, wherever the pointer is.
    if (key != Key::None && !Input::IsHeld(key)) End(m_holds[i].id, Release::Click);
  }
  // While a field is edited no key presses a control; Back only ends the editing.
  if (const Ref<UiInputField> field = UiInputField::BeingEdited()) {
    if (!Input::WasPressed(kBackKey)) return;
    InputFeed::Swallow(kBackKey);
    return field->EndEdit();
  }

  // Gathered first and pressed afterwards, so no handler runs while the list of controls is being
  // walked. A key wanted by several controls is listed once, and PressByKey picks among them.
  std::vector<Key> wanted;
  for (const UiControl* control : AllControls()) {
    for (const Key key : control->keys) {
      if (Wants(*control, key) && !Find(PointerIdOf(key)) && !std::ranges::count(wanted, key)) wanted.push_back(key);
    }
  }
  for (const Key key : wanted) PressByKey(key);
}

void PointerRouter::PressByKey(Key key) {
  const std::vector<UiNode> nodes = LayOutScreen(LayoutFor::Pointing);
  // From the top down: the first object that wants the key and that a tap at its middle would
  // reach. One that is covered is passed over for the next below.
  const auto top = std::find_if(nodes.rbegin(), nodes.rend(), [&](const UiNode& node) {
    const auto wantsKey = [key](const Ref<UiControl>& control) { return Wants(*control, key); };
    if (!std::ranges::any_of(LiveControls(*node.object), wantsKey)) return false;
    // The control's own children do not stand in the key's way.
    const UiHit hit = HitTest(nodes, node.frame.Middle());
    return node.interactable && hit.object && hit.object->IsUnder(*node.object);
  });
  if (top == nodes.rend()) return;
  // Back is swallowed only when a control takes it.
  if (key == kBackKey) InputFeed::Swallow(key);
  const Vec2 middle = top->frame.Middle();
  Press(m_holds.emplace_back(Hold{PointerIdOf(key), key, middle, middle}), *top->object);
}

void PointerRouter::RouteWheel() {
  if (Input::WheelNotches() == 0) return;
  const UiHit hit = HitTest(LayOutScreen(LayoutFor::Pointing), Input::PointerPosition());
  const Ref<UiScrollView> view = hit.object ? ScrollViewAround(*hit.object) : nullptr;
  // A positive notch lowers the offset, towards the start of the content.
  if (view) view->ScrollBy(-Input::WheelNotches() * kWheelStep);
}

void PointerRouter::Press(Hold& hold, SceneObject& object) {
  hold.object = object;
  hold.controls = LiveControls(object);
  std::vector<Ref<UiControl>> newlyPressed;
  for (const Ref<UiControl>& control : hold.controls) {
    // Only the first hold on a control presses it. The counts are complete before any handler
    // runs.
    if (control->m_holders++ == 0) newlyPressed.push_back(control);
  }
  Tell(newlyPressed, &UiControl::OnPointerDown, {hold.id, hold.position});
}

void PointerRouter::Let(Hold& hold, Release release) {
  std::vector<Ref<UiControl>> released;
  // The list is emptied before the handlers run, so no control is released twice by one hold.
  for (const Ref<UiControl>& control : std::exchange(hold.controls, {})) {
    // With two fingers on a button, the first one lifted takes the count from 2 to 1 and tells
    // nobody; the second decides whether it is a click.
    if (control && --control->m_holders == 0) released.push_back(control);
  }
  const PointerEvent event{hold.id, hold.position};
  Tell(released, &UiControl::OnPointerUp, event);
  if (hold.dragged) Tell(released, &UiControl::OnDragEnd, event);
  if (release == Release::Click) Tell(released, &UiControl::OnClick, event);
}

void PointerRouter::End(int id, Release release) {
  const auto found = std::ranges::find(m_holds, id, &Hold::id);
  if (found == m_holds.end()) return;
  // Taken out before any handler is called. References into m_holds are stale from here on.
  Hold hold = std::move(*found);
  m_holds.erase(found);
  // Two fingers lifted in one frame from two buttons of a dialog: the first one's click may have closed it.
  if (release == Release::Click && IsHidden(hold)) release = Release::Cancel;
  Let(hold, release);
}

}  // namespace cs
