/*
 * Blows a storm over helicopter missions. Storm holds the state of the current gust, and its two
 * owners, a full mission and a bare component, drive it alike: timed calls switch between Gust and
 * Calm, and every physics step Push applies whatever is set. Begin swaps the scene's sky and fog
 * for the storm's and End, called on destruction, puts them back. The mission adds the landing by
 * the cylinders and the change of target to the pad.
 */
#include "game/missions/kinds/tempest.h"

#include "engine/audio/audio.h"
#include "engine/math/format.h"
#include "engine/physics/body.h"
#include "engine/scene/find.h"
#include "game/core/helpers/utils.h"
#include "game/core/player/helicopter/helicopter_controller.h"
#include "game/missions/kinds/rescue_heli.h"
#include "game/missions/markers/clignote.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kIntroTimeOut = 12;                                      // seconds
constexpr float kStormDelay = 3.5f;                                      // after the fly-by
constexpr float kPreWinDelay = 3;                                        // after landing by the cylinders
constexpr float kGustSide = 4500, kGustUp = 4400, kSimpleGustUp = 4200;  // newtons
constexpr float kRollStep = 0.02f;                                       // a physics step

}  // namespace

void Storm::Begin() {
  Environment& air = Environment::Current();
  // The scene's own values must be saved before they are overwritten. Begin should run once for
  // each End, since a second call would save the storm's sky as the scene's.
  skyOrigin = air.sky;
  fogOrigin = air.fog;
  air.sky = skyTempest;
  air.fog = true;
  m_begun = true;
}

void Storm::End(HelicopterController* heli) {
  // Clearing m_begun while testing it makes the restore happen once, and an End without a Begin
  // leaves the sky and fog alone.
  if (std::exchange(m_begun, false)) {
    Environment& air = Environment::Current();
    air.sky = skyOrigin;
    air.fog = fogOrigin;
  }
  if (heli) heli->tempestRight = 0;
}

void Storm::Gust() {
  isForceForceUP = Utils::nbRandomSens();
  const int side = Utils::nbRandomSens();
  isForceForce = side;
  // The roll takes the same sign as the sideways push, so both act to one side; with the default
  // rollforce it is 0.33 either way.
  isForceRoll = rollforce * float(side);
}

void Storm::Calm() {
  isForceForceUP = isForceForce = 0;
  isForceRoll = 0;
}

void Storm::Push(HelicopterController& heli, float upForce) const {
  if (heli.IsOnGround) return;
  if (isForceForce != 0 && heli.HelicopterRigid) {
    heli.HelicopterRigid->AddRelativeForce({kGustSide * float(isForceForce), upForce * float(isForceForceUP), 0});
  }
  // The roll eases towards its target instead of jumping: from 0 to 0.33 takes 17 steps of 0.02.
  // After Calm the target is 0, so it eases back the same way.
  heli.tempestRight = MoveTowards(heli.tempestRight, isForceRoll, kRollStep);
}

void TempestMain::OnCreate() {
  HeliKind::OnCreate();
  isFinnished = false;
  storm.Begin();
}

void TempestMain::OnFirstFrame() {
  if (Star2) Star2->SetActive(false);
  ResetScores(true);
  Objective("Go to the top of the mountain", Write::kInkWhite, true);
  Story("Get back the oxygen cylinders that are on the top of the mountain.", 0, 0.5f);
  if (myBeacon) myBeacon->SetActive(false);
  StartCameraIntro(HeliFlyBy(Colis->Position() + kUp * 2.f, 1, kIntroTimeOut));
}

void TempestMain::OnIntroEnd() {
  if (myBeacon) myBeacon->SetActive(true);
  if (Star2) Star2->SetActive(true);
  // The first gust waits for the end of the intro; from then on ForceForce and StopForce keep
  // scheduling each other.
  After(kStormDelay, &TempestMain::ForceForce);
}

void TempestMain::OnFrame() {
  if (isFinnished) return;
  RunIntro();
  // Touching the ground counts only inside the slow zone. isFinnished is set at once, so the
  // delayed call is queued a single time.
  if (SlowMode && myHeli && myHeli->IsOnGround) {
    isFinnished = true;
    After(kPreWinDelay, &TempestMain::missionPREOK);
  }
}

void TempestMain::OnPhysicsStep() {
  if (myHeli) storm.Push(*myHeli, kGustUp);
}

void TempestMain::OnDestroy() { storm.End(myHeli.Pointer()); }

void TempestMain::EnterSlowMode(int /*id*/) {
  if (isFinnished || SlowMode) return;
  SlowMode = true;
  Objective("Land next to the oxygen cylinders", Write::kInkWhite, true);
  Story("Land next to the oxygen cylinders", 6, 0.3f);
  if (myHeli) myHeli->ForceStopEngine = true;
}

void TempestMain::ExitSlowMode() {
  // After the landing the flag is left as it is, so taking off with the cylinders does not reopen
  // this part.
  if (!isFinnished && SlowMode) SlowMode = false;
}

void TempestMain::missionPREOK() {
  if (Colis) Colis->SetActive(false);
  if (audioOk) audioOk->Play();
  Objective("Land on the pad", Write::kInkGreen, true);
  Story("Good, you have the oxygen cylinders ! Now land on the pad.", 7, 0.3f);
  if (myBeacon && beaconPos2) myBeacon->SetPosition(beaconPos2->Position());
  if (myWarn) myWarn->setWarning(true);
}

void TempestMain::ForceForce() {
  storm.Gust();
  After(2.5f + float(Utils::nbRandom(2)), &TempestMain::StopForce);
}

void TempestMain::StopForce() {
  storm.Calm();
  After(0.7f + float(Utils::nbRandom(2)), &TempestMain::ForceForce);
}

void TempestMain::MissionOK() {
  // Gusts and lulls re-arm each other without end, so the pending call has to be cancelled to
  // break the chain.
  CancelCalls();
  // The score is better when higher, so the star limits are lower bounds here.
  Config::winNbStar = StarsFor(Config::currentScore, Passes::kAtLeast, Row().star2, Row().star3);
  Config::winScore = FormatGeneral(Config::currentScore);
}

void TempestSimple::OnCreate() {
  myHeli = FindOn<HelicopterController>("Player");
  storm.Begin();
  After(kStormDelay, &TempestSimple::ForceForce);
}

void TempestSimple::OnPhysicsStep() {
  // The wind is held off while the person climbs the ladder, though the gust timer runs on.
  // Without a mission set, it blows all the time.
  if (!myHeli || (myMission && myMission->Step == RescueHeli::stepManClimbLadder)) return;
  storm.Push(*myHeli, kSimpleGustUp);
}

void TempestSimple::OnDestroy() { storm.End(myHeli.Pointer()); }

void TempestSimple::ForceForce() {
  storm.Gust();
  After(2.5f + float(Utils::nbRandom(2)), &TempestSimple::StopForce);
}

void TempestSimple::StopForce() {
  storm.Calm();
  After(1 + float(Utils::nbRandom(2)), &TempestSimple::ForceForce);
}

}  // namespace cs
