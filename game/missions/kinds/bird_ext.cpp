/*
 * Drives a herding mission and the birds that can take part in it. BirdExt measures the
 * helicopter's distance to each animal every frame and makes the near ones react, while OneMore
 * counts those driven out and, once all are out, fixes the result and schedules missionEnd.
 * BirdExtOne is a small state machine run on physics steps: AnimStep tells ground from air, and
 * IdleStep is the phase within either. A bird reports to OneMore on its first take-off.
 */
#include "game/missions/kinds/bird_ext.h"

#include "engine/animation/animator.h"
#include "engine/math/format.h"
#include "engine/scene/find.h"
#include "game/core/helpers/utils.h"
#include "game/missions/actors/wolf_one.h"
#include "game/missions/manage_mission.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kFlee = 10, kBite = 25;  // metres from the helicopter
constexpr float kNoneNear = 1000;
constexpr float kWinDelay = 3.5f;
constexpr float kFade = 0.3f;
constexpr float kBirdSpeed = 35;  // metres a second
constexpr float kTakeOffSeconds = 0.6f;
constexpr float kTakeOffClimb = 3;  // metres a second

}  // namespace

bool BirdExt::Running() { return Config::Step == Config::stepInGame || Config::Step == Config::stepInGameButNotReady; }

void BirdExt::OnFirstFrame() {
  StepIntro = false;
  ResetScores(true);
  nbWolfFind = 0;
  isFinished = false;
  // Inactive animals are collected too, so the mission also waits for them to be out.
  allChildren = Object().GetAllInChildren<WolfOne>(Include::Inactive);
  myHover = FindObject("Player");
  WriteCount();
  After(2, &BirdExt::PlayWolf);
}

void BirdExt::WriteCount() {
  const std::string herd =
      Row().opt1 == kWolves ? "Find and frightens the 5 wolves : " : "Find and bring back the 5 sheep : ";
  Objective(herd + std::to_string(nbWolfFind) + " / 5", Write::kInkWhite, true);
}

void BirdExt::PlayWolf() {
  if (!Running() || isFinished) return;
  if (const Ref<AudioSource> voice = Get<AudioSource>()) {
    if (Row().opt1 == 2) {
      const AudioClipPtr clips[] = {clip1, clip2, clip3};
      voice->clip = clips[Utils::nbRandom(3)];
    }
    voice->Play();
  }
  // Each call books the next one 7 to 11 seconds ahead. A call that finds the mission not running
  // returns above and ends the chain.
  After(7 + float(Utils::nbRandom(5)), &BirdExt::PlayWolf);
}

void BirdExt::OnFrame() {
  if (!Running() || isFinished) return;
  refreshDist += Clock::Delta();
  // refreshDist starts at 1, so the pointer is aimed on the first running frame and then about
  // once a second.
  const bool reAim = refreshDist >= 1;
  if (reAim) refreshDist = 0;
  Herd(reAim);
  // Herding also goes on in the not-ready step, but the clock waits for InGame().
  if (InGame()) {
    mytime += Clock::Delta();
    Config::winScore = FormatFixed(mytime, 1);
  }
}

void BirdExt::Herd(bool reAim) {
  float nearest = kNoneNear;
  Ref<WolfOne> nearestAnimal;
  for (const Ref<WolfOne>& animal : allChildren) {
    if (animal->isOut || animal->isAlmostOut) continue;
    const float d = Distance(animal->Object().Position(), myHover->Position());
    if (d < nearest) {
      nearest = d;
      nearestAnimal = animal;
    }
    // Under 10 m the animal moves on to its next checkpoint; from 10 m to just under 25 m it
    // attacks; farther away it is left alone.
    if (d < kFlee) {
      animal->GoNextCheck();
    } else if (d < kBite) {
      animal->Attack();
    }
  }
  if (reAim && nearestAnimal) PointAt(nearestAnimal->Object());
  Config::currentScore2 = nearest / 1.8f;
}

void BirdExt::TouchObject() {
  if (!InGame() || isFinished) return;
  Objective(Row().opt1 == kWolves ? "You have hurt a wolf !" : "You have hurt a sheep !", Write::kInkRed, true);
  if (audioHurt) audioHurt->Play();
  // Counts the hurts, which OneMore later uses for the stars.
  Config::currentScore += 1;
}

void BirdExt::OneMore() {
  nbWolfFind += 1;
  WriteCount();
  // The test reads the animals' own flags, not nbWolfFind, so an animal must set isOut before it
  // reports here or the last one will not end the mission.
  const bool allOut =
      std::all_of(allChildren.begin(), allChildren.end(), [](const Ref<WolfOne>& a) { return a->isOut; });
  if (!allOut || isFinished) {
    if (audioOk) audioOk->Play();
    return;
  }
  if (audioOk) {
    audioOk->clip = succes ? succes : audioOk->clip;
    audioOk->Play();
  }
  isFinished = isFinnished = true;
  // Replaces the last distance; Herd will not overwrite it, as OnFrame now returns early.
  Config::currentScore2 = -1;
  const float hurts = Config::currentScore;
  if (Row().opt1 == kWolves) {
    Objective("Good !! The Wolfs have left the property", Write::kInkGreen, false);
    // Rounded to a tenth so that the stars match the time shown: 61.24 counts as 61.2. Within
    // star2 a run without hurts earns 3 stars and one with hurts 2; a slower run earns 1 either
    // way.
    const float t = float(RoundToInt(mytime * 10)) / 10;
    Config::winNbStar = t <= Row().star2 ? (hurts == 0 ? 3 : 2) : 1;
    Config::winScore = FormatFixed(t, 1);
  } else {
    Objective("Good !! The Sheep are in the farm", Write::kInkGreen, false);
    Config::winNbStar = StarsFor(hurts, Passes::kAtMost, Row().star2, Row().star3);
    Config::winScore = FormatGeneral(hurts);
  }
  After(kWinDelay, &BirdExt::missionEnd);
}

void BirdExt::missionEnd() {
  // The game may have left this step during the delay, in which case no win is declared.
  if (!InGame()) return;
  ForcePose();
  manageMission->WinMission();
}

void BirdExtOne::OnFirstFrame() {
  AnimStep = IdleStep = 0;
  hauteurOK = isOut = false;
  myCount = float(ID);
  // The ID staggers the birds' first calls: bird 0 starts at 2 and waits 4 seconds to pass 6, bird
  // 1 starts at 4 and waits 2.
  myCounter = 2 * float(ID) + 2;
  myMission = FindOn<BirdExt>("Mission");
  myHeli = FindObject("Player");
  thisAudio = Get<AudioSource>();
  myAnim = Get<Animator>();
  if (myAnim) myAnim->Play("idle1", float(ID));
  if (thisAudio) defaultPanLevel = thisAudio->spatialBlend;
}

void BirdExtOne::OnPhysicsStep() {
  const float s = Clock::Delta();
  if (AnimStep == 0) {
    OnGround(s);
  } else {
    Airborne(s);
  }
}

void BirdExtOne::OnGround(float s) {
  myCounter += s;
  myCount += s;
  const bool running = Config::Step == Config::stepInGame || Config::Step == Config::stepInGameButNotReady;
  if (running && myCounter > 6 && thisAudio && !birdSound.empty()) {
    // Starting from -2 puts the next call about 8 seconds away.
    myCounter = -2;
    thisAudio->Stop();
    thisAudio->spatialBlend = defaultPanLevel;
    thisAudio->clip = birdSound[Utils::nbRandom(int(birdSound.size()))];
    thisAudio->Play();
  }
  if (IdleStep == 1 && myCount > 0.5f) {
    myCount = 0;
    IdleStep = 0;
    myAnim->CrossFade("idle1", kFade);
  } else if (IdleStep == 0 && myCount > 6.1f) {
    myCount = 0;
    IdleStep = 1;
    myAnim->CrossFade(Utils::nbRandomIf() ? "idle3" : "idle2", kFade);
  }
  if (!myHeli || Distance(myHeli->Position(), Object().Position()) >= MinDistance) return;
  // isOut stays true after landing, so a bird scared again heads straight for its last place and
  // is not counted twice.
  if (isOut) {
    TakeOff(verylastCHECK->Position());
  } else {
    TakeOff(firstCHECK->Position());
    isOut = true;
    if (myMission) myMission->OneMore();
  }
  // Plays flySound, which TakeOff has just put on the source.
  if (thisAudio) thisAudio->Play();
}

void BirdExtOne::TakeOff(Vec3 goal) {
  currentGoal = goal;
  hauteurOK = false;
  myAnim->CrossFade("goToFly", kFade);
  AnimStep = 2;
  myCount = myCounter = 0;
  IdleStep = 0;
  if (!thisAudio) return;
  thisAudio->Stop();
  thisAudio->spatialBlend = 0.5f;
  thisAudio->clip = flySound;
}

void BirdExtOne::Airborne(float s) {
  if (IdleStep == 0) {
    myCount += s;
    if (myCount > kTakeOffSeconds) {
      IdleStep = 1;
      myAnim->CrossFade("fly", kFade);
      vitesseZ = kBirdSpeed;
    } else {
      // Speed grows evenly during take-off: 0.3 seconds in, it is 17.5 metres a second.
      vitesseZ = kBirdSpeed * myCount / kTakeOffSeconds;
    }
  } else if (IdleStep == 1 && myParam2Point.distanceXZ < 6) {
    // Tells which leg the bird is on by comparing the goal with firstCHECK's present position, so
    // that object must not move during the flight. Near the first place the bird flies on; near
    // the last it begins to land.
    if (LengthSquared(currentGoal - firstCHECK->Position()) < 1e-10f) {
      currentGoal = verylastCHECK->Position();
      hauteurOK = false;
    } else {
      myCount = 0;
      IdleStep = 2;
      myAnim->CrossFade("landing", kFade);
      vitesseZ = kBirdSpeed;
    }
  } else if (IdleStep == 2 && myParam2Point.distanceXZ < 1) {
    // Levels the wings, and the return below skips Steer so the landed bird stays put.
    const Vec3 euler = Object().EulerAngles();
    Object().SetEulerAngles({euler.x, euler.y, 0});
    AnimStep = myCount = IdleStep = 0;
    myAnim->CrossFade("idle1", kFade);
    return;
  }
  Steer(s);
}

void BirdExtOne::Steer(float s) {
  SceneObject& self = Object();
  tmpAngle = self.EulerAngles();
  myParam2Point.calculParam(self.Position(), currentGoal, tmpAngle.y);
  tmpAngle.y += (myParam2Point.angleXZ < 0 ? -RotateY : RotateY) * s;
  // The bird leans according to its turn, by at most 30 degrees: an angle of 50 to the goal gives
  // a bank of -30. The roll eases in at 70 degrees a second and snaps to the bank once within 10
  // degrees.
  const float bank = Clamp(-myParam2Point.angleXZ, -30, 30);
  const float roll = Utils::Angle180(tmpAngle.z);
  tmpAngle.z = std::abs(DeltaAngle(roll, bank)) > 10 ? MoveTowards(roll, bank, 70 * s) : bank;
  moveVel = self.Position();
  const float heading = tmpAngle.y * kDegToRad;
  moveVel.x += vitesseZ * s * std::sin(heading);
  moveVel.z += vitesseZ * s * std::cos(heading);
  if (IdleStep == 0) {
    moveVel.y += kTakeOffClimb * s;
  } else if (!hauteurOK) {
    const float next = MoveTowards(moveVel.y, currentGoal.y, HauteurY * s);
    // MoveTowards ends exactly on the goal height, so equality works here. The height is then left
    // alone until a new goal clears the flag.
    hauteurOK = next == currentGoal.y;
    moveVel.y = next;
  }
  self.SetPose({moveVel, Euler(tmpAngle)});
}

}  // namespace cs
