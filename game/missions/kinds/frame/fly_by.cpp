/*
 * Runs the intro fly-by as a small state machine on `StepIntro`. The start detaches the camera and
 * hides the controls; the per-frame call then counts time until a tap, the back key or the timeout
 * gives both back.
 */
#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "game/core/player/camera_move.h"
#include "game/missions/kinds/frame/older_mission.h"
#include "game/missions/write.h"

namespace cs {

void OlderMission::StartCameraIntro(const FlyBy& flyBy) {
  m_flyBy = flyBy;
  StepIntro = true;
  count = 0;
  const SceneObject& start = *CameraFirstPos;
  myCameraMove->DecrocheAndGo(start.Position(), flyBy.lookAt, flyBy.side * start.Right());
  if (Config::AllControl) Config::AllControl->SetActive(false);
}

bool OlderMission::RunIntro() {
  if (!StepIntro) return false;
  count += Clock::Delta();
  // Input is not looked at before the minimum, so with 2 s a tap at 1.5 s is lost; a timeout
  // shorter than the minimum waits for it too.
  if (count <= m_flyBy.minimum) return true;
  const bool asked = Input::WasPointerPressed() || (m_flyBy.backKeyEnds && Input::WasPressed(kBackKey));
  const bool timedOut = m_flyBy.timeOut > 0 && count > m_flyBy.timeOut;
  if (!asked && !timedOut) return true;

  StepIntro = false;
  myWrite->InstructionEnd();
  myCameraMove->StopDecroche(true);
  if (Config::AllControl) Config::AllControl->SetActive(true);
  // The hook comes last, so it runs with the controls already shown again.
  OnIntroEnd();
  return false;
}

}  // namespace cs
