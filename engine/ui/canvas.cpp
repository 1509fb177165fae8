/*
 * Keeps a creation-ordered list of canvases and turns laid-out frames into pixels and back.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/platform.h"
#include "engine/scene/run_state.h"
#include "engine/ui/layout.h"

namespace cs {
namespace {

RunState<std::vector<Ref<UiCanvas>>> canvases;  // oldest first

}  // namespace

float UiCanvas::ScaleFactor() const {
  // The tighter axis decides: 1600x720 over 1280x720 gives 1.25 and 1, so 1.
  const Vec2 fit = glm::max(Screen::Size(), Vec2(1)) / referenceSize;
  return std::min(fit.x, fit.y);
}

void UiCanvas::OnCreate() {
  std::erase(*canvases, Ref<UiCanvas>());
  canvases->emplace_back(*this);
}

std::vector<UiCanvas*> UiCanvas::Running() {
  std::vector<UiCanvas*> running;
  for (const Ref<UiCanvas>& canvas : *canvases) {
    if (canvas && canvas->IsRunning()) running.push_back(canvas.Pointer());
  }
  // Stable, so among equal orders the later created canvas stays on top.
  std::ranges::stable_sort(running, {}, &UiCanvas::sortOrder);
  return running;
}

Vec2 UiRect::LaidOutSize() const { return FrameOf(Object()).size; }

Rect UiRect::ScreenRect() const { return FrameOf(Object()).Bounds(); }

Vec2 UiRect::ScreenPosition() const {
  const UiFrame frame = FrameOf(Object());
  return frame.ToScreen(pivot * frame.size);
}

void UiRect::SetScreenPosition(Vec2 pixels) {
  const Ref<SceneObject> parent = Object().Parent();
  const UiFrame outer = parent ? FrameOf(*parent) : UiFrame();
  // Both points go through the parent's frame, so their difference is in its units and the anchors
  // need no part in it.
  position += outer.ToLocal(pixels) - outer.ToLocal(ScreenPosition());
}

}  // namespace cs
