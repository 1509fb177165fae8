/*
 * Paints the HUD images in one colour each frame, having first set the sliders to the starting
 * colour so that reading them back does not replace it.
 */
#include "game/vehicle/dashboard/dashboard_colors.h"

#include "engine/ui/controls.h"

namespace cs {

void Quorv1_DashboardColors::OnCreate() {
  if (huds.empty()) SetEnabled(false);
  if (!HasSliders()) return;
  hudColor_R->SetValue(hudColor.r);
  hudColor_G->SetValue(hudColor.g);
  hudColor_B->SetValue(hudColor.b);
}

void Quorv1_DashboardColors::OnFrame() {
  if (HasSliders()) hudColor = {hudColor_R->Value(), hudColor_G->Value(), hudColor_B->Value(), 1};
  // Each image keeps its own alpha, so only the tint changes.
  for (const Ref<UiImage>& image : huds) image->color = hudColor.WithAlpha(image->color.a);
}

}  // namespace cs
