/*
 * Scores road obstacles blown apart by the helicopter's rockets. DemolitionHeli runs the intro and
 * launches rockets from SecondBT; a DemolitionHeliOne hit by one reports through touchObject and
 * throws its parts. Those parts are collected in OnCreate, held still from the first frame and
 * released by the blast, so the order matters. MissionOK stores stars and score, leaving the win
 * to the end zone.
 */
#include "game/missions/kinds/demolition_heli.h"

#include "engine/audio/audio.h"
#include "engine/math/format.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/helpers/utils.h"
#include "game/core/layers.h"
#include "game/core/player/helicopter/player_move_copter2.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kIntroTimeOut = 12;  // seconds
constexpr float kOkDelay = 1;        // seconds
constexpr Vec3 kBlast{10, 20, 40};   // m/s sideways, up and along, in each part's axes
constexpr float kBlastSpin = 10;     // rad/s

}  // namespace

void DemolitionHeli::OnCreate() {
  HeliKind::OnCreate();
  isFinnished = false;
  if (const Ref<PlayerMoveCopter2> copter = Copter2()) copter->myDemolitionMain = this;
}

void DemolitionHeli::OnFirstFrame() {
  ResetScores(true);
  Objective("Remove all the objects\non the road !", Write::kInkWhite, true);
  Story("The road to the church cannot be used. Use rockets to clear the road !", 0, 0.5f);
  if (myBeacon) myBeacon->SetActive(false);
  const Vec3 end = CameraFirstPosEnd ? CameraFirstPosEnd->Position() : Object().Position();
  StartCameraIntro(HeliFlyBy(end + kUp * 2.f, 1, kIntroTimeOut));
}

void DemolitionHeli::OnIntroEnd() {
  if (myBeacon) myBeacon->SetActive(true);
}

void DemolitionHeli::SecondBT() {
  if (myRockets) myRockets->Launch();
}

void DemolitionHeli::touchObject() {
  if (audioOk) After(kOkDelay, [sound = audioOk] { sound->Play(); });
  Config::currentScore += 1;
}

void DemolitionHeli::MissionOK() {
  isFinnished = true;
  Config::winNbStar = StarsFor(Config::currentScore, Passes::kAtLeast, Row().star2, Row().star3);
  Config::winScore = ToText(Config::currentScore);
}

void DemolitionHeliOne::OnCreate() {
  AllChildren.clear();
  for (const Ref<Body>& body : Object().GetAllInChildren<Body>()) {
    // The obstacle's own body is skipped, so the blast pushes the loose parts and not the parent.
    if (&body->Object() != &Object()) AllChildren.push_back(body);
  }
}

void DemolitionHeliOne::OnFirstFrame() {
  if (Config::CurrentMissionType() == Config::typeDemolitionCount) {
    if (const Ref<SceneObject> parent = Object().Parent()) {
      // The mission has to sit exactly two levels above the obstacle. Otherwise, or in another
      // mission type, myDemoCount stays empty and the obstacle still breaks without being counted.
      if (const Ref<SceneObject> grandParent = parent->Parent()) myDemoCount = grandParent->Get<DemolitionHeli>();
    }
  }
  isDead = false;
  for (const Ref<Body>& body : AllChildren) body->kinematic = true;
}

void DemolitionHeliOne::OnTriggerEnter(Collider& other) {
  // An object on the player layer needs the Rocket tag as well, so touching the obstacle with an
  // untagged part of the helicopter does nothing.
  if (isDead || other.Object().Layer() != Layer::Player || !other.Object().HasTag("Rocket")) return;
  isDead = true;
  if (myDemoCount) myDemoCount->touchObject();
  AddForceExplosion();
}

void DemolitionHeliOne::AddForceExplosion() {
  for (const Ref<Body>& body : AllChildren) {
    // A kinematic body ignores forces, so it has to be released before the push.
    body->kinematic = false;
    const float side = float(Utils::nbRandomSens());
    body->AddRelativeForce({kBlast.x * float(Utils::nbRandomSens3()), kBlast.y, kBlast.z * side},
                           ForceMode::VelocityChange);
    body->AddRelativeTorque({kBlastSpin * side, kBlastSpin * float(Utils::nbRandomSens()), 0},
                            ForceMode::VelocityChange);
  }
}

}  // namespace cs
