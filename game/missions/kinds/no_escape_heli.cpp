#include "game/missions/kinds/no_escape_heli.h"

#include "engine/audio/audio.h"
#include "engine/math/format.h"
#include "engine/scene/find.h"
#include "game/core/player/helicopter/player_move_copter2.h"
#include "game/core/player/helicopter/weapon_system.h"
#include "game/missions/actors/ai_main.h"
#include "game/missions/actors/aimant.h"
#include "game/missions/markers/clignote.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr float kOkDelay = 1;  // seconds

Ref<PlayerMoveCopter2> Copter2() { return FindOn<PlayerMoveCopter2>("Player"); }

void PlayLater(Component& kind, const Ref<AudioSource>& sound) {
  if (sound) kind.After(kOkDelay, [sound] { sound->Play(); });
}

std::vector<Ref<AIMain>> Gang(const SceneObject& mission) {
  const Ref<SceneObject> gang = mission.FindChild("AllTarget");
  return gang ? gang->GetAllInChildren<AIMain>(Include::Inactive) : std::vector<Ref<AIMain>>{};
}

/// The fleeing car nearest to the helicopter, if one is still on its way.
Ref<SceneObject> NearestFleeing(const std::vector<Ref<AIMain>>& gang) {
  const Ref<SceneObject> player = FindObject("Player");
  Ref<SceneObject> nearest;
  float best = 0;
  for (const Ref<AIMain>& car : gang) {
    if (!car || car->isFinnish || car->inOUT || !player) continue;
    const float distance = Distance(car->Object().Position(), player->Position());
    if (!nearest || distance < best) {
      nearest = car->Object();
      best = distance;
    }
  }
  return nearest;
}

}  // namespace

void HeliChase::OnFirstFrame() { m_gang = Gang(Object()); }

void HeliChase::AimAtTheGang() {
  if (isFinnished) return;
  if (const Ref<SceneObject> car = NearestFleeing(m_gang)) PointAt(car);
}

void NoEscapeRocket::OnCreate() {
  NoEscapeKind::OnCreate();
  StepIntro = false;
  ResetScores(true);
  if (const Ref<PlayerMoveCopter2> copter = Copter2()) copter->myEscapeRocket = this;
}

void NoEscapeRocket::OnFirstFrame() {
  HeliChase::OnFirstFrame();
  ResetScores(true);
  Objective("Push the opponents off the bridge !", Write::kInkWhite, true);
  AimAtTheGang();
  Story("Gangster are going to escape. Use rockets to push them off the bridge !", 10, 0.5f);
}

void NoEscapeRocket::SecondBT() {
  if (myRockets) myRockets->Launch();
}

void NoEscapeRocket::OnOpponentStopped() { PlayLater(*this, audioOk); }

void NoEscapeRocket::OnAllDone(int stars, int stopped) { Succeed(stars, ToText(stopped)); }

void NoEscapeMagnet::OnCreate() {
  NoEscapeKind::OnCreate();
  StepIntro = false;
  ResetScores(true);
  if (const Ref<PlayerMoveCopter2> copter = Copter2()) copter->myEscapeMagnet = this;
  myWarn = FindOn<Clignote>("EndMissionCopter");
  if (myBeacon) myBeacon->SetActive(false);
}

void NoEscapeMagnet::OnFirstFrame() {
  HeliChase::OnFirstFrame();
  ResetScores(true);
  Objective("Grab the opponents to stop them !", Write::kInkWhite, true);
  AimAtTheGang();
  Story("Gangster are going to escape. Grab them to stop their course!", 10, 0.5f);
}

void NoEscapeMagnet::SecondBT() {
  if (myRockets) myRockets->DettachObj();
}

void NoEscapeMagnet::OnOpponentStopped() { PlayLater(*this, audioOk); }

void NoEscapeMagnet::OnAllDone(int /*stars*/, int /*stopped*/) {
  if (myBeacon) myBeacon->SetActive(true);
  Objective("Good Work ! Land on the pad", Write::kInkGreen, true);
  Story("Good Work ! Now land on the helipad", 7, 0.5f);
  if (myWarn) {
    PointAt(myWarn->Object());
    myWarn->setWarning(true);
  }
}

}  // namespace cs
