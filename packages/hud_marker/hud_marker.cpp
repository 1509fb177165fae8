/*
 * Shows a copy of the badge canvas while enabled, and each late frame anchors its first child
 * where the camera sees a point above the object, refreshing the distance text.
 */
#include "packages/hud_marker/hud_marker.h"

#include "engine/math/format.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace cs {

void HudMarker::OnEnable() {
  m_canvas = Instantiate(badge);
  healthSlider = m_canvas->GetInChildren<UiSlider>();
  m_distance = m_canvas->GetInChildren<UiText>();
}

void HudMarker::OnDisable() {
  if (m_canvas) m_canvas->Destroy();
}

void HudMarker::OnLateFrame() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 point = Object().Position() + height * kUp;
  const Vec3 seen = camera->Object().PointToLocal(point);
  // A point behind the camera, or less than a metre ahead, is not projected; it goes to the left
  // or right edge at half height.
  const bool isAhead = seen.z > 1;
  const Vec2 share = isAhead ? Vec2(camera->ToScreen(point)) / Screen::Size() : Vec2(seen.x < 0 ? 0 : 1, 0.5f);

  UiRect& marker = *m_canvas->Child(0)->Get<UiRect>();
  marker.anchorMin = marker.anchorMax = glm::clamp(share, edgeShare, 1 - edgeShare);
  if (m_distance) m_distance->text = FormatFixed(Length(seen)) + " m";
}

}  // namespace cs
