#include "game/missions/markers/clignote.h"

#include "engine/render/mesh_renderer.h"

namespace cs {
namespace {

constexpr float kWarnSeconds = 1, kWhiteSeconds = 0.6f;

}  // namespace

void Clignote::OnFirstFrame() {
  if (isWarning) setWarning(true);
}

void Clignote::setWarning(bool iswarn) {
  isWarning = iswarn;
  CancelCalls();
  trigger = false;
  if (isWarning) {
    Warn1();
  } else {
    changeColor(kWhite);
  }
}

void Clignote::Warn1() {
  if (!isWarning) return;
  trigger = !trigger;
  changeColor(trigger ? colorWarn : kWhite);
  After(trigger ? kWarnSeconds : kWhiteSeconds, &Clignote::Warn1);
}

void Clignote::changeColor(Color color) { Get<MeshRenderer>()->OwnMaterial().SetColor(color); }

}  // namespace cs
