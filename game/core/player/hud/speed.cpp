/*
 * Shows a body's speed along its own forward axis, so reversing reads negative and sideways
 * sliding adds nothing.
 */
#include "game/core/player/hud/speed.h"

#include "engine/gui/gui.h"
#include "engine/math/format.h"
#include "engine/physics/body.h"
#include "engine/platform/platform.h"

namespace cs {

void Speed::OnFrame() { speed = Dot(thisRigidbody->Velocity(), thisRigidbody->Object().Forward()); }

void Speed::OnGui() {
  const Vec2 size = Screen::Size() / 10.f;
  Gui::Label({0, 0, size.x, size.y}, Concat("Speed : ", speed));
}

}  // namespace cs
