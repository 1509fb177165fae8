/*
 * Registers controls for the pointer router and keeps the values of toggles and sliders in step
 * with what shows them.
 */
#include "engine/ui/controls.h"

#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"

namespace cs {

UiControl::UiControl() { PointerRouter::AllControls().push_back(this); }

// The list holds bare pointers, so a dying control must leave it.
UiControl::~UiControl() { std::erase(PointerRouter::AllControls(), this); }

void UiToggle::SetOn(bool on, Notify notify) {
  const bool changed = std::exchange(m_on, on) != on;
  // Runs even without a change, so OnEnable can bring the checkmark in line.
  if (checkmark) checkmark->SetActive(on);
  if (changed && notify == Notify::Yes) onChanged.Raise(on);
}

void UiSlider::SetValue(float value, Notify notify) {
  if (std::isnan(value)) return;
  if (steps > 1) {
    // With 5 steps over 0..1, 0.6 rounds to stop 2 and becomes 0.5.
    const float stop = std::round(InverseLerp(minValue, maxValue, value) * (steps - 1));
    value = minValue + (maxValue - minValue) * stop / (steps - 1);
  }
  const float before = Value();
  m_value = Clamp(value, minValue, maxValue);
  if (m_value != before && notify == Notify::Yes) onChanged.Raise(m_value);
}

void UiSlider::OnDrag(const PointerEvent& pointer) {
  const Ref<UiRect> moving = handle ? handle : fill;
  // The handle or fill moves within its parent, so that is the track.
  const UiFrame track = FrameOf(moving ? *moving->Object().Parent() : Object());
  const Vec2 share = track.ToLocal(pointer.position) / track.size;
  SetValue(Lerp(minValue, maxValue, vertical ? share.y : share.x));
}

void UiSlider::Arrange() {
  const int axis = vertical ? 1 : 0;
  const float share = InverseLerp(minValue, maxValue, Value());
  if (fill) {
    fill->anchorMin[axis] = 0;
    fill->anchorMax[axis] = share;
  }
  if (handle) handle->anchorMin[axis] = handle->anchorMax[axis] = share;
}

}  // namespace cs
