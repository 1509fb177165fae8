#include "game/core/player/input/input_tactil.h"

#include "game/core/config.h"
#include "game/core/player/input/get_buttons.h"
#include "game/core/player/input/input_gyro.h"
#include "game/core/player/input/player_move.h"
#include "game/vehicle/input/mobile_buttons.h"

namespace cs {
namespace {

// A device in the hand is never quite level.
constexpr float kTiltDeadZone = 0.15f;

}  // namespace

void InputTactil::StartMe() {
  padSteerPad = GetButtons::Find()->padSteerPad;
  inGyro = Get<InputGyro>();
}

void InputTactil::UpdateMe(PlayerMove& playerMove) {
  const Ref<Quorv1_MobileButtons>& controls = Quorv1_MobileButtons::instance;
  if (!controls || !controls->IsRunning()) return;

  // The buttons themselves, since the panel's copies date from before it was last hidden.
  const float gas = controls->GetInput(controls->gasButton);
  const float brake = controls->GetInput(controls->brakeButton);
  playerMove.Forward(gas > 0 ? gas : -brake);
  playerMove.Turn(Steering(*controls));
}

float InputTactil::Steering(const Quorv1_MobileButtons& controls) const {
  switch (Config::PadMode) {
    case Config::padButtons:
      return controls.GetInput(controls.rightButton) - controls.GetInput(controls.leftButton);
    case Config::padWheel:
      return controls.steeringWheel ? controls.steeringWheel->input : 0;
    default:
      return std::abs(controls.gyroInput) > kTiltDeadZone ? controls.gyroInput : 0;
  }
}

}  // namespace cs
