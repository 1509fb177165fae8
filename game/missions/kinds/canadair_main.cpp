/*
 * Runs a firefighting flight around one shared quantity, FillwaterCL, the share of the bucket that
 * is full. Fill raises it while the bucket is in water, SecondBT starts or stops the drop, and
 * Drop lowers it. Each CanadairFire reads the mission's isVidange and burns down while it is
 * within range of a drop, and CountFires polls the fires until none burns, then calls
 * missionPREOK.
 */
#include "game/missions/kinds/canadair_main.h"

#include "engine/audio/audio.h"
#include "engine/gui/gui.h"
#include "engine/math/format.h"
#include "engine/physics/collider.h"
#include "engine/platform/platform.h"
#include "game/core/layers.h"
#include "game/core/player/helicopter/player_move_copter2.h"
#include "game/missions/actors/bucket.h"
#include "game/missions/markers/clignote.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kIntroTimeOut = 10;  // seconds
constexpr float kWaterfallVolume = 0.65f;
constexpr float kFirstProgress = 5;  // seconds after the first filling

bool Stopped() { return Config::Step == Config::stepFin || Config::Step == Config::stepFinFailed; }

}  // namespace

void CanadairMain::OnCreate() {
  HeliKind::OnCreate();
  allChildren.clear();
  if (const Ref<SceneObject> fires = Object().FindChild("AllFire")) {
    allChildren = fires->GetAllInChildren<CanadairFire>(Include::Inactive);
  }
  isFinnished = false;
  if (audioWaterfall) audioWaterfall->volume = kWaterfallVolume;
  nbFireExtinguish = 0;
  if (const Ref<PlayerMoveCopter2> copter = Copter2()) copter->myCanadairMain = this;
}

void CanadairMain::OnFirstFrame() {
  KeepSpeed();
  ResetScores(true);
  Objective(Msg1, Write::kInkWhite, false);
  SetUpGauge();
  Story(isCarAccident ? "There is a car accident fire. First take some WATER !"
                      : "There is fire in the Temple. First take some WATER !",
        0, 0.5f);
  SecondButtonPicture(false);
  if (myBeacon) myBeacon->SetActive(false);
  // Without any fires the fly-by looks at the mission object itself.
  const Vec3 firstFire = allChildren.empty() ? Object().Position() : allChildren.front()->Object().Position();
  StartCameraIntro(HeliFlyBy(firstFire + kUp * 2.f, 1, kIntroTimeOut));
}

void CanadairMain::OnIntroEnd() {
  if (myBeacon) myBeacon->SetActive(true);
}

void CanadairMain::OnFrame() {
  if (Config::Step == Config::stepInGameButNotReady) Config::Step = Config::stepInGame;
  if (Stopped()) {
    // Silences the waterfall and clears the button picture if the mission ends in the middle of a
    // drop.
    StopDrop();
    CancelCalls();
    return;
  }
  RunIntro();
  Fill();
  Drop();
  // Filling and dropping still work after the last fire; just the counting stops, so missionPREOK
  // runs once.
  if (!isFinnished) CountFires();
}

void CanadairMain::Fill() {
  if (!myBucket || !myBucket->isWatter) return;
  // Dipping the bucket ends a drop, so it does not fill and empty at the same time.
  if (isVidange) StopDrop();
  if (FillwaterCL >= 1) return;
  // The first filling starts the progress message, after 5 seconds and then every second;
  // invokeOnce keeps later refills from starting it again.
  if (!std::exchange(invokeOnce, true)) Every(kFirstProgress, 1, &CanadairMain::writeFire);
  FillwaterCL = Clamp01(FillwaterCL + Clock::Delta() * kFillRate);
}

void CanadairMain::Drop() {
  if (!isVidange || FillwaterCL <= 0) return;
  FillwaterCL -= Clock::Delta() * kDropRate;
  if (FillwaterCL <= 0) {
    FillwaterCL = 0;
    StopDrop();
  }
}

void CanadairMain::CountFires() {
  // Recounted from zero each frame. With an empty list nothing burns, so the mission counts as
  // done on the first pass.
  nbFireExtinguish = 0;
  bool burning = false, doused = false;
  for (const Ref<CanadairFire>& fire : allChildren) {
    if (fire->isLife <= 0) ++nbFireExtinguish;
    burning = burning || fire->isLife > 0;
    doused = doused || fire->isPlayerIn;
  }
  // Shows that the helicopter's range is inside a live fire, whether or not water is falling.
  Config::currentScore2 = doused ? 1 : 0;
  if (!burning) missionPREOK();
}

void CanadairMain::StopDrop() {
  if (audioWaterfall) audioWaterfall->Pause();
  isVidange = false;
  SecondButtonPicture(false);
}

void CanadairMain::SecondBT() {
  if (isVidange) {
    StopDrop();
  } else if (FillwaterCL > 0) {
    // An empty bucket ignores the press, as the test above needs some water.
    if (audioWaterfall) audioWaterfall->Play();
    isVidange = true;
    SecondButtonPicture(true);
  }
}

void CanadairMain::writeFire() {
  Objective("Fire Extinguished : " + std::to_string(nbFireExtinguish) + " / " + std::to_string(allChildren.size()),
            Write::kInkWhite, true);
}

void CanadairMain::missionPREOK() {
  isFinnished = true;
  CancelCalls();
  Objective(Msg10, Write::kInkGreen, true);
  if (myBeacon) myBeacon->SetActive(false);
  if (myWarn) {
    PointAt(myWarn->Object());
    myWarn->setWarning(true);
  }
}

void CanadairMain::EnterSlowMode(int /*id*/) { CapSpeed("Now drop the water on the fire.", 5); }

void CanadairMain::MissionOK() {
  Config::winNbStar = StarsFor(Config::currentScore, Passes::kAtLeast, Row().star2, Row().star3);
  Config::winScore = FormatGeneral(Config::currentScore);
}

void CanadairMain::SetUpGauge() {
  const float ratio = Config::WidthRatio;
  const Rect& left = myWrite->labelRectLeft;
  fillwaterMin = 8 * ratio;
  const float width = 150 * ratio;
  fillwaterMax = width - 15 * ratio;
  // The heights set here are provisional: OnGui places both rectangles again on each draw.
  rectTexture = {float(Screen::Width()) - width, left.y + 2 * left.height + 6 * ratio, width, 18 * ratio};
  rectTextureFill = {rectTexture.x + fillwaterMin, rectTexture.y, 0, 18 * ratio};
}

void CanadairMain::OnGui() {
  if ((Config::Step != Config::stepInGame && Config::Step != Config::stepInGameButNotReady) || myWrite->isInstruction)
    return;
  const Rect& left = myWrite->labelRectLeft;
  rectTexture.y = rectTextureFill.y = left.y + left.height + 4 * Config::WidthRatio;
  rectTextureFill.width = fillwaterMax * FillwaterCL;
  // The bar is anchored on the right and grows to the left. With a ratio of 1 on a 1000-pixel
  // screen, half a bucket is 67.5 wide and starts at 924.5.
  rectTextureFill.x = float(Screen::Width()) - fillwaterMin - rectTextureFill.width;
  if (JaugeFill) Gui::DrawTexture(rectTextureFill, JaugeFill);
  if (JaugeWater) Gui::DrawTexture(rectTexture, JaugeWater);
}

void CanadairFire::OnCreate() {
  // The mission is looked up two levels above, so a fire must be a direct child of AllFire.
  if (const Ref<SceneObject> parent = Object().Parent()) {
    if (const Ref<SceneObject> grandParent = parent->Parent()) myMain = grandParent->Get<CanadairMain>();
  }
  isPlayerIn = false;
  colfire = Object().FindChild("ColFire");
}

void CanadairFire::OnTriggerEnter(Collider& other) {
  if (other.Object().Layer() == Layer::MagnetRange && isLife > 0) isPlayerIn = true;
}

void CanadairFire::OnTriggerExit(Collider& other) {
  if (other.Object().Layer() == Layer::MagnetRange) isPlayerIn = false;
}

void CanadairFire::OnFrame() {
  if (!isPlayerIn || isLife <= 0 || !myMain || !myMain->isVidange) return;
  // Progress is kept between drops: 1.3 seconds of water leaves 0.5, and a later drop goes on from
  // there.
  isLife -= Clock::Delta() / timeToExtinguish;
  Extinguish();
}

void CanadairFire::Extinguish() {
  if (isLife > 0) return;
  if (const Ref<AudioSource> sound = myMain->Get<AudioSource>()) sound->Play();
  if (colfire) colfire->SetActive(false);
  // Cleared by hand so that CountFires stops reporting this fire without waiting for a trigger
  // exit.
  isPlayerIn = false;
}

}  // namespace cs
