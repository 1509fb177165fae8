/*
 * Builds a rope ladder from hinged segments that a winch pays out or takes in. The rope calls
 * mostly just set a target speed; the physics step eases ladderSpeed towards it, sums it into
 * ladderOneLength, and adds or removes a segment when that length passes one end of its range. The
 * top segment, last in allLadder, is held at Target while the others hang below it. LadderCheck
 * tells the parent's RescueHeli when the helicopter arrives.
 */
#include "game/missions/actors/ladder.h"

#include "engine/audio/audio.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/scene/find.h"
#include "game/core/layers.h"
#include "game/missions/kinds/rescue_heli.h"

namespace cs {
namespace {

constexpr float kWinchVolume = 0.7f;

bool IsStill(float speed) { return Approximately(speed, 0); }

}  // namespace

void Ladder::OnFirstFrame() {
  if (!Target) Target = FindObject("PlayerLadder");
  allLadder.clear();
  SceneObject& first = Instantiate(LadderRigged, Target->Position(), Target->Rotation());
  first.SetParent(Object());
  ladderRoot = first;
  allLadder.push_back(ladderRoot);
  isLadderReady = false;
  for (const Ref<AudioSource>& audio : {treuilDebut, treuilFin}) {
    if (audio) audio->volume = kWinchVolume;
  }
}

void Ladder::ExtandRope() {
  isLadderReady = false;
  if (Segments() < MaxLadders - 1) {
    SetTargetSpeed(MaxSpeed);
  } else {
    isLadderReady = true;
  }
}

void Ladder::RetractRope() {
  isLadderReady = false;
  if (Segments() > 1) {
    SetTargetSpeed(-MaxSpeed);
  } else {
    isLadderReady = true;
  }
}

void Ladder::StopRope() {
  isLadderReady = false;
  SetTargetSpeed(0);
}

void Ladder::SetTargetSpeed(float speed) {
  // The physics step asks for zero again and again while the winch runs down; without this test
  // the stopping sound would restart each time.
  if (speed == m_targetSpeed) return;
  const bool wasRunning = m_targetSpeed != 0;
  m_targetSpeed = speed;
  if (speed == 0) {
    if (treuilDebut) treuilDebut->Stop();
    if (wasRunning && treuilFin) {
      treuilFin->loop = false;
      treuilFin->Play();
    }
  } else if (treuilDebut) {
    treuilDebut->loop = true;
    treuilDebut->Play();
  }
}

void Ladder::OnPhysicsStep() {
  if (!Target || !ladderRoot) return;
  PlaceRoot();
  ladderSpeed = Lerp(ladderSpeed, m_targetSpeed, Clamp01(AccSpeed * Clock::Delta()));
  if (IsStill(ladderSpeed)) return;

  const bool extending = ladderSpeed > 0;
  // With MaxLadders at 10 the winch is told to stop at nine segments, because the easing speed
  // still pays out rope for a while.
  if (extending && MaxLadders == Segments() + 1) {
    SetTargetSpeed(0);
    isLadderReady = true;
  }
  if ((extending && Segments() < MaxLadders) || (!extending && Segments() >= 2)) {
    // The speed is already in metres a step, so no time factor belongs here: 0.01 a step pays out
    // a 0.45 m segment in about 45 steps.
    ladderOneLength += ladderSpeed;
    if (ladderOneLength > HeightLadder) {
      ladderOneLength = 0;
      AddSegment();
    } else if (ladderOneLength < 0) {
      // The segment that now becomes the top already hangs a full length below the anchor, so its
      // count starts at the full height and runs down.
      ladderOneLength = HeightLadder;
      RemoveSegment();
    }
  } else if (!extending) {
    // The last segment is wound in but kept, so ladderRoot stays valid.
    ladderOneLength += ladderSpeed;
    if (ladderOneLength < 0) {
      Halt();
      ladderOneLength = 0;
    }
  } else {
    Halt();
  }
  // The top segment or its length may have changed above, so it is placed again.
  PlaceRoot();
}

void Ladder::PlaceRoot() {
  const Vec3 position = Target->Position() - Target->Up() * ladderOneLength;
  if (const Ref<Body> body = ladderRoot->Get<Body>()) {
    body->MovePosition(position);
    body->MoveRotation(Target->Rotation());
  } else {
    ladderRoot->SetPose({position, Target->Rotation()});
  }
}

void Ladder::AddSegment() {
  SceneObject& segment = Instantiate(LadderRigged, Target->Position(), Target->Rotation());
  segment.SetParent(Object());
  // ladderRoot is still the old top here, and Segments() does not yet count the new one: one
  // segment gives kForward, two give kRight.
  if (const Ref<HingeJoint> hinge = ladderRoot->Get<HingeJoint>()) {
    // Crossed hinges let the ladder swing both ways, as a rope ladder does, so that it trails behind a turn.
    hinge->axis = Segments() % 2 ? kForward : kRight;
    hinge->connectedBody = segment.Get<Body>();
    hinge->SetEnabled(true);
  }
  if (const Ref<Body> body = ladderRoot->Get<Body>()) body->kinematic = false;
  ladderRoot = segment;
  allLadder.push_back(ladderRoot);
}

// Needs at least two segments, since back() is read again after the pop.
void Ladder::RemoveSegment() {
  allLadder.back()->Destroy();
  allLadder.pop_back();
  ladderRoot = allLadder.back();
  if (const Ref<HingeJoint> hinge = ladderRoot->Get<HingeJoint>()) {
    hinge->SetEnabled(false);
    hinge->connectedBody = {};
  }
  if (const Ref<Body> body = ladderRoot->Get<Body>()) body->kinematic = true;
}

void Ladder::Halt() {
  SetTargetSpeed(0);
  ladderSpeed = 0;
}

void LadderCheck::OnFirstFrame() {
  if (const Ref<SceneObject> parent = Object().Parent()) myMission = parent->Get<RescueHeli>();
  myHeli = FindObject("Player");
}

void LadderCheck::OnFrame() {
  if (!Fleches || !myHeli) return;
  tmp = myHeli->EulerAngles();
  // Keeping only the yaw leaves the arrows level when the helicopter banks.
  tmp.x = tmp.z = 0;
  Fleches->SetEulerAngles(tmp);
}

void LadderCheck::OnTriggerEnter(Collider& other) {
  if (other.Object().Layer() == Layer::Player && other.Object().HasTag("Body") && myMission) {
    myMission->EnterLadderCheck();
  }
}

}  // namespace cs
