#pragma once

#include "game/vehicle/input/mobile_buttons.h"

namespace cs {

/// Starts the dropdown on its object at the present steering mode or behaviour.
class Quorv1_Useless : public Component, private ReadsVehicleSettings {
 public:
  enum class Useless { Controller, Behavior };

  Useless useless = Useless::Controller;

  void OnCreate() override {
    const int entry = useless == Useless::Behavior ? int(QuorvSettings().behaviorType)
                                                   : Quorv1_MobileButtons::ChosenSteering(QuorvSettings());
    Get<UiDropdown>()->SetValue(entry, Notify::No);
  }
};

}  // namespace cs
