#pragma once

#include "game/vehicle/settings.h"

namespace cs {

class Quorv1_DashboardInputs;
class UiImage;
class UiText;

/// The dashboard's figures and warning lamps, from the readings on its object. Each of them is optional.
class Quorv1_UIDashboardDisplay : public Component, private ReadsVehicleSettings {
 public:
  Ref<UiText> RPMLabel, KMHLabel, GearLabel;
  Ref<UiImage> ABS, ESP, Park, Headlights, leftIndicator, rightIndicator;

  void OnEnable() override;

 private:
  Routine Refresh();
  void ShowFigures() const;
  void ShowLamps() const;

  Ref<Quorv1_DashboardInputs> inputs;
};

}  // namespace cs
