/*
 * Writes the dashboard's labels and lamps from the readings component on the same object. A
 * routine started in OnEnable repaints them after each wait of 0.04 seconds and not every frame,
 * and its loop ends when the component is disabled. The display therefore trails the readings a
 * little.
 */
#include "game/vehicle/dashboard/ui_dashboard_display.h"

#include "engine/math/format.h"
#include "engine/ui/graphics.h"
#include "game/vehicle/dashboard/dashboard_inputs.h"

namespace cs {
namespace {

constexpr float kRefreshSeconds = 0.04f;
constexpr Color kWarning{1, 0, 0, 1};
constexpr Color kBeam{0, 1, 0, 1};
constexpr Color kIndicatorLit{1, 0.5f, 0, 1};
constexpr Color kIndicatorUnlit{0.5f, 0.25f, 0, 1};

// White as the default leaves an unlit lamp's image untinted.
void Light(const Ref<UiImage>& lamp, bool lit, Color litColor, Color unlitColor = kWhite) {
  if (lamp) lamp->color = lit ? litColor : unlitColor;
}

std::string GearName(const Quorv1_DashboardInputs& inputs) {
  // Neutral is shown during a gear change too, before the direction is looked at.
  if (inputs.NGear || inputs.changingGear) return "N";
  // Gears count from 0, so gear 0 is shown as 1.
  return inputs.direction == 1 ? FormatFixed(inputs.Gear + 1) : "R";
}

}  // namespace

void Quorv1_UIDashboardDisplay::OnEnable() {
  inputs = Get<Quorv1_DashboardInputs>();
  // A routine from an earlier enabling may still be in its wait; without this, two of them would
  // repaint side by side.
  StopRoutines();
  Start(Refresh());
}

Routine Quorv1_UIDashboardDisplay::Refresh() {
  while (IsEnabled()) {
    co_await Wait(kRefreshSeconds);
    ShowFigures();
    ShowLamps();
  }
}

void Quorv1_UIDashboardDisplay::ShowFigures() const {
  const bool inMiles = QuorvSettings().units == Quorv1_Settings::Units::MPH;
  if (RPMLabel) RPMLabel->text = FormatFixed(inputs->RPM);
  if (KMHLabel) KMHLabel->text = FormatFixed(inputs->ShownSpeed()) + (inMiles ? "\nMPH" : "\nKMH");
  if (GearLabel) GearLabel->text = GearName(*inputs);
}

void Quorv1_UIDashboardDisplay::ShowLamps() const {
  Light(ABS, inputs->ABS, kWarning);
  Light(ESP, inputs->ESP, kWarning);
  Light(Park, inputs->Park, kWarning);
  Light(Headlights, inputs->Headlights, kBeam);
  // The indicators are handled as a pair: if one image is missing, neither is updated.
  if (!leftIndicator || !rightIndicator) return;

  using enum Quorv1_CarControllerV3::IndicatorsOn;
  const auto side = inputs->indicators;
  // All lights both sides, as the hazard lights do.
  Light(leftIndicator, side == Left || side == All, kIndicatorLit, kIndicatorUnlit);
  Light(rightIndicator, side == Right || side == All, kIndicatorLit, kIndicatorUnlit);
}

}  // namespace cs
