/*
 * Walks a rescue through fixed steps: intro, flight to the beacon, slow approach with the ladder,
 * the climb, and the flight back. Events from outside move it on, and each handler checks Step
 * first, so one that comes early or twice is ignored. During the climb the helicopter is held and
 * the camera detached; SafeInCopter undoes both. isFinnished ends it all, by a win or by a hurt
 * passenger.
 */
#include "game/missions/kinds/rescue_heli.h"

#include "engine/math/format.h"
#include "game/core/player/camera_move.h"
#include "game/core/player/helicopter/helicopter_controller.h"
#include "game/core/player/helicopter/player_move_copter2.h"
#include "game/missions/actors/ladder.h"
#include "game/missions/actors/man_brain.h"
#include "game/missions/markers/clignote.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kIntroTimeOut = 10;  // seconds
constexpr float kClimbDrag = 5;      // holds the helicopter still while he climbs

}  // namespace

void RescueHeli::OnCreate() {
  HeliKind::OnCreate();
  if (const Ref<PlayerMoveCopter2> copter = Copter2()) copter->myRescueHeli = this;
}

void RescueHeli::OnFirstFrame() {
  ResetScores(true);
  KeepSpeed();
  SecondButtonPicture(false);
  if (Star2) Star2->SetActive(false);
  if (CheckLadder) CheckLadder->SetActive(false);
  if (Row().opt1 == 1) {
    manwoman = "woman";
    herhim = "her";
  }
  isFinnished = false;
  count = 0;
  Step = stepIntro;
  const SceneObject& man = myMan->Object();
  // Aims two units above the passenger's origin, along their own up axis.
  StartCameraIntro(HeliFlyBy(man.Position() + man.Up() * 2.f, 1, kIntroTimeOut));
  Story("A " + manwoman + " need help. Go with your copter to help " + herhim, 0, 1);
}

void RescueHeli::OnFrame() {
  if (isFinnished) return;
  // RunIntro turning false is the sign that the fly-by is over; EndIntro then changes Step, so
  // this can't run twice.
  if (Step == stepIntro && !RunIntro()) EndIntro();
  if (Step != stepManClimbLadder) return;
  myHeli->SetForceReset();
  // The climb starts only when the ladder is fully ready, and once guards against sending the
  // passenger again on each later frame.
  if (myLadder->isLadderReady && once) {
    once = false;
    myMan->GoLadder();
  }
}

void RescueHeli::EndIntro() {
  Step = stepGoBeacon;
  count = 0;
  if (Beacon && Beacon1pos) Beacon->SetPosition(Beacon1pos->Position());
  Objective("Go help the " + manwoman, Write::kInkWhite, true);
}

void RescueHeli::EnterSlowMode(int /*id*/) {
  // Entering the zone again, or on the way back, must not slow the helicopter or bring the ladder
  // marker back.
  if (isFinnished || Step != stepGoBeacon) return;
  Step = stepSlowMode;
  SetCap(kSlowSpeed);
  Story("Great, now drop the ladder, and go to the checkpoint", 7, 0.3f);
  if (Beacon) Beacon->SetActive(false);
  if (CheckLadder) CheckLadder->SetActive(true);
}

void RescueHeli::SecondBT() {
  // SecondBTOn means the ladder is out. The picture gets the state from before the press, then the
  // ladder moves and the flag flips.
  SecondButtonPicture(SecondBTOn);
  if (SecondBTOn) {
    myLadder->RetractRope();
  } else {
    myLadder->ExtandRope();
  }
  SecondBTOn = !SecondBTOn;
}

void RescueHeli::EnterLadderCheck() {
  if (isFinnished || Step != stepSlowMode) return;
  Step = stepManClimbLadder;
  // Extended here whatever the button's state, since the climb needs the ladder out even if the
  // player hasn't dropped it.
  myLadder->ExtandRope();
  ShowControls(false);
  Config::showGUI = false;
  once = true;
  SceneObject& heli = myHeli->Object();
  // Must come before the look point, which is worked out from the helicopter's new position: 4
  // units below it and 8 ahead.
  heli.SetPose({CheckLadder->Position(), CheckLadder->Rotation()});
  const Vec3 look = heli.Position() - 4.f * heli.Up() + 8.f * heli.Forward();
  myCameraMove->DecrocheAndGo(CameraClimbLadder->Position(), look, {});
  myHeli->ForceDrag = kClimbDrag;
  CheckLadder->SetActive(false);
}

void RescueHeli::SafeInCopter() {
  if (isFinnished || Step != stepManClimbLadder) return;
  Step = stepGoBack;
  ShowControls(true);
  myLadder->RetractRope();
  // The ladder was pulled in without the button, so the flag is set to match and the next press
  // extends it.
  SecondBTOn = false;
  myCameraMove->StopDecroche(true);
  myHeli->ForceDrag = 0;
  if (myWarn) myWarn->setWarning(true);
  if (Beacon && Beacon2pos) {
    Beacon->SetPosition(Beacon2pos->Position());
    Beacon->SetActive(true);
  }
  Story("Go back to the base", 5, 1);
  Objective("Go back to the base", Write::kInkWhite, true);
  // Lifts the cap that EnterSlowMode set.
  SetCap(initSpeedHeli);
  Config::showGUI = true;
  if (Beacon2bpos) {
    SceneObject& heli = myHeli->Object();
    // Taking the helicopter's own height keeps the turn level: from height 50 towards a base at
    // height 2, it looks at a point at height 50 and doesn't pitch down.
    const Vec3 target{Beacon2bpos->Position().x, heli.Position().y, Beacon2bpos->Position().z};
    heli.LookAt(target);
  }
  if (Star2) Star2->SetActive(true);
}

void RescueHeli::DeathMan() {
  if (isFinnished) return;
  // Set before Fail, so a second report of harm does nothing.
  isFinnished = true;
  Fail("You have hurt the " + manwoman);
}

void RescueHeli::MissionOK() {
  // From here OnFrame and DeathMan do nothing, so harm to the passenger after landing can't turn
  // the win into a loss.
  isFinnished = true;
  myMan->OutCopter();
  Config::winNbStar = StarsFor(Config::currentScore, Passes::kAtLeast, Row().star2, Row().star3);
  Config::winScore = FormatGeneral(Config::currentScore);
}

}  // namespace cs
