/*
 * Runs missions in which the helicopter carries loads by magnet to a drop zone and then lands. The
 * loads under "AllMagnet" are gathered on creation; `WreckEnd` reports each one delivered to
 * `OneMoreTrash`, which counts them in `Config::currentScore2` until the number of loads is
 * reached and the landing objective appears. `MissionOK` then fills in the stars and score. The
 * two kinds differ in their texts, beacon and slow zones.
 */
#include "game/missions/kinds/magnet_kinds.h"

#include "engine/audio/audio.h"
#include "engine/math/format.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/core/player/helicopter/player_move_copter2.h"
#include "game/missions/actors/aimant.h"
#include "game/missions/markers/clignote.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kIntroTimeOut = 12;  // seconds

bool Stopped() { return Config::Step == Config::stepFin || Config::Step == Config::stepFinFailed; }

}  // namespace

void MagnetKind::OnCreate() {
  HeliKind::OnCreate();
  allChildren.clear();
  if (const Ref<SceneObject> loads = Object().FindChild("AllMagnet")) {
    // Inactive loads are included, so they count towards the total that must be delivered.
    allChildren = loads->GetAllInChildren<CanMagnet>(Include::Inactive);
  }
  isFinnished = false;
}

void MagnetKind::StartPlay() {
  if (Config::Step == Config::stepInGameButNotReady) Config::Step = Config::stepInGame;
}

Vec3 MagnetKind::FirstLoad() const {
  // With no loads the fly-by looks at the mission object itself.
  return allChildren.empty() ? Object().Position() : allChildren.front()->Object().Position();
}

void MagnetKind::OnFrame() {
  StartPlay();
  RunIntro();
}

void MagnetKind::SecondBT() {
  if (myAimant) myAimant->DettachObj();
}

void MagnetKind::OneMoreTrash() {
  if (isFinnished) return;
  // The load is released first, so the magnet is free for the next one.
  if (myAimant) myAimant->DettachObj();
  if (audioOk) audioOk->Play();
  Config::currentScore2 += 1;
  // With three loads, the third delivery reaches 3 >= 3 and ends the carrying; the flag set there
  // makes later deliveries return early.
  if (Config::currentScore2 >= float(allChildren.size())) missionPREOK();
}

void MagnetKind::missionPREOK() {
  isFinnished = true;
  Objective("Good Job ! Land on the pad", Write::kInkGreen, true);
  if (myWarn) {
    PointAt(myWarn->Object());
    myWarn->setWarning(true);
  }
}

void WreckMain::OnCreate() {
  MagnetKind::OnCreate();
  if (const Ref<PlayerMoveCopter2> copter = Copter2()) copter->myWreckMain = this;
}

void WreckMain::OnFirstFrame() {
  // Has to come before the first slow zone, or there would be no cap to return to.
  KeepSpeed();
  // The second count is cleared too, because it holds the delivered loads.
  ResetScores(true);
  Objective("Go to the wreck", Write::kInkWhite, true);
  // Zero seconds keeps the text up until the fly-by ends it.
  Story("Help to clean the forest : Transport the wreck into the wrecking yard.", 0, 0.5f);
  if (myBeacon) myBeacon->SetActive(false);
  StartCameraIntro(HeliFlyBy(FirstLoad() + kUp * 2.f, 1, kIntroTimeOut));
}

void WreckMain::OnIntroEnd() {
  if (myBeacon) myBeacon->SetActive(true);
}

void WreckMain::EnterSlowMode(int id) {
  CapSpeed(id != 0 ? "Drop the old car on the platform." : "Grab the old car with your magnet.");
}

void WreckMain::AttachCar() {
  // Only the first grab gets past this line; later ones leave the texts and the beacon alone.
  if (!std::exchange(onceGrab, false)) return;
  Story("Great, now go to the wrecking yard.", 6, 0.3f);
  Objective("Go to the wrecking yard", Write::kInkWhite, true);
  if (myBeacon && beaconPos2) {
    myBeacon->SetPosition(beaconPos2->Position());
    PointAt(myBeacon);
  }
  if (SlowModeGrab) SlowModeGrab->SetActive(false);
  // The grab zone was just switched off, so the cap is lifted here without waiting for an exit
  // from it.
  UncapSpeed();
}

void WreckMain::missionPREOK() {
  MagnetKind::missionPREOK();
  if (myBeacon) myBeacon->SetActive(false);
}

// Writes the result and the forced pose but, unlike `Succeed`, does not announce the win itself.
void WreckMain::MissionOK() {
  Config::winNbStar = StarsFor(Config::currentScore, Passes::kAtLeast, Row().star2, Row().star3);
  Config::winScore = FormatGeneral(Config::currentScore);
  ForcePose();
}

void DockerBoat::OnCreate() {
  MagnetKind::OnCreate();
  if (const Ref<PlayerMoveCopter2> copter = Copter2()) copter->myDockerBoat = this;
}

void DockerBoat::OnFirstFrame() {
  ResetScores(true);
  Config::currentScore3 = 0;
  Objective("Go to the boat", Write::kInkWhite, true);
  Story("Help to unload the boat : Transport all the containers to the platform", 0, 0.5f);
  StartCameraIntro(HeliFlyBy(FirstLoad() + kUp * 2.f, 1, kIntroTimeOut));
}

void DockerBoat::OnFrame() {
  StartPlay();
  // At the end of the mission the repeating objective line must stop, or it would go on writing
  // over the HUD.
  if (Stopped()) {
    CancelCalls();
    return;
  }
  RunIntro();
}

void DockerBoat::EnterSlowMode(int id) {
  if (isFinnished) return;
  if (id != 0) {
    Story("Drop the container on the platform.", 6, 0.3f);
    if (slowModeDrop) slowModeDrop->SetActive(false);
  } else {
    Story("Grab the containers with your magnet.", 6, 0.3f);
    // Cancelling first keeps a second entry from stacking another repeating call.
    CancelCalls();
    Every(0, 1, &DockerBoat::writeFire);
    if (slowModeGrab) slowModeGrab->SetActive(false);
  }
}

void DockerBoat::writeFire() {
  Objective(
      "Containers Unloaded : " + FormatGeneral(Config::currentScore2) + " / " + std::to_string(allChildren.size()),
      Write::kInkWhite, true);
}

void DockerBoat::missionPREOK() {
  // Without this the repeating count would replace the landing objective set on the next line.
  CancelCalls();
  MagnetKind::missionPREOK();
}

void DockerBoat::MissionOK() {
  // A zero `currentScore3` gives three stars whatever the score. Otherwise `star2` decides between
  // 2 and 1, and `star3` is not read.
  Config::winNbStar = Config::currentScore3 == 0 ? 3 : Config::currentScore >= Row().star2 ? 2 : 1;
  Config::winScore = FormatGeneral(Config::currentScore);
}

void WreckEnd::OnFirstFrame() {
  if (const Ref<SceneObject> parent = Object().Parent()) myMission = parent->Get<MagnetKind>();
}

void WreckEnd::OnTriggerEnter(Collider& other) {
  const Ref<Body> body = other.AttachedBody();
  // A load may carry its collider on a child, so the object that owns the body is preferred.
  SceneObject& load = body ? body->Object() : other.Object();
  if (load.Layer() != Layer::Load || !load.HasTag("Aimant")) return;
  const Ref<CanMagnet> can = load.Get<CanMagnet>();
  if (!can || can->isInTrash) return;
  // Marked before the report, so a load with several colliders, or one that enters again, counts
  // once.
  can->isInTrash = true;
  if (myMission) myMission->OneMoreTrash();
}

}  // namespace cs
