/*
 * Judges a landing on a pad that rides on a moving truck or boat. Each frame the pad is put back
 * on its vehicle, then the arrival, the heading and the time are checked. The pad's trigger slows
 * the helicopter and arms the engine stop, and contact with the helicopter on the ground wins.
 * Both outcomes set isFinnished, which keeps the other from following.
 */
#include "game/missions/kinds/truck_main.h"

#include "engine/audio/audio.h"
#include "engine/math/format.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/helpers/utils.h"
#include "game/core/layers.h"
#include "game/core/player/helicopter/helicopter_controller.h"
#include "game/missions/actors/ai_main.h"
#include "game/missions/actors/boat_move.h"
#include "game/missions/manage_mission.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kIntroTimeOut = 12;  // seconds
constexpr float kApproachSound = 2;  // seconds after the start
constexpr float kWinDelay = 2;       // seconds after the touch-down

bool IsPlayer(const SceneObject& object) { return object.Layer() == Layer::Player; }

}  // namespace

void TruckMain::OnCreate() {
  HeliKind::OnCreate();
  isFinnished = false;
}

void TruckMain::OnFirstFrame() {
  mytime = 0;
  KeepSpeed();
  ResetScores(true);
  Objective(isBoat ? "Land on the boat" : "Land on the truck", Write::kInkWhite, true);
  // The arrow leads to the plate, which rides on the vehicle.
  PointAt(Object());
  Story(isBoat ? "Intercept the boat, and land on it. Landing backwards will give you 3 stars !"
               : "Intercept the truck, and land on it. Landing backwards will give you 3 stars !",
        0, 0.5f);
  const SceneObject& pad = Object();
  StartCameraIntro(HeliFlyBy(pad.Position() - pad.Up() * 2.f, -1, kIntroTimeOut));
  After(kApproachSound, &TruckMain::PlayApproach);
}

void TruckMain::PlayApproach() { PlayOwnSound(); }

bool TruckMain::VehicleArrived() const {
  if (isBoat) return myBoat && myBoat->isFinnish;
  return myCar && myCar->isFinnish;
}

float TruckMain::VehicleHeading() const {
  if (isBoat && myBoat) return myBoat->Object().EulerAngles().y;
  if (myCar) return myCar->Object().EulerAngles().y;
  return Object().EulerAngles().y;
}

void TruckMain::OnFrame() {
  // This comes before the isFinnished test so that the pad goes on riding with the vehicle after
  // the result, with the helicopter standing on it.
  if (myTruckPad) {
    // A kinematic body is moved through the physics engine, so that contacts see it travel;
    // setting the object's position directly would make it jump.
    if (const Ref<Body> body = Get<Body>(); body && body->kinematic) {
      body->MovePosition(myTruckPad->Position());
      body->MoveRotation(myTruckPad->Rotation());
    } else {
      Object().SetPosition(myTruckPad->Position());
      Object().SetRotation(myTruckPad->Rotation());
    }
  }
  if (isFinnished) return;
  RunIntro();
  if (VehicleArrived()) {
    missionFAILED();
    return;
  }
  // Repeat wraps the difference into one turn: a vehicle at 10 degrees and a helicopter at 350
  // give 20, not -340. Headings of 90 and 270 give 180, which is above the limit and counts as
  // backwards.
  const float away = Utils::Angle180(Repeat(VehicleHeading() - myHeli->Object().EulerAngles().y, 360));
  Config::currentScore2 = std::abs(away) > kBackwardsAngle ? 1 : 0;
  if (InGame()) {
    mytime += Clock::Delta();
    Config::winScore = FormatFixed(mytime, 1);
  }
}

void TruckMain::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other.Object())) return;
  ++nbCol;
  EnterSlowMode(0);
}

void TruckMain::OnTriggerExit(Collider& other) {
  if (!IsPlayer(other.Object())) return;
  // The helicopter may have several colliders in the trigger, so slow mode ends only when the last
  // one leaves. The reset below keeps an unmatched exit from driving the count negative.
  if (--nbCol > 0) return;
  ExitSlowMode();
  nbCol = 0;
}

void TruckMain::EnterSlowMode(int /*id*/) {
  // EnterSlowMode runs for each collider that enters; this test lets the speed cap and the message
  // through once.
  if (isFinnished || SlowMode) return;
  SlowMode = true;
  SetCap(kSlowSpeed);
  myHeli->ChangeBackwardMaxspeed();
  myHeli->ForceStopEngine = true;
  Story("Slow down, you are close.", 5, 0.3f);
}

void TruckMain::ExitSlowMode() { UncapSpeed(); }

void TruckMain::OnCollisionStay(const Collision& collision) {
  // Contact can begin before IsOnGround turns true. Testing for as long as contact lasts still
  // catches that landing.
  if (isFinnished || !IsPlayer(collision.OtherObject()) || !myHeli->IsOnGround) return;
  missionOK();
}

void TruckMain::missionOK() {
  isFinnished = true;
  myHeli->SetForceReset();
  // The landing is the result: whatever the helicopter meets before the win shows cannot turn it into a crash.
  myHeli->CanCrash = false;
  ShowControls(false);
  if (isBoat && myBoat) myBoat->ForceFinnish();
  if (!isBoat && myCar) myCar->ForceFinnish();
  // Rounds to tenths before the stars are worked out, so limit and shown score agree: 42.37
  // becomes 424 tenths, then 42.4.
  const float t = float(RoundToInt(mytime * 10)) / 10;
  // A backwards landing earns three stars whatever the time. Otherwise a time up to star2 earns
  // two, and a slower one earns one.
  Config::winNbStar = Config::currentScore2 == 1 ? 3 : t <= Row().star2 ? 2 : 1;
  Config::winScore = FormatGeneral(t);
  if (ForcePositionCopter) {
    Config::ForcePositionCopter = ForcePositionCopter->Position();
    Config::ForceRotationCopter = ForcePositionCopter->Rotation();
  }
  After(kWinDelay, &TruckMain::fin);
}

void TruckMain::fin() { manageMission->WinMission(); }

void TruckMain::missionFAILED() {
  isFinnished = true;
  Fail("You take too many time");
}

}  // namespace cs
