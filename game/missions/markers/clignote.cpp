#include "game/missions/markers/clignote.h"

#include "engine/render/mesh_renderer.h"

namespace cs {
namespace {

constexpr float kWarnSeconds = 1, kWhiteSeconds = 0.6f;

}  // namespace

void Clignote::OnFirstFrame() {
  trigger = false;
  allRenderer = Get<MeshRenderer>();
  if (isWarning) Warn1();
}

// Switched off, the pending blink finds the marker no longer warning and stops there.
void Clignote::setWarning(bool iswarn) {
  isWarning = iswarn;
  if (!isWarning) {
    changeColor(kWhite);
    return;
  }
  CancelCalls();
  Warn1();
}

void Clignote::Warn1() {
  if (!isWarning) return;
  trigger = !trigger;
  changeColor(trigger ? colorWarn : kWhite);
  After(trigger ? kWarnSeconds : kWhiteSeconds, &Clignote::Warn1);
}

void Clignote::changeColor(Color color) {
  // A kind may switch the marker before the marker's own first frame.
  if (!allRenderer) allRenderer = Get<MeshRenderer>();
  allRenderer->OwnMaterial().SetColor(color);
}

}  // namespace cs
