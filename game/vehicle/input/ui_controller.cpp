/*
 * Ramps the axis by elapsed time: at the default rates a full press takes a third of a second and
 * a release a fifth.
 */
#include "game/vehicle/input/ui_controller.h"

namespace cs {

void Quorv1_UIController::OnFrame() {
  input = Clamp01(input + Clock::Delta() * (pressing ? sensitivity() : -gravity()));
}

// A button disabled while held would otherwise come back still pressed.
void Quorv1_UIController::OnDisable() {
  input = 0;
  pressing = false;
}

}  // namespace cs
