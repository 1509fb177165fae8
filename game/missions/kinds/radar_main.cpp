/*
 * Plays a short opening, then lets the player arrest a fleeing car by staying in contact with it.
 * Timed calls flash the speed camera, release the view and switch the light bar on, while OnFrame
 * holds the car back. After that RadarCollide reports contact to the mission, which adds up the
 * time until the gauge reaches 100. The speed camera also works by itself on the player's car when
 * it passes fast.
 */
#include "game/missions/kinds/radar_main.h"

#include "engine/audio/audio.h"
#include "engine/math/format.h"
#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "engine/scene/clock.h"
#include "game/core/helpers/utils.h"
#include "game/core/layers.h"
#include "game/core/player/camera_move.h"
#include "game/core/player/car_physics.h"
#include "game/core/player/extras/gyro_manage.h"
#include "game/core/player/input/player_move.h"
#include "game/core/player/my_player_manager.h"
#include "game/missions/actors/ai_main.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kOpening = 2.4f;       // seconds without control
constexpr Vec3 kTurnedView{0, 80, 0};  // degrees, towards the camera
constexpr float kFlashRise = 10, kFlashTop = 1.5f;

}  // namespace

void RadarMain::OnCreate() {
  OlderMission::OnCreate();
  StepIntro = false;
  if (Config::MyPlayer) {
    playerMove = Config::MyPlayer->playerMove;
    myGyro = Config::MyPlayer->Get<GyroManage>();
  }
  // Read before ActiveGyro changes it, so OnDisable can tell what to put back.
  gyroWasOn = myGyro && myGyro->isActive;
  timeArrest = 0;
  waitBeforeStart = kOpening;
  isFinnished = false;
}

void RadarMain::OnFirstFrame() {
  Config::winScore = "0";
  Config::currentScore = Config::currentScore2 = 0;
  Objective("Chase and collide the car\nto arrest it", Write::kInkWhite, true);
  if (myAICar) PointAt(myAICar->Object());
  // With waitCoef 1 the flash comes at 2 s, the view's return at 2.5 s and the light bar at 3 s.
  // The return must come after waitBeforeStart has run out, because OnFrame clears the same camera
  // flag until then.
  After(2 * waitCoef, &RadarMain::FlashRadar);
  After(2 * waitCoef + 0.5f, &RadarMain::RetourCam);
  After(2 * waitCoef + 1, &RadarMain::ActiveGyro);
  if (myCameraMove) myCameraMove->setRotate(kTurnedView);
}

void RadarMain::OnFrame() {
  if (waitBeforeStart < 0) return;
  waitBeforeStart -= Clock::Delta();
  // Repeated in each frame of the opening, so input can't build up any movement.
  if (playerMove) playerMove->Reset(false);
  if (myCameraMove) myCameraMove->isRetourAngleNormal = false;
}

// Ended in the opening, the view swings back all the same; won, lost or aborted, the light bar goes back as it was.
void RadarMain::OnDisable() {
  if (myCameraMove) myCameraMove->isRetourAngleNormal = true;
  if (myGyro && myGyro->isActive != gyroWasOn) myGyro->SetForceGyro(gyroWasOn);
}

void RadarMain::FlashRadar() {
  if (myRadar) myRadar->activeFlash();
}

void RadarMain::RetourCam() {
  if (myCameraMove) myCameraMove->isRetourAngleNormal = true;
}

void RadarMain::ActiveGyro() {
  if (myGyro) myGyro->SetForceGyro(true);
}

void RadarMain::currentlyCollide() {
  if (isFinnished) return;
  // Contact adds up over separate touches and isn't lost between them. With TimeToArrest 5, 2.51 s
  // gives 50.2, shown as 51.
  timeArrest += Clock::Delta();
  Config::currentScore2 = std::ceil(timeArrest / TimeToArrest * 100);
  if (Config::currentScore2 >= 100) MissionOK();
}

void RadarMain::MissionOK() {
  isFinnished = true;
  if (myAICar) myAICar->ForceFinnish();
  // The stars come from currentScore, not from the gauge, which is at least 100 by now.
  Succeed(StarsFor(Config::currentScore, Passes::kAtLeast, Row().star2, Row().star3),
          FormatGeneral(Config::currentScore));
}

void RadarMain::MissionFailed() {
  if (isFinnished) return;
  isFinnished = true;
  Fail("Criminal got away!");
}

// Far enough in the past that the rest between flashes can't hold back the first one.
void RadarFlash::OnFirstFrame() { lastTimeFlash = -1000; }

void RadarFlash::OnFrame() {
  if (enableFlash) {
    // Rises by 10 a second to just past 1.5, then falls back below 0, about 0.3 s in all. Clamping
    // holds full brightness while the value is above 1, and makes the last step exactly 0, so the
    // light ends dark.
    timeFlash += Clock::Delta() * kFlashRise * float(sensFlash);
    if (timeFlash > kFlashTop) sensFlash = -1;
    if (timeFlash < 0) enableFlash = false;
    if (white) white->brightness = Clamp01(timeFlash) * maxBright;
  }
  const Ref<CarPhysics> car = Config::MyPlayer ? Config::MyPlayer->carPhysics : nullptr;
  // The rest limits only flashes set off by speed; a direct call to activeFlash goes through, and
  // starts a new rest as well.
  if (!car || Clock::Now() - lastTimeFlash < kRest || Config::refreshObjectQuality) return;
  if (car->Speed > kFlashSpeed && Utils::DistanceFast(car->Object().Position(), Object().Position()) < kRange) {
    activeFlash();
  }
}

void RadarFlash::activeFlash() {
  lastTimeFlash = Clock::Now();
  enableFlash = true;
  timeFlash = 0;
  sensFlash = 1;
  if (const Ref<AudioSource> sound = Get<AudioSource>()) sound->Play();
}

void RadarCollide::OnCollisionStay(const Collision& collision) {
  // Contact counts before play proper too, as long as the mission is in one of these two steps.
  const bool playing = Config::Step == Config::stepInGame || Config::Step == Config::stepInGameButNotReady;
  if (myMission && playing && collision.OtherObject().Layer() == Layer::Player) myMission->currentlyCollide();
}

}  // namespace cs
