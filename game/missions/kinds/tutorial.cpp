/*
 * Steps the player through the helicopter's controls, one lesson at a time. OnFrame hands each
 * frame to RunLesson, which picks the lesson by Step; after the opening texts, control lessons
 * alternate with short pauses of praise. Lessons share the timer count0 and the flags once and
 * checkControlOK, so every change of lesson goes through MoveTo, which resets them. The end
 * switches the component off and may place the helicopter for the course.
 */
#include "game/missions/kinds/tutorial.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "engine/storage/settings_store.h"
#include "game/core/config.h"
#include "game/core/player/camera_move.h"
#include "game/core/player/helicopter/helicopter_controller.h"
#include "game/core/player/helicopter/player_move_copter2.h"
#include "game/core/player/hud/manage_gui.h"
#include "game/missions/kinds/check_main.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kTextDelay = 0.3f, kOkDelay = 0.15f;  // seconds between letters
// Being a squared length, this stands for a turn of 0.00001 degrees.
constexpr float kStill = 1e-10f;                      // squared degrees: the view was not turned

bool Used(float value) { return !Approximately(value, 0); }

}  // namespace

void Tutorial::OnFirstFrame() {
  myCheck = Get<CheckMain>();
  // The drift track's tutorial starts again.
  SettingsStore::SetInt("tutorial", 0);
  SettingsStore::Save();
  msg1 = "Hello new pilot, welcome to " + Config::GameName + "!";
  myHeli = FindOn<HelicopterController>("Player");
  myGui = FindOn<ManageGUI>("GuiControl");
  myWrite = FindOn<Write>("Main Camera");
  myCam = FindOn<CameraMove>("Main Camera");
  count0 = 0;
  once = true;
  checkControlOK = false;
}

void Tutorial::MoveTo(int lesson) {
  ResetVariable();
  Step = lesson;
}

void Tutorial::ResetVariable() {
  count0 = 0;
  once = true;
  checkControlOK = false;
}

void Tutorial::Show(const std::string& text, float delay) {
  // Lessons call this on every frame; clearing the flag on the first call sends the text once,
  // until MoveTo sets it again.
  if (!std::exchange(once, false)) return;
  myWrite->InstructionMsg(text, 0, delay);
}

void Tutorial::ControlLesson(const std::string& text, bool used) {
  Show(text, kTextDelay);
  // Use is remembered, so a short touch early in the lesson still counts when the wait is over.
  if (used) checkControlOK = true;
  // With a WAITCONTROL of 6, a player who used the control moves on after 6 seconds, and one who
  // never did after 12.
  if ((count0 > WAITCONTROL && checkControlOK) || count0 > 2 * WAITCONTROL) {
    if (const Ref<AudioSource> sound = Get<AudioSource>()) sound->Play();
    MoveTo(Step + 1);
  }
}

void Tutorial::PauseLesson(float seconds) {
  Show(msgOK, kOkDelay);
  if (count0 > seconds) MoveTo(Step + 1);
}

void Tutorial::OnFrame() {
  if (!isActive) return;
  const bool tapped = Input::WasPointerPressed();
  // A tap skips only the two opening texts. From lesson 2 on, touches are how the controls are
  // used.
  if (tapped && Step < 2) MoveTo(Step + 1);
  RunLesson();
}

void Tutorial::RunLesson() {
  count0 += Clock::Delta();
  switch (Step) {
    case 0:
      if (count0 > kFirstText) Show(msg1, kTextDelay);
      if (count0 > kSlowLesson) MoveTo(1);
      break;
    case 1:
      Show(msg2, kTextDelay);
      if (count0 > kSlowLesson) MoveTo(2);
      break;
    case 2:
      ControlLesson(msg22, myCam && LengthSquared(myCam->rotateView) >= kStill);
      break;
    case 4:
      // Strafing is cleared on every frame of the altitude lesson, as it is taught later, in
      // lesson 6. Lesson 8 does the same with forward flight.
      myHeli->forceStrafe = 0;
      ControlLesson(msg3, Used(myHeli->forceAltitude));
      break;
    case 6:
      ControlLesson(msg4, Used(myHeli->forceStrafe));
      break;
    case 8:
      myHeli->forceForward = 0;
      ControlLesson(msg5, Used(myHeli->forceRight));
      break;
    case 10:
      ControlLesson(msg6, Used(myHeli->forceForward));
      break;
    case 11:
      Show(msg7, kOkDelay);
      if (count0 > WAITCONTROL) {
        // Step 12 has no case of its own, so nothing more is shown.
        MoveTo(12);
        EndTutorial();
      }
      break;
    case 3:
    case 5:
    case 7:
    case 9:
      PauseLesson(WAITOK);
      break;
    default:
      break;
  }
}

void Tutorial::EndTutorial() {
  myWrite->InstructionEnd();
  isActive = false;
  // A player who has already passed the first checkpoint is not pulled back to the waiting place.
  if (myCheck && !myCheck->passFirstCheck) ForcePosition();
}

void Tutorial::ForcePosition() {
  if (myCam) myCam->StopDecroche(true);
  if (!ForceHeliPos) return;
  if (const Ref<PlayerMoveCopter2> pilot = FindOn<PlayerMoveCopter2>("Player")) {
    pilot->Place({ForceHeliPos->Position(), ForceHeliPos->Rotation()});
  }
}

}  // namespace cs
