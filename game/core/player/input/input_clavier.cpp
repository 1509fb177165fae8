/*
 * Passes gas, steering and mouse input on to PlayerMove. StartMe must run before UpdateMe, as it
 * fetches the map button and the view pad whose touch zones are tested.
 */
#include "game/core/player/input/input_clavier.h"

#include "engine/input/input.h"
#include "game/core/player/input/get_buttons.h"
#include "game/core/player/input/player_move.h"
#include "game/core/player/pads/gui_button.h"
#include "game/core/player/pads/gui_pad.h"
#include "game/vehicle/input/mobile_buttons.h"

namespace cs {

void InputClavier::StartMe() {
  const GetButtons& buttons = *GetButtons::Find();
  padCenterPad = buttons.padCenterPad;
  buttonMap = buttons.buttonMap;
}

void InputClavier::UpdateMe(PlayerMove& playerMove) {
  const Quorv1_MobileButtons& controls = *Quorv1_MobileButtons::instance;
  playerMove.Forward(controls.gasInput);
  playerMove.Turn(controls.rightInput);

  // While the map is open a press anywhere closes it; while it is closed only a press on the map
  // button opens it. Such a press never starts a drag.
  const bool togglesMap =
      Input::WasPointerPressed() && (goingMap || buttonMap->touchZone.Contains(Input::PointerPosition()));
  if (togglesMap) {
    goingMap = !goingMap;
    playerMove.ShowMap(goingMap);
  } else {
    DragView(playerMove);
  }
}

void InputClavier::DragView(PlayerMove& playerMove) {
  const Vec2 pointer = Input::PointerPosition();
  if (Input::WasPointerPressed() && padCenterPad->touchZone.Contains(pointer)) {
    leftClick = true;
    playerMove.ResetView(false);
  } else if (Input::WasPointerReleased()) {
    leftClick = false;
    playerMove.ResetView(true);
  } else if (leftClick && previousY != 0) {
    // Pixels become degrees: with the default factor, 10 pixels to the right turn the view by 2.
    playerMove.RotateView((previousY - pointer.y) * TOUCH_SCALE_FACTOR, (pointer.x - previousX) * TOUCH_SCALE_FACTOR);
  }
  // Stored even when nothing is dragged, so a drag's first step covers one frame's movement and
  // not the way from an old position.
  previousX = pointer.x;
  previousY = pointer.y;
}

}  // namespace cs
